/* Sends one key press and release through the XTest extension, as a keyboard
 * would, to the window given (which takes the input focus first), and prints
 * the moment just after XFlush handed them to the X server, on the clock that
 * wait_x11_change prints its start on: a key's time to the picture is then
 * counted from the key itself, without this program's own start.
 * Usage: send_x11_key WINDOW KEYSYM   (prints sent_at_ms=... on standard error,
 * which wait_x11_change leaves to its caller) */
#define _POSIX_C_SOURCE 200809L /* clock_gettime under strict C */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: send_x11_key WINDOW KEYSYM\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "send_x11_key: cannot open the display\n");
    return 1;
  }
  int event, error, major, minor;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    fprintf(stderr, "send_x11_key: the X server has no XTest extension\n");
    return 1;
  }
  const Window window = (Window)strtoul(argv[1], NULL, 0);
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(argv[2]));
  if (code == 0) {
    fprintf(stderr, "send_x11_key: no key gives %s\n", argv[2]);
    return 1;
  }
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  fprintf(stderr, "sent_at_ms=%.3f\n", (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6);
  XCloseDisplay(display);
  return 0;
}
