/*
 * Compares the PCF glyph reader with FreeType on the .pcf fonts under /usr/share/fonts, and checks
 * that damaged copies of such a font are refused or read without going past their bytes. Fonts the
 * reader refuses to open are left out of both tests, and each test skips when none is accepted.
 */
#include "platform/gdi/pcf_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdi/freetype_source.h"

namespace {
namespace fs = std::filesystem;
using platform::GlyphImage;
using platform::GlyphSource;

// The uncompressed PCF fonts installed here; our reader takes those encoded in Unicode.
std::vector<fs::path> installedPcfFonts() {
  std::vector<fs::path> fonts;
  std::error_code error;
  // The error_code overloads end the walk on an unreadable or missing directory instead of
  // throwing; fonts found before that are kept.
  for (fs::recursive_directory_iterator it("/usr/share/fonts", error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".pcf") fonts.push_back(it->path());
  }
  return fonts;
}

void expectSameGlyph(GlyphSource& ours, GlyphSource& freetype, char32_t code) {
  GlyphImage mine, theirs;
  // Both sources must agree on whether the character renders before their images are compared; the
  // rest are EXPECTs, so one glyph reports every field that differs.
  ASSERT_EQ(ours.render(code, mine), freetype.render(code, theirs)) << std::hex << unsigned(code);
  EXPECT_EQ(mine.left, theirs.left) << std::hex << unsigned(code);
  EXPECT_EQ(mine.top, theirs.top) << std::hex << unsigned(code);
  EXPECT_EQ(mine.width, theirs.width) << std::hex << unsigned(code);
  EXPECT_EQ(mine.height, theirs.height) << std::hex << unsigned(code);
  EXPECT_EQ(mine.advance, theirs.advance) << std::hex << unsigned(code);
  EXPECT_EQ(mine.coverage, theirs.coverage) << std::hex << unsigned(code);
}

// Every character of every font the reader takes comes out as FreeType draws it: the same
// characters present, the same metrics and the same pixels.
TEST(PcfSource, DrawsEveryCharacterAsFreeTypeDoes) {
  int compared = 0;
  for (const fs::path& font : installedPcfFonts()) {
    const auto ours = platform::openPcfSource(font.string());
    if (ours == nullptr) continue;
    const auto freetype = platform::openFreeTypeSource(font.string(), 0, 12);
    ASSERT_NE(freetype, nullptr) << font;
    SCOPED_TRACE(font.string());
    EXPECT_EQ(ours->ascent(), freetype->ascent());
    EXPECT_EQ(ours->descent(), freetype->descent());
    // Inclusive of 0x10000, so the first code past the Basic Multilingual Plane is compared too;
    // codes further out are only checked to be absent below.
    for (char32_t code = 0; code <= 0x10000; ++code) {
      ASSERT_EQ(ours->has(code), freetype->has(code)) << std::hex << unsigned(code);
      if (ours->has(code)) expectSameGlyph(*ours, *freetype, code);
    }
    for (const char32_t code : {0x1F600u, 0x10FFFFu, 0xFFFFFFFFu}) {
      EXPECT_FALSE(ours->has(code)) << std::hex << unsigned(code);
    }
    ++compared;
  }
  // Skipped rather than passed when no font could be compared, so an empty run shows as such.
  if (compared == 0) GTEST_SKIP() << "no Unicode PCF font installed (package xfonts-wqy)";
}

std::vector<char> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A damaged or cut-off file is either refused or gives only glyphs whose bytes it still holds.
TEST(PcfSource, DamagedFilesAreRefusedOrReadOnlyAsFarAsTheyGo) {
  fs::path font;
  for (const fs::path& candidate : installedPcfFonts()) {
    // Keeps the last font the reader accepts.
    if (platform::openPcfSource(candidate.string()) != nullptr) font = candidate;
  }
  if (font.empty()) GTEST_SKIP() << "no Unicode PCF font installed (package xfonts-wqy)";
  const std::vector<char> whole = readFile(font);
  const fs::path damaged = fs::temp_directory_path() / "alcohol75-pcf-source-test.pcf";
  struct Damage {
    const char* what;
    std::size_t keep;         // Bytes kept from the start.
    std::size_t overwriteAt;  // Where 0xFF bytes go, 0 for none.
  };
  const Damage damages[] = {
      {"empty", 0, 0},
      {"magic only", 4, 0},
      {"cut in the table of contents", 20, 0},
      {"cut after the metrics", whole.size() / 10, 0},
      {"cut in the bitmaps", whole.size() / 2, 0},
      {"last byte missing", whole.size() - 1, 0},
      {"table offsets beyond the end", whole.size(), 20},
      {"table count huge", whole.size(), 4},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Each damaged file is the first keep bytes of the font, and, where overwriteAt is not 0, four
    // bytes from there set to 0xFF; the rows with an overwrite keep the whole length.
    std::vector<char> bytes(whole.begin(), whole.begin() + std::ptrdiff_t(damage.keep));
    if (damage.overwriteAt != 0) {
      for (std::size_t i = damage.overwriteAt; i < damage.overwriteAt + 4; ++i) bytes[i] = '\xFF';
    }
    std::ofstream(damaged, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    const auto source = platform::openPcfSource(damaged.string());
    // Files under 100 bytes and files with overwritten bytes must be refused; the longer cut-off
    // ones may open, as long as what they render holds together.
    if (damage.keep < 100 || damage.overwriteAt != 0) {
      EXPECT_EQ(source, nullptr);
    }
    if (source == nullptr) continue;
    // Every seventh code up to 0xFFFF is sampled; a glyph that renders must have exactly width
    // times height coverage bytes, the product taken in size_t.
    for (char32_t code = 0; code <= 0xFFFF; code += 7) {
      GlyphImage glyph;
      if (!source->render(code, glyph)) continue;
      EXPECT_EQ(glyph.coverage.size(), std::size_t(glyph.width) * std::size_t(glyph.height));
    }
  }
  fs::remove(damaged);
}

}  // namespace
