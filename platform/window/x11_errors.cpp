#include "platform/window/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace qz {
namespace {

XErrorHandler handlerBefore = nullptr;

int onX11Error(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return handlerBefore ? handlerBefore(display, error) : 0;
}

}  // namespace

void ignoreEventsSentToGoneWindows() {
  // Only an Xlib that SDL already has: the window never loads one of its own.
  void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
  auto setErrorHandler = reinterpret_cast<SetErrorHandler>(::dlsym(xlib, "XSetErrorHandler"));
  if (setErrorHandler != nullptr) {
    const XErrorHandler before = setErrorHandler(onX11Error);
    if (before != onX11Error) handlerBefore = before;
  }
  ::dlclose(xlib);
}

}  // namespace qz
