// X11 errors that concern a window already gone. SDL wakes its own wait for
// events by sending the window a message over a second connection to the X
// server; when the program ends and destroys the window before the server has
// read that message, the server answers BadWindow, and Xlib's default handler
// would print "X Error of failed request" and end the program with status 1 as
// SDL closes that connection: a clean Esc or close would report a failure.
#pragma once

namespace qz {

// Where SDL has brought Xlib in, has Xlib ignore BadWindow answers to sent
// events; every other error goes to the handler that was installed before (Xlib's
// own, which ends the program). Called before SDL's X11 driver starts, which
// keeps the handler it finds and puts it back before it closes its connections.
// Does nothing without Xlib.
void ignoreEventsSentToGoneWindows();

}  // namespace qz
