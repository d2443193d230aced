/*
 * Gives each test a freshly built main window and tears it down at scope end. Outside Windows a
 * headless host with the requested screen size is installed before the build, which is what lets
 * the centring test vary the screen. The control lookups map a unit, by name or number, to
 * built.controls at index unitOrder - 1.
 */
#pragma once

#include <memory>
#include <string>

#include "frontend/main_window_builder.h"
#ifndef _WIN32
#include "platform/hosts/headless_host.h"
#endif

// Builds the main window for one test on a screen of the given size, and destroys it after.
class BuiltWindow {
 public:
  explicit BuiltWindow(int screenWidth = 1024, int screenHeight = 768) {
#ifndef _WIN32
    platform::installHost(std::make_unique<platform::HeadlessHost>(screenWidth, screenHeight));
#else
    (void)screenWidth;
    (void)screenHeight;
#endif
    // built_ok stays false when the build fails; the destructor still calls destroyMainWindow.
    built_ok = buildMainWindow(GetModuleHandleA(nullptr), built);
  }
  ~BuiltWindow() {
    destroyMainWindow(built);
  }
  // Copies are deleted so the window is destroyed exactly once.
  BuiltWindow(const BuiltWindow&) = delete;
  BuiltWindow& operator=(const BuiltWindow&) = delete;

  HWND control(std::string_view name) const {
    return built.controls[unitOrder(*findFormUnit(name)) - 1];
  }
  HWND control(UnitNumber number) const {
    return built.controls[unitOrder(*findFormUnit(number)) - 1];
  }

  BuiltMainWindow built;
  bool built_ok = false;
};

inline std::string windowText(HWND window) {
  // One extra byte for the terminator GetWindowTextA writes; the resize then drops it and keeps
  // only the copied characters.
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}
