#pragma once

#include <cstdint>

#include <windows.h>

// What the front end's own window classes (the main window and the labels) share.

// Registers a private class with redraw on resizing, double clicks, the arrow cursor and no
// class brush, unless the instance has it already, as a second build in one process finds.
bool registerOwnClass(HINSTANCE instance, const char* className, WNDPROC procedure);
// Fills the area with a layout colour, in which kButtonFaceColor stands for the system's.
void fillWithStoredColor(HDC dc, const RECT& area, std::uint32_t stored);
// The real colour of a layout colour.
COLORREF realColor(std::uint32_t stored);
