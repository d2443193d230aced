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

}  // namespace platform
