/* Measures how long a command takes to change what the X11 screen shows: keeps a
 * few rows of the root window, starts the command, then reads those rows again in
 * a tight loop (XGetImage) until they differ, and goes on until they have stayed
 * unchanged for a settling time, so that a picture drawn in steps counts when it
 * is complete. Prints the times from the start of the command to the first and
 * to the last change, the command's process id, and its run time if it ended
 * (else -1), and the moment it was started on the monotonic clock; the command is
 * left running.
 * Usage: wait_x11_change [--settle MS] [--timeout MS] [--rows N] -- COMMAND [ARG...] */
#define _POSIX_C_SOURCE 200809L /* clock_gettime, kill and posix_spawn under strict C */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

enum { maxRows = 64 };

typedef struct {
  double settleMs;
  double timeoutMs;
  int rows;
  char** command;
} Settings;

/* The sampled rows of the screen, one after the other, as last seen. */
typedef struct {
  Display* display;
  Window root;
  int width;
  int y[maxRows];
  int rows;
  size_t rowBytes;
  char* pixels;
} Sampler;

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static int parseSettings(int argc, char** argv, Settings* settings) {
  settings->settleMs = 300;
  settings->timeoutMs = 10000;
  settings->rows = 9;
  settings->command = NULL;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--") == 0 && i + 1 < argc) {
      settings->command = argv + i + 1;
      break;
    }
    if (i + 1 >= argc) return 0;
    if (strcmp(argv[i], "--settle") == 0) {
      settings->settleMs = atof(argv[++i]);
    } else if (strcmp(argv[i], "--timeout") == 0) {
      settings->timeoutMs = atof(argv[++i]);
    } else if (strcmp(argv[i], "--rows") == 0) {
      settings->rows = atoi(argv[++i]);
    } else {
      return 0;
    }
  }
  return settings->command != NULL && settings->rows >= 1 && settings->rows <= maxRows;
}

/* Reads every sampled row into pixels; 0 when the server refused one. */
static int readRows(Sampler* sampler, char* pixels) {
  for (int i = 0; i < sampler->rows; ++i) {
    XImage* image =
        XGetImage(sampler->display, sampler->root, 0, sampler->y[i], (unsigned)sampler->width, 1, AllPlanes, ZPixmap);
    if (image == NULL) return 0;
    memcpy(pixels + (size_t)i * sampler->rowBytes, image->data, sampler->rowBytes);
    XDestroyImage(image);
  }
  return 1;
}

/* Rows spread evenly over the screen, keeping clear of its edges. */
static int openSampler(Sampler* sampler, int rows) {
  sampler->display = XOpenDisplay(NULL);
  if (sampler->display == NULL) return 0;
  const int screen = DefaultScreen(sampler->display);
  sampler->root = RootWindow(sampler->display, screen);
  sampler->width = DisplayWidth(sampler->display, screen);
  const int height = DisplayHeight(sampler->display, screen);
  sampler->rows = rows;
  for (int i = 0; i < rows; ++i) sampler->y[i] = (i + 1) * height / (rows + 1);
  XImage* probe = XGetImage(sampler->display, sampler->root, 0, 0, (unsigned)sampler->width, 1, AllPlanes, ZPixmap);
  if (probe == NULL) return 0;
  sampler->rowBytes = (size_t)probe->bytes_per_line;
  XDestroyImage(probe);
  sampler->pixels = malloc(sampler->rowBytes * (size_t)rows);
  return sampler->pixels != NULL && readRows(sampler, sampler->pixels);
}

static pid_t startCommand(char** command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  /* The command's output must not hold the pipe of whoever reads ours. */
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, command[0], &actions, NULL, command, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

/* Polls until the rows have changed and then stayed still for the settling time;
 * 1 when they did, else 0 after ending the command. */
static int watch(Sampler* sampler, const Settings* settings, pid_t pid, double start) {
  const size_t size = sampler->rowBytes * (size_t)sampler->rows;
  char* previous = sampler->pixels;
  char* current = malloc(size);
  double firstChange = -1, lastChange = -1, exited = -1;
  int settled = 0;
  while (current != NULL && readRows(sampler, current)) {
    const double now = nowMs();
    if (memcmp(current, previous, size) != 0) {
      if (firstChange < 0) firstChange = now - start;
      lastChange = now - start;
      memcpy(previous, current, size);
    }
    if (exited < 0 && waitpid(pid, NULL, WNOHANG) == pid) exited = now - start;
    if (firstChange >= 0 && now - start - lastChange >= settings->settleMs) {
      settled = 1;
      break;
    }
    if (now - start > settings->timeoutMs) {
      fprintf(stderr, "wait_x11_change: the screen did not settle within %.0f ms\n", settings->timeoutMs);
      break;
    }
  }
  free(current);
  if (!settled && current == NULL) fprintf(stderr, "wait_x11_change: out of memory\n");
  if (!settled) {
    kill(pid, SIGTERM);
    return 0;
  }
  printf("first_ms=%.3f last_ms=%.3f pid=%d exited_ms=%.3f started_at_ms=%.3f\n", firstChange, lastChange, (int)pid,
         exited, start);
  return 1;
}

int main(int argc, char** argv) {
  Settings settings;
  if (!parseSettings(argc, argv, &settings)) {
    fprintf(stderr, "usage: wait_x11_change [--settle MS] [--timeout MS] [--rows N] -- COMMAND [ARG...]\n");
    return 2;
  }
  Sampler sampler;
  if (!openSampler(&sampler, settings.rows)) {
    fprintf(stderr, "wait_x11_change: cannot read the screen of the display\n");
    return 1;
  }
  const double start = nowMs();
  const pid_t pid = startCommand(settings.command);
  if (pid < 0) {
    fprintf(stderr, "wait_x11_change: cannot start %s\n", settings.command[0]);
    return 1;
  }
  const int settled = watch(&sampler, &settings, pid, start);
  free(sampler.pixels);
  XCloseDisplay(sampler.display);
  return settled ? 0 : 1;
}
