#pragma once

namespace platform {

// On X11, makes the errors about windows that no longer exist harmless. SDL wakes its own event
// wait by sending a message to one of its windows over a second connection; when that window
// (the message box) has just been closed, the X server answers with BadWindow, and Xlib's
// default handler would end the process. Every other error goes to the handler before.
void ignoreErrorsForClosedWindows();

}  // namespace platform
