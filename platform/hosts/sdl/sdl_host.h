#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/hosts/host.h"
#include "platform/hosts/sdl/native_windows.h"

namespace platform {

// The host on a real desktop, through SDL2: every visible top-level window is a native window
// (see NativeWindows), and the desktop's input becomes the messages Windows would post. Our
// screen is as large as the desktop's first display, so windows are placed as on it; on a
// scaled desktop (see desktopScale) it is that display divided by the scale. No pixels are kept
// for the screen, as each window draws on its own surface.
class SdlHost final : public Host {
 public:
  // Null when no display can be opened; `why` then holds SDL's reason.
  static std::unique_ptr<SdlHost> open(std::string& why);
  ~SdlHost() override;

  SIZE screenSize() const override { return screenSize_; }
  void present(HWND topLevel, const RECT& changed) override {
    windows_.markChanged(topLevel, changed);
  }
  // Brings the native windows up to date, then sleeps in SDL_WaitEvent until the desktop has
  // something for us; everything that arrived is handed on before returning.
  bool waitForInput() override;
  bool framesTopLevelWindows() const override { return true; }
  std::optional<std::string> desktopClipboardText() override;
  void setDesktopClipboardText(const std::string& gbk) override;

 private:
  // Ends SDL's video when the host goes, after the native windows have been closed.
  struct VideoSubsystem {
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  SdlHost(int width, int height, ScaleMapping scale);
  void handle(const SDL_Event& event);
  void onMouseButton(const SDL_Event& event);
  void onMouseMotion(const SDL_Event& event);
  void onKey(const SDL_Event& event);
  void onText(const SDL_Event& event);
  void onWindowEvent(const SDL_Event& event);
  void onClose(const SDL_WindowEvent& event);
  void onExposed(const SDL_WindowEvent& event);
  void onMoved(const SDL_WindowEvent& event);
  void onFocusChange(const SDL_WindowEvent& event);
  void followDesktopFocus();
  // The point on our screen of a point in a native window, in the desktop's pixels; false for a
  // window not ours.
  bool screenPoint(Uint32 nativeId, int x, int y, POINT& screen) const;

  VideoSubsystem video_;
  ScaleMapping scale_;
  SIZE screenSize_;
  NativeWindows windows_;
  std::array<BYTE, SDL_NUM_SCANCODES> pressedKeys_{};
  bool focusChanged_ = false;
  bool switchedAway_ = false;
};

// Opens the SDL host and makes it the current one. False, with the reason in `why`, when no
// display can be opened; the current host is then left as it was.
bool installSdlHost(std::string& why);

}  // namespace platform
