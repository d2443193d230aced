// The edit control's kept layout must always say what measuring the whole text afresh says,
// whatever changes brought the text there.
#include "platform/controls/edit_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "charset/gbk_literal.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/text_drawing.h"

namespace {

using platform::EditLayout;
using platform::FontFace;

// Compares every byte offset and every x with measuring the prefix itself, as the control did
// before it kept a layout.
void expectMeasuredAfresh(const EditLayout& layout, FontFace& face, const std::string& text) {
  ASSERT_EQ(layout.width(), platform::textWidth(face, text)) << text;
  std::vector<int> xs;
  for (DWORD offset = 0; offset <= text.size(); ++offset) {
    xs.push_back(platform::textWidth(face, std::string_view(text).substr(0, offset)));
    ASSERT_EQ(layout.offsetX(offset), xs.back()) << text << " at " << offset;
  }
  // The nearest boundary: the end of the last whole character whose middle is at or before x.
  for (int x = -3; x <= layout.width() + 3; ++x) {
    DWORD nearest = 0;
    for (DWORD start = 0, end = 0; start < text.size(); start = end) {
      const auto lead = static_cast<unsigned char>(text[start]);
      const auto trail = start + 1 < text.size() ? static_cast<unsigned char>(text[start + 1]) : 0;
      end =
          start +
          (lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 1);
      if (x >= (xs[start] + xs[end]) / 2) nearest = end;
    }
    ASSERT_EQ(layout.boundaryNearest(x), nearest) << text << " at x " << x;
  }
}

TEST(EditLayout, MeasuresLikeTheWholeText) {
  FontFace& face = FontFace::defaultGuiFace();
  const std::string texts[] = {
      "",
      "1000",
      gbkText<"需要添加浓度为９５的酒精体积是：789.47 ml">,
      gbkText<"计算\r\n需要">,
      "95\xA3",            // a lead byte at the end
      "\x80\xFF\x81\x30",  // the euro sign, a byte that starts nothing, a lead byte with no trail
  };
  for (const std::string& text : texts) {
    EditLayout layout;
    layout.update(face, text);
    expectMeasuredAfresh(layout, face, text);
  }
}

// Typing, deleting and replacing anywhere, with double-byte characters and stray bytes.
TEST(EditLayout, ChangesMeasureLikeTheWholeTextAfterwards) {
  FontFace& face = FontFace::defaultGuiFace();
  const std::string pieces[] = {"7",    ".",    "05", gbkText<"九">, gbkText<"酒精">, "\r\n",
                                "\xA3",  // half of a double-byte character
                                "\xB9", "\x80", ""};
  std::mt19937 random(12);
  std::string text;
  EditLayout layout;
  for (int change = 0; change < 400; ++change) {
    const std::size_t at = random() % (text.size() + 1);
    const std::size_t removed = std::min<std::size_t>(random() % 3, text.size() - at);
    text.replace(at, removed, pieces[random() % std::size(pieces)]);
    if (text.size() > 24) text.erase(random() % text.size(), 6);
    layout.update(face, text);
    expectMeasuredAfresh(layout, face, text);
  }
}

TEST(EditLayout, VisiblePartHoldsEveryCharacterInTheRange) {
  FontFace& face = FontFace::defaultGuiFace();
  const std::string text = std::string(300, '7') + gbkText<"酒精"> + std::string(300, '5');
  EditLayout layout;
  layout.update(face, text);
  for (const auto& [left, right] :
       {std::pair{0, 50}, {1000, 1060}, {layout.width() - 40, layout.width()}}) {
    const EditLayout::Span part = layout.visiblePart(left, right);
    EXPECT_EQ(part.x, layout.offsetX(part.from));
    EXPECT_LE(layout.offsetX(part.from), left) << left;
    EXPECT_GE(layout.offsetX(part.to), std::min(right, layout.width())) << right;
    EXPECT_LT(part.to - part.from, 200u) << "only what shows, not the whole text";
  }
}

}  // namespace
