#pragma once

namespace platform {

// On X11, makes the errors about windows that no longer exist harmless. SDL wakes its own event
// wait by sending a message to one of its windows over a second connection, which nothing reads
// until SDL closes it; when that window has been destroyed meanwhile, the answer is BadWindow,
// and Xlib's default handler would end the process with status 1. Every other error goes to the
// handler before.
//
// Must be called before SDL opens its X connections: SDL keeps the handler it finds and puts it
// back before closing them, so a handler installed later would be gone just when the last
// errors are read.
void ignoreErrorsForClosedWindows();

}  // namespace platform
