// Creating windows, their parents and owners, their styles and their place among siblings.
#include <gtest/gtest.h>

#include "api_windows.h"
#include "suite_host.h"

namespace {

// The overlapped top-level window "top" serves as parent or owner in every test; nothing is
// cleared in SetUp, so tests that count messages clear first.
class WindowTree : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND top = windows.create(nullptr, WS_OVERLAPPEDWINDOW, {50, 50, 350, 250}, "top");
};

// Which role top plays in a result; parent and owner both resolve to top, and none resolves to
// null.
enum class Relation { none, parent, owner };

struct ParentCase {
  const char* name;
  DWORD style;
  bool withOwner;
  Relation getParent;       // What GetParent gives.
  Relation hwndParentLong;  // What GetWindowLongPtr(GWLP_HWNDPARENT) gives.
};

class ParentOf : public WindowTree, public ::testing::WithParamInterface<ParentCase> {};

// GetParent names a child's parent and a popup's owner, never an overlapped window's owner;
// GWLP_HWNDPARENT names the parent of a child and the owner of any top-level window.
TEST_P(ParentOf, GetParentAndTheParentLong) {
  const ParentCase& row = GetParam();
  // The same argument becomes the parent of a WS_CHILD window and the owner of a top-level one.
  // top is given to children and owned windows, null to the rest.
  const HWND window = windows.create(row.withOwner || (row.style & WS_CHILD) ? top : nullptr,
                                     row.style, {0, 0, 50, 50});
  ASSERT_NE(window, nullptr);
  const auto expected = [&](Relation relation) -> HWND {
    return relation == Relation::none ? nullptr : top;
  };
  EXPECT_EQ(GetParent(window), expected(row.getParent));
  const HWND parentLong = reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_HWNDPARENT));
  EXPECT_EQ(parentLong, expected(row.hwndParentLong));
  // Only owned top-level windows have an owner; a child's top is its parent, so GW_OWNER is null
  // there.
  EXPECT_EQ(GetWindow(window, GW_OWNER), row.withOwner ? top : nullptr);
}

// ownedOverlapped is the one row where the two queries disagree: GetParent gives null while
// GWLP_HWNDPARENT gives the owner.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ParentOf,
    ::testing::Values(ParentCase{"child", WS_CHILD, false, Relation::parent, Relation::parent},
                      ParentCase{"ownedPopup", WS_POPUP, true, Relation::owner, Relation::owner},
                      ParentCase{"popup", WS_POPUP, false, Relation::none, Relation::none},
                      ParentCase{"ownedOverlapped", WS_OVERLAPPED, true, Relation::none,
                                 Relation::owner},
                      ParentCase{"overlapped", WS_OVERLAPPED, false, Relation::none,
                                 Relation::none}),
    [](const ::testing::TestParamInfo<ParentCase>& testCase) { return testCase.param.name; });

// WS_OVERLAPPED has no style bits of its own. The test expects the system to add WS_CAPTION and
// WS_CLIPSIBLINGS to it, only WS_CLIPSIBLINGS to a popup, and neither to a child.
TEST_F(WindowTree, OverlappedWindowsGetACaptionAndClipTheirSiblings) {
  const HWND overlapped = windows.create(nullptr, WS_OVERLAPPED, {0, 0, 50, 50});
  const HWND popup = windows.create(nullptr, WS_POPUP, {0, 0, 50, 50});
  const HWND child = windows.create(top, WS_CHILD, {0, 0, 50, 50});
  EXPECT_EQ(DWORD(GetWindowLongPtrA(overlapped, GWL_STYLE)) & (WS_CAPTION | WS_CLIPSIBLINGS),
            DWORD(WS_CAPTION | WS_CLIPSIBLINGS));
  EXPECT_EQ(DWORD(GetWindowLongPtrA(popup, GWL_STYLE)) & (WS_CAPTION | WS_CLIPSIBLINGS),
            DWORD(WS_CLIPSIBLINGS));
  EXPECT_EQ(DWORD(GetWindowLongPtrA(child, GWL_STYLE)) & (WS_CAPTION | WS_CLIPSIBLINGS), 0u);
}

TEST_F(WindowTree, ChildrenAreListedTopmostFirstAndFoundByTheirIdentifier) {
  // The identifiers 100 and 110 are what GetDlgItem and GetDlgCtrlID later find.
  const HWND first = windows.create(top, WS_CHILD, {0, 0, 10, 10}, "", 100);
  const HWND second = windows.create(top, WS_CHILD, {0, 0, 10, 10}, "", 110);
  EXPECT_EQ(GetWindow(top, GW_CHILD), first) << "a new child goes to the bottom";
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDLAST), second);
  EXPECT_EQ(GetDlgItem(top, 110), second);
  EXPECT_EQ(GetDlgCtrlID(second), 110);
  EXPECT_TRUE(IsChild(top, second));
  EXPECT_FALSE(IsChild(second, top));
  // HWND_TOP lifts second above first; inserting it after first then puts it back below.
  SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), second);
  SetWindowPos(second, first, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), first);
}

// A child moved into another parent keeps its left and top, now counted from the new parent.
TEST_F(WindowTree, SetParentReturnsTheOldParentAndKeepsThePlace) {
  // box's client area begins at 20,30 in top's client area, and child sits at 5,6 in top.
  const HWND box = windows.create(top, WS_CHILD | WS_VISIBLE, {20, 30, 220, 130});
  const HWND child = windows.create(top, WS_CHILD | WS_VISIBLE, {5, 6, 25, 26});
  // The child's coordinates are taken as they are in the new parent, not converted, so on screen
  // it moves by box's offset.
  EXPECT_EQ(SetParent(child, box), top);
  EXPECT_EQ(GetParent(child), box);
  EXPECT_TRUE(IsChild(top, child)) << "a grandchild is a child too";
  POINT corner{0, 0};
  MapWindowPoints(child, box, &corner, 1);
  EXPECT_EQ(corner.x, 5);
  EXPECT_EQ(corner.y, 6);
  // box is now child's parent, so putting box into child would make a cycle; SetParent refuses and
  // returns null.
  EXPECT_EQ(SetParent(box, child), nullptr) << "a window cannot go into its own descendant";
}

TEST_F(WindowTree, DestroyingAWindowDestroysItsChildrenAfterIt) {
  const HWND child = windows.create(top, WS_CHILD, {0, 0, 10, 10});
  // Creation messages are dropped so that the four entries below are only the destruction.
  windows.clear();
  ASSERT_TRUE(DestroyWindow(top));
  EXPECT_FALSE(IsWindow(child));
  // Expected order: the parent's WM_DESTROY comes before its child's, and the child's WM_NCDESTROY
  // comes before the parent's last message.
  const std::vector<Received> order = windows.received({WM_DESTROY, WM_NCDESTROY});
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0].window, top);
  EXPECT_EQ(order[0].message, UINT(WM_DESTROY));
  EXPECT_EQ(order[1].window, child);
  EXPECT_EQ(order[1].message, UINT(WM_DESTROY));
  EXPECT_EQ(order[2].window, child);
  EXPECT_EQ(order[2].message, UINT(WM_NCDESTROY));
  EXPECT_EQ(order[3].window, top);
}

// Calls on a handle that names no window fail with ERROR_INVALID_WINDOW_HANDLE.
TEST_F(WindowTree, CallsOnADestroyedWindowFail) {
  const HWND gone = windows.create(nullptr, WS_POPUP, {0, 0, 10, 10});
  DestroyWindow(gone);
  // Each entry wraps one call so that its success is a bool, letting one loop check them all and
  // name the one that fails.
  struct Call {
    const char* name;
    bool (*call)(HWND);
  } const calls[] = {
      {"ShowWindow", [](HWND w) { return ShowWindow(w, SW_SHOW) != FALSE; }},
      {"SetWindowPos",
       [](HWND w) { return SetWindowPos(w, nullptr, 0, 0, 1, 1, SWP_NOZORDER) != FALSE; }},
      {"SetWindowTextA", [](HWND w) { return SetWindowTextA(w, "x") != FALSE; }},
      {"GetWindowRect",
       [](HWND w) {
         RECT r;
         return GetWindowRect(w, &r) != FALSE;
       }},
      {"PostMessageA", [](HWND w) { return PostMessageA(w, WM_USER, 0, 0) != FALSE; }},
      {"GetWindowLongPtrA", [](HWND w) { return GetWindowLongPtrA(w, GWL_STYLE) != 0; }},
  };
  for (const Call& call : calls) {
    // Clearing the error first stops a code left by the previous call from satisfying the check.
    SetLastError(0);
    EXPECT_FALSE(call.call(gone)) << call.name;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE)) << call.name;
  }
  EXPECT_FALSE(IsWindow(gone));
  EXPECT_FALSE(DestroyWindow(gone));  // Wine's error code for it is ERROR_ACCESS_DENIED.
}

TEST_F(WindowTree, TextAndClassNameComeBackAsGiven) {
  EXPECT_EQ(textOf(top), "top");
  EXPECT_TRUE(SetWindowTextA(top, "\xC5\xE4\xD6\xC3"));  // GBK bytes pass unchanged.
  EXPECT_EQ(textOf(top), "\xC5\xE4\xD6\xC3");
  EXPECT_EQ(GetWindowTextLengthA(top), 4);
  char small[3] = {};
  // A buffer of 3 holds two bytes and the terminating null, so the result is 2 even though the
  // text is 4 bytes long.
  EXPECT_EQ(GetWindowTextA(top, small, sizeof(small)), 2) << "cut to the buffer";
  char name[64] = {};
  GetClassNameA(top, name, sizeof(name));
  EXPECT_STREQ(name, RecordingWindows::kClassName);
}

TEST_F(WindowTree, CreationStopsWhenTheWindowProcedureRefuses) {
  // Returning -1 from WM_CREATE makes creation fail; the test expects a null handle and one
  // WM_NCDESTROY for the refused window.
  windows.handle(WM_CREATE, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return -1; });
  SetLastError(0);
  const HWND refused = windows.create(nullptr, WS_POPUP, {0, 0, 10, 10});
  EXPECT_EQ(refused, nullptr);
  const std::vector<Received> seen = windows.received({WM_NCDESTROY});
  EXPECT_EQ(seen.size(), 1u) << "the refused window is destroyed";
}

TEST_F(WindowTree, AnUnknownClassIsRefused) {
  SetLastError(0);
  // CreateWindowExA is called directly because the helper always uses its own registered class.
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClassHere", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                            nullptr, nullptr),
            nullptr);
  // Wine answers ERROR_CLASS_DOES_NOT_EXIST.
  if (!runningOnWine()) {
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
  }
}

}  // namespace
