// The SDL host on SDL's offscreen driver: native windows follow ours, their pixels come from our
// screen, and SDL's events become the messages Windows would post.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "charset/gbk_literal.h"
#include "platform/hosts/sdl/sdl_host.h"

namespace {

// Shared by recordingProc and the tests; SetUp clears it, so each test compares only the messages
// its own events produced.
std::vector<MSG>& received() {
  static std::vector<MSG> messages;
  return messages;
}

// Paints its client area red and records the input messages it receives.
LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The paint fills only the invalid rectangle, in red. The first test reads red back from the
  // native surface, which shows that the host copies our screen into SDL's window.
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &paint.rcPaint, red);
    DeleteObject(red);
    EndPaint(window, &paint);
    return 0;
  }
  // Only these six messages are recorded. Paint, activation and sizing traffic would otherwise
  // make the expected list in the second test depend on how the host moves windows.
  const bool input = message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN ||
                     message == WM_LBUTTONUP || message == WM_CHAR || message == WM_KEYDOWN ||
                     message == WM_CLOSE;
  if (input) received().push_back({window, message, wParam, lParam, 0, {}});
  // WM_CLOSE skips DefWindowProcA, which on Windows would destroy the window; the window has to
  // survive until TearDown destroys it.
  if (message == WM_CLOSE) return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

class SdlHostTest : public testing::Test {
 protected:
  // Runs once for the whole suite. The driver variable must be set before installSdlHost so that
  // SDL opens its offscreen driver, which needs no display. The result of the class registration
  // is not checked.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string why;
    ASSERT_TRUE(platform::installSdlHost(why)) << why;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = recordingProc;
    windowClass.lpszClassName = "SdlRecording";
    RegisterClassExA(&windowClass);
  }

  void SetUp() override {
    received().clear();
    // The title is passed as GBK bytes; the first test expects SDL's title to be the same text in
    // UTF-8.
    window_ =
        CreateWindowExA(0, "SdlRecording", gbkText<"配置75°酒精">, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        100, 80, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    SetFocus(window_);
    native_ = waitUntilShown();
    ASSERT_NE(native_, nullptr);
  }

  void TearDown() override { DestroyWindow(window_); }

  // Lets the host follow our windows and hands on what SDL has queued, then delivers it all.
  static void exchangeWithHost() {
    // A user event is queued first, so that when the host waits further down, an event is already
    // pending.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Whatever the host posts from SDL's queue is translated as well as dispatched. That is how a
    // WM_KEYDOWN yields its WM_CHAR.
    platform::currentHost().waitForInput();
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

  // Probes SDL window IDs 1 to 63 after one exchange and takes the first one that exists. This
  // relies on the test window being the only SDL window; it gives nullptr if none has appeared.
  SDL_Window* waitUntilShown() {
    exchangeWithHost();
    for (Uint32 id = 1; id < 64; ++id) {
      if (SDL_Window* native = SDL_GetWindowFromID(id)) return native;
    }
    return nullptr;
  }

  // Each event gets a full exchange before the next one is pushed, so the recorded messages follow
  // the order of the pushes.
  void push(SDL_Event event) {
    SDL_PushEvent(&event);
    exchangeWithHost();
  }

  HWND window_ = nullptr;
  SDL_Window* native_ = nullptr;
};

// The native window must match the client rectangle, not the outer window rectangle, and its title
// must arrive converted to UTF-8.
TEST_F(SdlHostTest, NativeWindowShowsTheClientAreaWithItsTitle) {
  RECT client;
  GetClientRect(window_, &client);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(native_, &width, &height);
  EXPECT_EQ(width, client.right);
  EXPECT_EQ(height, client.bottom);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(native_)),
            std::string(reinterpret_cast<const char*>(u8"配置75°酒精")));
  SDL_Surface* surface = SDL_GetWindowSurface(native_);
  ASSERT_NE(surface, nullptr);
  Uint8 r = 0, g = 0, b = 0;
  // pitch is in bytes, so pitch / 4 is the number of 32-bit pixels per row. For example, a pitch
  // of 1200 gives 300 pixels per row, and pixel (10, 10) sits at index 3010.
  const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[surface->pitch / 4 * 10 + 10];
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
}

TEST_F(SdlHostTest, ClicksKeysTextAndClosingBecomeMessages) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(native_);
  motion.motion.x = 5;
  motion.motion.y = 6;
  push(motion);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  // The fields in order are type, timestamp, windowID, which, button, state, clicks, padding, x
  // and y.
  press.button = {SDL_MOUSEBUTTONDOWN,
                  0,
                  SDL_GetWindowID(native_),
                  0,
                  SDL_BUTTON_LEFT,
                  SDL_PRESSED,
                  1,
                  0,
                  12,
                  34};
  push(press);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = SDL_GetWindowID(native_);
  key.key.state = SDL_PRESSED;
  // The fields are scancode, key symbol, modifiers and the unused field.
  key.key.keysym = {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, 0};
  push(key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = SDL_GetWindowID(native_);
  // The UTF-8 bytes for 中 fit easily in the event's text buffer.
  std::strcpy(text.text.text, reinterpret_cast<const char*>(u8"中"));
  push(text);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = SDL_GetWindowID(native_);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  push(close);

  // No button-up event is pushed, so no WM_LBUTTONUP is expected. The text event becomes one
  // WM_CHAR for each GBK byte.
  const std::vector<MSG> expected = {
      {window_, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6), 0, {}},
      {window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34), 0, {}},
      {window_, WM_KEYDOWN, VK_TAB, 0, 0, {}},
      {window_, WM_CHAR, '\t', 0, 0, {}},  // Made by TranslateMessage, as on Windows.
      {window_, WM_CHAR, 0xD6, 0, 0, {}},  // 中 in GBK is D6 D0.
      {window_, WM_CHAR, 0xD0, 0, 0, {}},
      {window_, WM_CLOSE, 0, 0, 0, {}},
  };
  // ASSERT rather than EXPECT, so a short list stops the test before the loop below indexes past
  // its end.
  ASSERT_EQ(received().size(), expected.size());
  for (std::size_t index = 0; index < expected.size(); ++index) {
    EXPECT_EQ(received()[index].message, expected[index].message) << index;
    EXPECT_EQ(received()[index].wParam, expected[index].wParam) << index;
    // lParam is compared only for the mouse messages, where it carries the coordinates; the host's
    // lParam for key, character and close messages is left unchecked.
    if (expected[index].message == WM_LBUTTONDOWN || expected[index].message == WM_MOUSEMOVE) {
      EXPECT_EQ(received()[index].lParam, expected[index].lParam);
    }
  }
}

}  // namespace
