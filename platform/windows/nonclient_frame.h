#pragma once

#include <windows.h>

namespace platform {

struct Window;

bool hasCaption(DWORD style);
// The thickness of the non-client area on each side for these styles.
RECT frameInsets(DWORD style, DWORD exStyle, bool isDesktop);
// The default WM_NCPAINT: border, title bar with icon, title and caption buttons, or a client
// edge, the way a Windows 10 desktop draws them.
void paintFrame(const Window& window);
// The default WM_NCHITTEST: where a screen point lies on the window.
LRESULT hitTestFrame(const Window& window, POINT screen);
// The close box of a window with a system menu, in screen coordinates; false for one without.
bool closeBoxOnScreen(HWND window, RECT& box);

}  // namespace platform
