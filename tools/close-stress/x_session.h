#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

// One X connection kept for a whole run, through which a program's windows are found and the
// user's keys, clicks and window-manager requests are made.
class XSession {
 public:
  // Throws std::runtime_error when the display cannot be opened or lacks XTest.
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // The viewable windows that name `pid` as their process, top-level clients only.
  std::vector<Window> windowsOf(pid_t pid);
  // Gives the keyboard focus to a window, as a window manager does when it is clicked.
  void focus(Window window);
  bool hasFocus(Window window);
  // Presses the keys of `chord` ("Escape", "alt+F4") together and releases them in reverse.
  void key(const std::string& chord);
  void click(int screenX, int screenY);
  // Where a window's top left corner lies on the screen.
  bool origin(Window window, int& screenX, int& screenY);
  // Asks a window to close the way a window manager does: WM_PROTOCOLS / WM_DELETE_WINDOW.
  void askToClose(Window window);
  // Where the window's close button lies under a window manager that decorates it: the right
  // end of the title bar, from _NET_FRAME_EXTENTS. False when the window has no frame.
  bool closeButton(Window window, int& screenX, int& screenY);
  // True when some window manager announces itself on the root window.
  bool windowManagerRunning();

 private:
  pid_t pidOf(Window window);
  void collect(Window parent, pid_t pid, int depth, std::vector<Window>& found);

  Display* display_;
  Atom pidAtom_;
  Atom protocolsAtom_;
  Atom deleteAtom_;
  Atom frameExtentsAtom_;
  Atom supportingAtom_;
};
