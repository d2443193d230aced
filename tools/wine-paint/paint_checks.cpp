/*
 * Judges a picture of the calculator window or of its message box against colour rules, printing
 * one ok or FAIL line per check. A ClientView maps client coordinates onto the picture through the
 * origin. It hides pixels outside the client size, outside the picture, or inside an excluded
 * rectangle, and the checks read pixels only through it. checkWindow runs the plain-background
 * check, then one check per control chosen by its kind, then a count of black squares. checkBox
 * checks the whole area, optionally looks for a hyphen, and counts black squares the same way.
 * Each check adds 0 or 1 from verdict to the failure count returned.
 */
#include "tools/wine-paint/paint_checks.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "logic/unit_numbers.h"
#include "tools/wine-paint/ink_marks.h"

namespace {

// Covers the title of a group box in any face up to 16 pixels high.
constexpr int kTitleHeight = 18;
// An unpainted area shows as black on an X screen; text strokes are never this thick.
constexpr int kHoleSize = 6;

// Integer weights 0.3, 0.6 and 0.1. For example, (255, 0, 0) gives 765 / 10 = 76, which is dark by
// the caption limit of 100.
int luminance(Rgb c) {
  return (3 * c.r + 6 * c.g + c.b) / 10;
}
bool isNeutral(Rgb c) {
  return std::abs(c.r - c.g) <= 8 && std::abs(c.g - c.b) <= 8;
}
// Red text on a grey face: the face, the red and their blends keep green and blue equal.
bool isRedOnGrey(Rgb c) {
  return std::abs(c.g - c.b) <= 8 && c.r >= c.g;
}
bool isRed(Rgb c) {
  return c.r >= 200 && c.g <= 80 && c.b <= 80;
}
bool isWhite(Rgb c) {
  return c == Rgb{255, 255, 255};
}
bool isBlack(Rgb c) {
  return c == Rgb{0, 0, 0};
}

// The client area within the picture, without the parts another window covers.
class ClientView {
 public:
  ClientView(const RgbPicture& picture, const CheckOptions& options)
      : picture_(picture), options_(options) {
    // Without --client, the client area runs from the origin to the picture's edge. For example, a
    // 640-wide picture with origin 8 gives a width of 632.
    width_ = options.clientWidth > 0 ? options.clientWidth : picture.width - options.originX;
    height_ = options.clientHeight > 0 ? options.clientHeight : picture.height - options.originY;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  bool visible(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // When --client is larger than the picture, the part past the picture's edge is hidden rather
    // than read.
    if (x + options_.originX >= picture_.width || y + options_.originY >= picture_.height) {
      return false;
    }
    for (const Area& covered : options_.excluded) {
      if (covered.contains(x, y)) return false;
    }
    return true;
  }
  Rgb at(int x, int y) const { return picture_.at(x + options_.originX, y + options_.originY); }

 private:
  const RgbPicture& picture_;
  const CheckOptions& options_;
  int width_, height_;
};

// Prints "ok  " or "FAIL" and then the printf-style details, and returns the 0 or 1 that the
// caller adds to its failures.
int verdict(bool ok, const char* format, ...) {
  std::printf("%s ", ok ? "ok  " : "FAIL");
  va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
  std::printf("\n");
  return ok ? 0 : 1;
}

double percent(int part, int whole) {
  return whole == 0 ? 0.0 : 100.0 * part / whole;
}

// Calls visit(x, y, colour) for the visible pixels of an area.
template <typename Visit>
void forEachVisible(const ClientView& view, const Area& area, Visit visit) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (view.visible(x, y)) visit(x, y, view.at(x, y));
    }
  }
}

int checkPlainBackground(const ClientView& view, const CheckOptions& options,
                         const std::vector<ControlArea>& controls) {
  int total = 0;
  int wrong = 0;
  forEachVisible(view, {0, 0, view.width(), view.height()}, [&](int x, int y, Rgb color) {
    // Only pixels that isPlainBackground accepts for this layout count. The check also fails when
    // none of them is visible, so a wholly hidden window does not pass.
    if (!isPlainBackground(controls, x, y, kTitleHeight)) return;
    ++total;
    wrong += color != options.face;
  });
  return verdict(wrong == 0 && total > 0,
                 "plain background: %d pixels, %d not button face (%.2f %%)", total, wrong,
                 percent(wrong, total));
}

int checkCaptionLabel(const ClientView& view, const CheckOptions& options, const ControlArea& c) {
  int total = 0, face = 0, ink = 0, coloured = 0;
  forEachVisible(view, c.area, [&](int, int, Rgb color) {
    ++total;
    face += color == options.face;
    ink += luminance(color) < 100;
    coloured += !isNeutral(color);
  });
  if (total == 0) return verdict(true, "label at %d,%d: covered", c.area.left, c.area.top);
  // To pass, no pixel may be coloured, at least half must be exactly button face, and at least 20
  // must have luminance under 100, so a label with no text fails.
  return verdict(coloured == 0 && 2 * face >= total && ink >= 20,
                 "label at %d,%d: %.1f %% button face, %d dark text pixels, %d coloured",
                 c.area.left, c.area.top, percent(face, total), ink, coloured);
}

int checkResultLabel(const ClientView& view, const CheckOptions& options, const ControlArea& c) {
  int total = 0, face = 0, red = 0, offHue = 0;
  forEachVisible(view, c.area, [&](int, int, Rgb color) {
    ++total;
    face += color == options.face;
    red += isRed(color);
    offHue += !isRedOnGrey(color);
  });
  // Every pixel must be the face, the red, or a blend that keeps green and blue within 8 of each
  // other. At least 30 pixels must be full red.
  int failures = verdict(offHue == 0 && 2 * face >= total && red >= 30,
                         "result label: %.1f %% button face, %d red text pixels, %d of other hues",
                         percent(face, total), red, offHue);
  if (options.hyphen) {
    const int marks = countHyphenMarks(c.area, [&](int x, int y) {
      // Ink for the hyphen search is a visible pixel whose red exceeds its green by more than 100.
      // For example, (255, 40, 40) gives 215 and counts.
      return view.visible(x, y) && view.at(x, y).r - view.at(x, y).g > 100;
    });
    failures += verdict(marks > 0, "result label: %d hyphen-shaped marks", marks);
  }
  return failures;
}

// The sunken edge takes two pixels on each side; inside, the text is centred, so two columns
// on either side are always background.
int checkEditBox(const ClientView& view, const ControlArea& c) {
  const Area inner{c.area.left + 2, c.area.top + 2, c.area.right - 2, c.area.bottom - 2};
  int total = 0, white = 0, marginNotWhite = 0;
  forEachVisible(view, inner, [&](int x, int, Rgb color) {
    ++total;
    white += isWhite(color);
    // The two outer columns of `inner` on each side must all be white, and at least 60 % of the
    // whole inner area must be white.
    const bool margin = x < inner.left + 2 || x >= inner.right - 2;
    marginNotWhite += margin && !isWhite(color);
  });
  if (total == 0) return verdict(true, "edit box at %d,%d: covered", c.area.left, c.area.top);
  return verdict(10 * white >= 6 * total && marginNotWhite == 0,
                 "edit box at %d,%d: %.1f %% white, %d margin pixels not white", c.area.left,
                 c.area.top, percent(white, total), marginNotWhite);
}

int checkRadioButton(const ClientView& view, const CheckOptions& options, const ControlArea& c) {
  int total = 0, face = 0;
  forEachVisible(view, c.area, [&](int, int, Rgb color) {
    ++total;
    face += color == options.face;
  });
  if (total == 0) return verdict(true, "radio button at %d,%d: covered", c.area.left, c.area.top);
  return verdict(2 * face >= total, "radio button at %d,%d: %.1f %% button face", c.area.left,
                 c.area.top, percent(face, total));
}

// Squares of kHoleSize pixels that are all black.
int countHoles(const ClientView& view) {
  int holes = 0;
  // Every position where a 6x6 square fits is tested, so overlapping squares count separately. A
  // black block 7 wide and 6 high gives 2.
  for (int y = 0; y + kHoleSize <= view.height(); ++y) {
    for (int x = 0; x + kHoleSize <= view.width(); ++x) {
      bool allBlack = true;
      for (int dy = 0; dy < kHoleSize && allBlack; ++dy) {
        for (int dx = 0; dx < kHoleSize && allBlack; ++dx) {
          // A hidden pixel breaks the square, so excluded or off-picture parts never count as
          // holes.
          allBlack = view.visible(x + dx, y + dy) && isBlack(view.at(x + dx, y + dy));
        }
      }
      holes += allBlack;
    }
  }
  return holes;
}

}  // namespace

int checkWindow(const RgbPicture& picture, const CheckOptions& options) {
  const ClientView view(picture, options);
  const std::vector<ControlArea> controls = controlAreas();
  int failures = checkPlainBackground(view, options, controls);
  for (const ControlArea& control : controls) {
    switch (control.unit->kind) {
      case ControlKind::label:
        // The label with the result's unit number gets the red-text check; every other label must
        // show dark caption text.
        failures += control.unit->unitNumber == unit_numbers::标签_计算结果
                        ? checkResultLabel(view, options, control)
                        : checkCaptionLabel(view, options, control);
        break;
      case ControlKind::editBox:
        failures += checkEditBox(view, control);
        break;
      case ControlKind::radioButton:
        failures += checkRadioButton(view, options, control);
        break;
      case ControlKind::groupBox:
        break;
    }
  }
  const int holes = countHoles(view);
  return failures + verdict(holes == 0, "black %dx%d squares: %d", kHoleSize, kHoleSize, holes);
}

int checkBox(const RgbPicture& picture, const CheckOptions& options) {
  const ClientView view(picture, options);
  const Area all{0, 0, view.width(), view.height()};
  int total = 0, face = 0, ink = 0;
  forEachVisible(view, all, [&](int, int, Rgb color) {
    ++total;
    face += color == options.face;
    // Dark here means luminance under 128, a looser limit than the 100 used for caption labels.
    ink += luminance(color) < 128;
  });
  int failures = verdict(2 * face >= total && ink >= 50,
                         "message box: %d pixels, %.1f %% button face, %d dark pixels", total,
                         percent(face, total), ink);
  if (options.hyphen) {
    // The message lies above the row of buttons, which takes the lower half.
    const Area message{0, 0, view.width(), view.height() / 2};
    const int marks = countHyphenMarks(message, [&](int x, int y) {
      return view.visible(x, y) && luminance(view.at(x, y)) < 128;
    });
    failures += verdict(marks > 0, "message box: %d hyphen-shaped marks", marks);
  }
  const int holes = countHoles(view);
  return failures + verdict(holes == 0, "black %dx%d squares: %d", kHoleSize, kHoleSize, holes);
}
