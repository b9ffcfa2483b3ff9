/* Times a program's window from outside, under an X server such as Xvfb: from
 * the program's start to its first picture (the first time the window shows
 * anything but black), and from a key sent to the window to the changed
 * picture; then reads the program's resident memory and threads from /proc and
 * ends it with Escape. Prints one line of numbers. Instead of a key,
 * pointer:X,Y moves the mouse pointer to (X, Y) in the window.
 * Usage: window_timing KEYSYM|pointer:X,Y COMMAND [ARGS...]   e.g. window_timing p qzview a.plt */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const double giveUpMs = 10000;

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

/* The window's pixels, read through shared memory: a read takes about a
 * millisecond, which bounds the precision of the times. */
static XImage* picture = NULL;
static XShmSegmentInfo segment;

static void dropPicture(Display* display) {
  XShmDetach(display, &segment);
  XDestroyImage(picture);
  shmdt(segment.shmaddr);
  picture = NULL;
}

static XImage* readPicture(Display* display, Window window, int width, int height) {
  if (picture != NULL && (picture->width != width || picture->height != height)) dropPicture(display);
  if (picture == NULL) {
    int screen = DefaultScreen(display);
    picture = XShmCreateImage(display, DefaultVisual(display, screen), (unsigned)DefaultDepth(display, screen), ZPixmap,
                              NULL, &segment, (unsigned)width, (unsigned)height);
    segment.shmid = shmget(IPC_PRIVATE, (size_t)picture->bytes_per_line * (size_t)height, IPC_CREAT | 0600);
    segment.shmaddr = picture->data = shmat(segment.shmid, NULL, 0);
    segment.readOnly = False;
    XShmAttach(display, &segment);
    shmctl(segment.shmid, IPC_RMID, NULL);
  }
  if (!XShmGetImage(display, window, picture, 0, 0, AllPlanes)) return NULL;
  return picture;
}

/* A hash of every pixel, and whether any is not black. */
static unsigned long long pictureHash(Display* display, Window window, int* nonBlack) {
  XWindowAttributes attributes;
  unsigned long long hash = 0;
  *nonBlack = 0;
  if (!XGetWindowAttributes(display, window, &attributes)) return 0;
  XImage* image = readPicture(display, window, attributes.width, attributes.height);
  if (image == NULL || image->bits_per_pixel != 32) return 0;
  for (int y = 0; y < image->height; ++y) {
    const unsigned int* row = (const unsigned int*)(image->data + (long)y * image->bytes_per_line);
    for (int x = 0; x < image->width; ++x) {
      unsigned int pixel = row[x] & 0xffffff;
      if (pixel) *nonBlack = 1;
      hash = hash * 31 + pixel;
    }
  }
  return hash;
}

/* A window replaced by the program (for another renderer) may vanish under a
 * request; such errors only mean "look again". */
static int xFailed = 0;
static int noteError(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  xFailed = 1;
  return 0;
}

/* The window mapped last, following the program's replacements of it. */
static Window latestWindow(Display* display, Window window) {
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) window = event.xmap.window;
  }
  return window;
}

static void sendKey(Display* display, Window window, KeySym keysym) {
  XKeyEvent event;
  memset(&event, 0, sizeof event);
  event.display = display;
  event.window = window;
  event.root = DefaultRootWindow(display);
  event.time = CurrentTime;
  event.same_screen = True;
  event.keycode = XKeysymToKeycode(display, keysym);
  event.type = KeyPress;
  XSendEvent(display, window, True, KeyPressMask, (XEvent*)&event);
  event.type = KeyRelease;
  XSendEvent(display, window, True, KeyReleaseMask, (XEvent*)&event);
  XFlush(display);
}

/* Moves the pointer as the mouse would: the server sends the window the
 * crossing and motion events of a real move. */
static void movePointer(Display* display, Window window, int x, int y) {
  XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
  XFlush(display);
}

static long statusField(pid_t pid, const char* field) {
  char path[64];
  char line[256];
  long value = -1;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* file = fopen(path, "r");
  if (file == NULL) return -1;
  while (fgets(line, sizeof line, file)) {
    if (strncmp(line, field, strlen(field)) == 0) value = strtol(line + strlen(field), NULL, 10);
  }
  fclose(file);
  return value;
}

/* Waits for the first picture that is not all black; returns its window. */
static Window firstPicture(Display* display, double start) {
  Window window = None;
  int nonBlack = 0;
  const struct timespec pause = {0, 100000};
  while (!nonBlack && nowMs() - start < giveUpMs) {
    window = latestWindow(display, window);
    if (window == None) {
      nanosleep(&pause, NULL);
      continue;
    }
    xFailed = 0;
    pictureHash(display, window, &nonBlack);
    if (xFailed) nonBlack = 0;
  }
  return window;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: window_timing KEYSYM|pointer:X,Y COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "window_timing: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(noteError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const double start = nowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  Window window = firstPicture(display, start);
  const double pictureMs = nowMs() - start;
  if (window == None) {
    fprintf(stderr, "window_timing: no window appeared\n");
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    return 1;
  }
  const struct timespec settle = {0, 300000000}; /* until the program waits for keys */
  nanosleep(&settle, NULL);
  int nonBlack = 0;
  const unsigned long long before = pictureHash(display, window, &nonBlack);
  const long residentKb = statusField(child, "VmRSS:");
  const long threads = statusField(child, "Threads:");
  int pointerX = 0, pointerY = 0;
  const int pointer = sscanf(argv[1], "pointer:%d,%d", &pointerX, &pointerY) == 2;
  const double keySent = nowMs();
  if (pointer) {
    movePointer(display, window, pointerX, pointerY);
  } else {
    sendKey(display, window, XStringToKeysym(argv[1]));
  }
  while (pictureHash(display, window, &nonBlack) == before && nowMs() - keySent < giveUpMs) {}
  const double keyMs = nowMs() - keySent;
  sendKey(display, window, XK_Escape);
  int status = 0;
  waitpid(child, &status, 0);
  printf("first_picture_ms %.1f key_to_picture_ms %.1f resident_kb %ld threads %ld exit %d\n", pictureMs, keyMs,
         residentKb, threads, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  if (picture != NULL) dropPicture(display);
  XCloseDisplay(display);
  return 0;
}
