#include "resources/flask_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

// The flask is laid out in the coordinates of the 221-pixel image and described by signed
// distances (negative inside), so every edge can be sampled at any point. Each output pixel
// averages 8 × 8 samples in premultiplied alpha, which gives the edges their anti-aliasing.
// Shapes and strokes are thick on purpose: at 16 × 16 one pixel spans about 14 design units,
// so the outline is one of them and the picture keeps to a few large areas of strong contrast.
namespace {
constexpr double kDesignSide = 221.0;
constexpr int kSamplesPerAxis = 8;

struct Point {
  double x;
  double y;
};

struct Colour {
  double r, g, b, a;  // straight alpha, 0 to 1
};

// The centre line and the horizontal and vertical edges fall on pixel boundaries of the 16 × 16
// rendering (multiples of 221 / 16), so those edges stay crisp there.
constexpr double kSmallPixel = kDesignSide / 16;
constexpr double kCentre = 8 * kSmallPixel;
constexpr double kOutline = kSmallPixel;
constexpr double kBodyRounding = kSmallPixel;
// The body is a trapezoid widened by kBodyRounding on every side, which rounds its corners.
constexpr Point kBodyTopLeft{kCentre - 16.0, 84.0};
constexpr Point kBodyBottomLeft{2 * kSmallPixel, 14 * kSmallPixel};
constexpr Point kNeckHalf{2 * kSmallPixel, 34.0};
constexpr Point kNeckCentre{kCentre, 60.0};
constexpr Point kRimHalf{3 * kSmallPixel, 0.75 * kSmallPixel};
constexpr Point kRimCentre{kCentre, 1.75 * kSmallPixel};
constexpr double kRimRounding = 6.0;
constexpr double kLiquidLevel = 9 * kSmallPixel;
constexpr double kSurfaceBand = kSmallPixel / 2;
// Graduation marks start at the left wall; their levels are in 16 × 16 rows.
constexpr double kMarkThickness = kSmallPixel / 2;
constexpr std::array<double, 4> kMarkLevels{7.75 * kSmallPixel, 9.75 * kSmallPixel,
                                            11.75 * kSmallPixel, 13.25 * kSmallPixel};
constexpr std::array<double, 4> kMarkLengths{22.0, 34.0, 22.0, 34.0};
// A reflection on the right side: a band at these depths inside the outline, cut off above and
// below so it runs straight along the slanted wall.
constexpr double kHighlightNear = 7.0;
constexpr double kHighlightFar = 16.0;
constexpr double kHighlightTop = 100.0;
constexpr double kHighlightBottom = 172.0;

constexpr Colour kTransparent{0, 0, 0, 0};
constexpr Colour kInk{0.09, 0.14, 0.24, 1.0};
constexpr Colour kGlass{0.86, 0.94, 1.00, 0.80};
constexpr Colour kLiquidTop{1.00, 0.90, 0.35, 1.0};
constexpr Colour kLiquidBottom{1.00, 0.75, 0.04, 1.0};
constexpr Colour kLiquidSurface{1.00, 0.97, 0.70, 1.0};
constexpr Colour kHighlight{1.0, 1.0, 1.0, 0.75};

double length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

double roundedBoxDistance(Point p, Point centre, Point half, double rounding) {
  const double qx = std::abs(p.x - centre.x) - (half.x - rounding);
  const double qy = std::abs(p.y - centre.y) - (half.y - rounding);
  return length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rounding;
}

double segmentDistance(Point p, Point a, Point b) {
  const double ex = b.x - a.x, ey = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
  const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
  return length(wx - ex * t, wy - ey * t);
}

double bodyDistance(Point p) {
  // Mirror to the left half: the trapezoid is symmetric about the centre line.
  const Point q{kCentre - std::abs(p.x - kCentre), p.y};
  const Point topRight{kCentre, kBodyTopLeft.y}, bottomRight{kCentre, kBodyBottomLeft.y};
  const double toEdge = std::min({segmentDistance(q, kBodyTopLeft, kBodyBottomLeft),
                                  segmentDistance(q, kBodyTopLeft, topRight),
                                  segmentDistance(q, kBodyBottomLeft, bottomRight)});
  const double side = (kBodyBottomLeft.x - kBodyTopLeft.x) * (q.y - kBodyTopLeft.y) -
                      (kBodyBottomLeft.y - kBodyTopLeft.y) * (q.x - kBodyTopLeft.x);
  const bool inside = q.y > kBodyTopLeft.y && q.y < kBodyBottomLeft.y && side < 0;
  return (inside ? -toEdge : toEdge) - kBodyRounding;
}

double flaskDistance(Point p) {
  const double rim = roundedBoxDistance(p, kRimCentre, kRimHalf, kRimRounding);
  const double neck = roundedBoxDistance(p, kNeckCentre, kNeckHalf, 0.0);
  return std::min({rim, neck, bodyDistance(p)});
}

// The x where the inner edge of the outline meets the height y on the left side.
double innerLeftEdge(double y) {
  double x = kCentre;
  while (x > 0 && flaskDistance({x, y}) < -kOutline) x -= 0.25;
  return x;
}

Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Colour over(Colour top, Colour below) {
  const double a = top.a + below.a * (1 - top.a);
  if (a <= 0) return kTransparent;
  const auto channel = [&](double t, double b) {
    return (t * top.a + b * below.a * (1 - top.a)) / a;
  };
  return {channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), a};
}

class FlaskScene {
 public:
  FlaskScene() {
    for (std::size_t i = 0; i < kMarkLevels.size(); ++i) {
      markEnds_[i] = innerLeftEdge(kMarkLevels[i]) + kMarkLengths[i];
    }
  }

  Colour at(Point p) const {
    const double d = flaskDistance(p);
    if (d > 0) return kTransparent;
    if (d > -kOutline || onRim(p) || onMark(p)) return kInk;
    Colour fill = p.y < kLiquidLevel ? kGlass : liquid(p.y);
    if (onHighlight(p, d)) fill = over(kHighlight, fill);
    return fill;
  }

 private:
  static bool onRim(Point p) {
    return roundedBoxDistance(p, kRimCentre, kRimHalf, kRimRounding) < 0;
  }

  bool onMark(Point p) const {
    for (std::size_t i = 0; i < kMarkLevels.size(); ++i) {
      if (std::abs(p.y - kMarkLevels[i]) < kMarkThickness / 2 && p.x < markEnds_[i]) return true;
    }
    return false;
  }

  static Colour liquid(double y) {
    if (y < kLiquidLevel + kSurfaceBand) return kLiquidSurface;
    const double depth = (y - kLiquidLevel) / (kBodyBottomLeft.y + kBodyRounding - kLiquidLevel);
    return mix(kLiquidTop, kLiquidBottom, std::clamp(depth, 0.0, 1.0));
  }

  static bool onHighlight(Point p, double d) {
    const double depth = -d - kOutline;
    return p.x > kCentre && depth > kHighlightNear && depth < kHighlightFar &&
           p.y > kHighlightTop && p.y < kHighlightBottom;
  }

  std::array<double, kMarkLevels.size()> markEnds_{};
};

std::uint32_t toArgb(double r, double g, double b, double a) {
  if (a <= 0) return 0;
  const auto byte = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  if (byte(a) == 0) return 0;
  return byte(a) << 24 | byte(r / a) << 16 | byte(g / a) << 8 | byte(b / a);
}

std::uint32_t samplePixel(const FlaskScene& scene, int x, int y, double scale) {
  double r = 0, g = 0, b = 0, a = 0;
  for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
    for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
      const Point p{(x + (sx + 0.5) / kSamplesPerAxis) * scale,
                    (y + (sy + 0.5) / kSamplesPerAxis) * scale};
      const Colour c = scene.at(p);
      r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
    }
  }
  const double n = kSamplesPerAxis * kSamplesPerAxis;
  return toArgb(r / n, g / n, b / n, a / n);
}
}  // namespace

std::vector<std::uint32_t> drawFlaskPicture(int side) {
  const FlaskScene scene;
  const double scale = kDesignSide / side;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      pixels[static_cast<std::size_t>(y) * side + x] = samplePixel(scene, x, y, scale);
    }
  }
  return pixels;
}
