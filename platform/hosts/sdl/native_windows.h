#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include <windows.h>

#include "platform/hosts/sdl/scale_mapping.h"

namespace platform {

// The desktop windows that show the program's visible top-level windows: one native window per
// top-level window, as large as its client area and placed where that area lies on our screen.
// The desktop frames it; the pixels inside come from the client area of the window's surface.
// On a scaled desktop, places, sizes and pixels are enlarged by the scale's factor.
class NativeWindows {
 public:
  explicit NativeWindows(ScaleMapping scale) : scale_(scale) {}
  ~NativeWindows();
  NativeWindows(const NativeWindows&) = delete;
  NativeWindows& operator=(const NativeWindows&) = delete;

  // Opens, retitles, moves and closes native windows until they match the top-level windows.
  void follow();
  // Notes a changed area of a top-level window's surface (window coordinates); showChanges
  // copies what of it lies in the client area into the native window.
  void markChanged(HWND topLevel, const RECT& area);
  void showChanges();

  // The top-level window that a native window shows, or null.
  HWND windowOf(Uint32 nativeId) const;
  // The desktop redrew or moved a native window: all of it is copied again, and a move takes our
  // window along, so that our screen keeps the desktop's arrangement.
  void exposed(Uint32 nativeId);
  void moved(Uint32 nativeId, int clientLeft, int clientTop);

 private:
  struct Shown {
    HWND window = nullptr;
    SDL_Window* native = nullptr;
    std::string gbkTitle;     // As the program last wrote it.
    std::string title;        // As the native window shows it, in UTF-8.
    RECT client{};            // The client area on our screen when last followed.
    POINT clientInSurface{};  // Where the client area starts in the window's surface.
    std::vector<SDL_Rect> changed;
    bool iconSet = false;
  };

  void open(HWND window);
  void update(Shown& shown);
  void copyToNative(Shown& shown);
  void markAll(Shown& shown);
  bool focusActiveWindow();
  static bool stillShown(const Shown& shown);
  Shown* find(HWND window);
  Shown* find(Uint32 nativeId);

  const ScaleMapping scale_;
  std::vector<Shown> shown_;
};

}  // namespace platform
