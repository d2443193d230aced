// alcohol75-paint-check: checks a picture of the calculator's window, region by region from the
// layout: plain background in button face, white edit boxes, black caption text and red result
// text on button face, no black hole anywhere. It reads PNG files taken from the real screen
// (the Windows program under Wine) or from our own hosts, and prints a figure for each region.
//
//   alcohol75-paint-check [--face R,G,B] [--origin X,Y] [--client W,H] [--exclude X,Y,W,H]...
//                         [--hyphen] window PICTURE
//   alcohol75-paint-check [--face R,G,B] [--hyphen] box PICTURE
//   alcohol75-paint-check centre NAME
//   alcohol75-paint-check areas
//
// `window` pictures show the client area from --origin on (--client W,H when the picture goes on
// beyond it); --exclude leaves out a rectangle of
// the client area (a window above it); --hyphen asks for a hyphen in the result text. `box` is
// the client area of the error message box. `centre` prints the client coordinates of the centre
// of the control that the layout names NAME (UTF-8), for a script to click; `areas` prints every
// control's name (UTF-8) and client rectangle, one line each: NAME LEFT TOP RIGHT BOTTOM. Exit
// status 0 when every check holds, 1 when one fails, 2 for a usage error or an unreadable picture.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "charset/gbk_text.h"
#include "tools/wine-paint/paint_checks.h"

namespace {

bool parseInts(const char* text, int* values, int count) {
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    values[i] = int(std::strtol(text, &end, 10));
    if (end == text || (i + 1 < count && *end != ',') || (i + 1 == count && *end != '\0')) {
      return false;
    }
    text = end + 1;
  }
  return true;
}

int printCentre(const std::string& utf8Name) {
  const std::optional<std::string> name = charset::utf8ToGbk(utf8Name, charset::kRefuseBadText);
  for (const ControlArea& control : controlAreas()) {
    if (name && *name == control.unit->name) {
      std::printf("%d %d\n", (control.area.left + control.area.right) / 2,
                  (control.area.top + control.area.bottom) / 2);
      return 0;
    }
  }
  std::fprintf(stderr, "alcohol75-paint-check: no control is named %s\n", utf8Name.c_str());
  return 2;
}

int printAreas() {
  for (const ControlArea& control : controlAreas()) {
    std::printf("%s %d %d %d %d\n",
                charset::gbkToUtf8(control.unit->name, charset::kReplaceWithQuestionMark).c_str(),
                control.area.left, control.area.top, control.area.right, control.area.bottom);
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: alcohol75-paint-check [--face R,G,B] [--origin X,Y] [--client W,H] "
               "[--exclude X,Y,W,H]... [--hyphen] window|box PICTURE\n"
               "       alcohol75-paint-check centre NAME\n"
               "       alcohol75-paint-check areas\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  CheckOptions options;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    int values[4] = {};
    const bool hasValue = i + 1 < argc;
    if (word == "--face" && hasValue && parseInts(argv[++i], values, 3)) {
      options.face = {values[0], values[1], values[2]};
    } else if (word == "--origin" && hasValue && parseInts(argv[++i], values, 2)) {
      options.originX = values[0];
      options.originY = values[1];
    } else if (word == "--client" && hasValue && parseInts(argv[++i], values, 2)) {
      options.clientWidth = values[0];
      options.clientHeight = values[1];
    } else if (word == "--exclude" && hasValue && parseInts(argv[++i], values, 4)) {
      options.excluded.push_back(
          {values[0], values[1], values[0] + values[2], values[1] + values[3]});
    } else if (word == "--hyphen") {
      options.hyphen = true;
    } else if (word.starts_with("--")) {
      return usage();
    } else {
      words.push_back(word);
    }
  }
  if (words.size() == 2 && words[0] == "centre") return printCentre(words[1]);
  if (words.size() == 1 && words[0] == "areas") return printAreas();
  if (words.size() != 2 || (words[0] != "window" && words[0] != "box")) return usage();
  const RgbPicture picture = readPng(words[1]);
  if (picture.width == 0) {
    std::fprintf(stderr, "alcohol75-paint-check: cannot read %s\n", words[1].c_str());
    return 2;
  }
  const int failures =
      words[0] == "window" ? checkWindow(picture, options) : checkBox(picture, options);
  std::printf("%s: %d check(s) failed\n", words[1].c_str(), failures);
  return failures == 0 ? 0 : 1;
}
