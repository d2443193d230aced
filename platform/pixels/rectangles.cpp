// The rectangle helpers of the API. Empty rectangles have no area; their coordinates still count
// where the API says so.
#include <windows.h>

#include "platform/pixels/region.h"

BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
  if (lprc == nullptr) return FALSE;
  *lprc = {xLeft, yTop, xRight, yBottom};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT lprc) {
  return SetRect(lprc, 0, 0, 0, 0);
}

BOOL WINAPI IsRectEmpty(const RECT* lprc) {
  // A null pointer counts as empty.
  return lprc == nullptr || platform::rectIsEmpty(*lprc);
}

BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
  if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return FALSE;
  *lprcDst = platform::intersection(*lprcSrc1, *lprcSrc2);
  // With no overlap, intersection has already made the destination all zeros, and the result is
  // FALSE.
  return !platform::rectIsEmpty(*lprcDst);
}

BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
  if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return FALSE;
  *lprcDst = platform::boundingUnion(*lprcSrc1, *lprcSrc2);
  // Two empty inputs give back the second one unchanged, say {5, 5, 5, 5}; it is set to all zeros
  // so an empty union always reads {0, 0, 0, 0}.
  if (platform::rectIsEmpty(*lprcDst)) *lprcDst = {};
  return !platform::rectIsEmpty(*lprcDst);
}

BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy) {
  if (lprc == nullptr) return FALSE;
  *lprc = platform::offsetBy(*lprc, dx, dy);
  return TRUE;
}

BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy) {
  if (lprc == nullptr) return FALSE;
  *lprc = {lprc->left - dx, lprc->top - dy, lprc->right + dx, lprc->bottom + dy};
  return TRUE;
}

BOOL WINAPI PtInRect(const RECT* lprc, POINT pt) {
  // Right and bottom edges lie outside: for {0, 0, 10, 10} the point (10, 5) is not in it.
  return lprc != nullptr && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top &&
         pt.y < lprc->bottom;
}
