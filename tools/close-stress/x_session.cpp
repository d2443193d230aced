/*
 * Drives an X server through one display connection. It finds a process's viewable windows by the
 * _NET_WM_PID property they carry, moves the focus, fakes key chords and left clicks through
 * XTest, sends WM_DELETE_WINDOW requests and finds a frame's close button from _NET_FRAME_EXTENTS.
 * The constructor must succeed before any other method is used: it opens the display, checks for
 * XTest, installs an error handler for the whole process and interns every atom the other methods
 * read. The methods that send input or change the focus end with XSync, so the server has handled
 * the requests before they return.
 */
#include "tools/close-stress/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sstream>
#include <stdexcept>

namespace {

// A window that vanishes between being listed and being asked about is no error here: the
// program under test closes its windows whenever it likes.
int ignoreErrors(Display*, XErrorEvent*) {
  // Returning 0 lets Xlib carry on after the error, instead of its default handler ending the
  // process.
  return 0;
}

// Splits on '+': "alt+F4" gives "alt" and "F4", and "Escape" gives just "Escape".
std::vector<std::string> splitChord(const std::string& chord) {
  std::vector<std::string> names;
  std::istringstream parts(chord);
  for (std::string name; std::getline(parts, name, '+');) names.push_back(name);
  return names;
}

// Only these three lower-case names are translated, to left-hand keysyms; any other name must
// already be a keysym name that X knows.
std::string keysymName(const std::string& name) {
  if (name == "alt") return "Alt_L";
  if (name == "ctrl") return "Control_L";
  if (name == "shift") return "Shift_L";
  return name;
}

}  // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    // A constructor that throws gets no destructor call, so the connection is closed here by hand.
    XCloseDisplay(display_);
    throw std::runtime_error("the X server has no XTest extension");
  }
  XSetErrorHandler(ignoreErrors);
  // With only_if_exists False, each atom is created if the server lacks it, so none of them is
  // None.
  pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
  protocolsAtom_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  deleteAtom_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  frameExtentsAtom_ = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
  supportingAtom_ = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
}

XSession::~XSession() {
  XCloseDisplay(display_);
}

pid_t XSession::pidOf(Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  // One 32-bit CARDINAL is asked for; Xlib hands format-32 data back as an array of long, which is
  // why it is read as unsigned long. A missing property, a wrong type or a count other than 1
  // leaves pid at 0.
  if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr && format == 32 && count == 1) {
    pid = pid_t(*reinterpret_cast<unsigned long*>(data));
  }
  // Data can be allocated even when the checks above fail, so it is freed whenever it is non-null.
  if (data != nullptr) XFree(data);
  return pid;
}

// Clients sit directly below the root, or one level down inside a window manager's frame.
void XSession::collect(Window parent, pid_t pid, int depth, std::vector<Window>& found) {
  Window root = 0, parentOfParent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // A parent that vanished meanwhile makes XQueryTree fail, and then nothing is added.
  if (!XQueryTree(display_, parent, &root, &parentOfParent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, children[i], &attributes) ||
        attributes.map_state != IsViewable) {
      continue;
    }
    // A match is not searched further, so a client's own subwindows are never listed beside it.
    if (pidOf(children[i]) == pid) {
      found.push_back(children[i]);
    } else if (depth > 0) {
      collect(children[i], pid, depth - 1, found);
    }
  }
  if (children != nullptr) XFree(children);
}

std::vector<Window> XSession::windowsOf(pid_t pid) {
  std::vector<Window> found;
  // With 2, the root's children are checked at depth 2, their children at 1 and theirs at 0, where
  // the descent stops.
  collect(DefaultRootWindow(display_), pid, 2, found);
  return found;
}

void XSession::focus(Window window) {
  // If the window goes away, the focus reverts to the pointer root.
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

bool XSession::hasFocus(Window window) {
  Window focused = None;
  int revert = 0;
  XGetInputFocus(display_, &focused, &revert);
  // Only an exact match counts: focus on a subwindow, None or PointerRoot gives false.
  return focused == window;
}

void XSession::key(const std::string& chord) {
  std::vector<KeyCode> codes;
  // Every name is resolved before any press, so an unknown key throws without leaving other keys
  // held down.
  for (const std::string& name : splitChord(chord)) {
    const KeySym symbol = XStringToKeysym(keysymName(name).c_str());
    if (symbol == NoSymbol) throw std::runtime_error("unknown key " + name);
    codes.push_back(XKeysymToKeycode(display_, symbol));
  }
  for (const KeyCode code : codes) XTestFakeKeyEvent(display_, code, True, CurrentTime);
  // Releasing in reverse keeps modifiers down until the main key is up: "alt+F4" releases F4, then
  // Alt_L.
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    XTestFakeKeyEvent(display_, *code, False, CurrentTime);
  }
  XSync(display_, False);
}

void XSession::click(int screenX, int screenY) {
  // Screen -1 moves the pointer on its current screen, and button 1 is the left button.
  XTestFakeMotionEvent(display_, -1, screenX, screenY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

bool XSession::origin(Window window, int& screenX, int& screenY) {
  Window child = 0;
  return XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &screenX,
                               &screenY, &child) != 0;
}

void XSession::askToClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocolsAtom_;
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(deleteAtom_);
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, the event goes to the client that created the window.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

bool XSession::closeButton(Window window, int& screenX, int& screenY) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long extents[4] = {0, 0, 0, 0};  // Left, right, top, bottom.
  if (XGetWindowProperty(display_, window, frameExtentsAtom_, 0, 4, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32 && count == 4) {
    for (int i = 0; i < 4; ++i) extents[i] = reinterpret_cast<long*>(data)[i];
  }
  if (data != nullptr) XFree(data);
  // A missing property leaves every extent at 0, so a window with no title bar gives false.
  if (extents[2] <= 0) return false;
  XWindowAttributes attributes;
  Window child = 0;
  int x = 0, y = 0;
  if (!XGetWindowAttributes(display_, window, &attributes) ||
      !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child)) {
    return false;
  }
  // The button is about as wide as the title bar is high, at its right end.
  const int titleHeight = int(extents[2]);
  // The client's origin lies below the title bar. A window at (100, 200), 500 wide, with a right
  // extent of 4 and a title 30 high gives (100+500+4-15-2, 200-15) = (587, 185).
  screenX = x + attributes.width + int(extents[1]) - titleHeight / 2 - 2;
  screenY = y - titleHeight / 2;
  return true;
}

bool XSession::windowManagerRunning() {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Only the root's property is read; the window it names is not checked.
  const bool found =
      XGetWindowProperty(display_, DefaultRootWindow(display_), supportingAtom_, 0, 1, False,
                         XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && count == 1;
  if (data != nullptr) XFree(data);
  return found;
}
