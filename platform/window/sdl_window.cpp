#include "platform/window/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/runtime/host_error.h"
#include "platform/runtime/program_end.h"
#include "platform/window/compose_cache.h"
#include "platform/window/sdl_library.h"
#include "platform/window/video_driver_choice.h"
#include "platform/window/window_keys.h"
#include "platform/window/x11_errors.h"

namespace qz {
namespace {

constexpr int defaultWidth = 960;
constexpr int defaultHeight = 720;

// The largest 4:3 rectangle inside the window, centred.
std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

DisplayEnvironment displayEnvironment() {
  DisplayEnvironment environment{environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"), std::nullopt};
  if (const char* requested = std::getenv("SDL_VIDEODRIVER")) environment.requestedDrivers = requested;
  return environment;
}

// SDL's last error, kept to one line for the message that quotes it.
std::string lastError(const SdlFunctions& sdl) {
  std::string text = sdl.GetError();
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text.empty() ? "no reason given" : text;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

// Settings of the libraries under SDL that cost the window's start without
// giving it anything, each only where the user's environment is silent:
//   - no session bus: libdbus would try to start one (autolaunch), only for
//     SDL to keep the screen saver off; "disabled:" tells it there is none;
//   - no input method named: X11 would look for an input method server before
//     it falls back to its own, reading the Compose table a second time; the
//     window takes single printable characters, which its own (dead keys and
//     Compose sequences included) gives;
//   - a folder for the compiled Compose table, so that X11 parses it once and
//     not at every start.
void quietenDesktopServices() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (std::getenv("XMODIFIERS") == nullptr) ::setenv("XMODIFIERS", "@im=none", 0);
  offerComposeCache();
}

// Starts SDL's video with the first screen driver that works. SDL left to itself
// would settle on a driver that draws into memory when no screen answers.
void startVideo(const SdlFunctions& sdl) {
  // SDL would turn SIGINT and SIGTERM into a quit event, and the program would
  // end as if the window were closed (status 0); they end it as a signal.
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  quietenDesktopServices();
  // Before SDL's X11 driver starts: it keeps the handler it finds and puts it
  // back as it closes its connections, when the late answers arrive.
  ignoreEventsSentToGoneWindows();
  std::vector<std::string> available;
  for (int i = 0; i < sdl.GetNumVideoDrivers(); ++i) {
    if (const char* name = sdl.GetVideoDriver(i)) available.emplace_back(name);
  }
  const DisplayEnvironment environment = displayEnvironment();
  const VideoDriverChoice choice = chooseVideoDrivers(available, environment);
  std::vector<std::string> reasons = choice.notes;
  for (const std::string& driver : choice.drivers) {
    sdl.SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    // An X server now and then hangs up on a connection that arrives while
    // another client leaves (SDL then says "x11 not available"); the next
    // attempt finds it. A screen that is not there fails all three.
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (attempt > 0) sdl.Delay(10);
      if (sdl.InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    }
    std::string tried = driver;
    if (driver == "x11") tried += " at DISPLAY=" + environment.x11Display;
    if (driver == "wayland") tried += " at WAYLAND_DISPLAY=" + environment.waylandDisplay;
    reasons.push_back(tried + ": " + lastError(sdl));
  }
  if (reasons.empty()) reasons.emplace_back("this SDL2 has no driver that shows a window on a screen");
  throw NoDisplay(joined(reasons));
}

const SdlFunctions& sdlOrNoDisplay() {
  try {
    return loadSdl();
  } catch (const SdlUnavailable& error) {
    throw NoDisplay(error.what());
  }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const EmulatedDisplay& display) {
  const SdlFunctions& sdl = sdlOrNoDisplay();
  startVideo(sdl);
  std::unique_ptr<SdlWindow> window(new SdlWindow(sdl, display));
  // The picture is drawn by the processor into the window's own pixels. SDL
  // would otherwise present them through an OpenGL texture, which on a machine
  // without a GPU starts a software rasteriser with a thread per core and costs
  // about 100 MB for a 640 x 350 picture.
  sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window->window_ = sdl.CreateWindow("QZVIEW", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth,
                                     defaultHeight, SDL_WINDOW_RESIZABLE);
  if (window->window_ == nullptr) throw NoDisplay("cannot open a window: " + lastError(sdl));
  sdl.StartTextInput();
  return window;
}

SdlWindow::SdlWindow(const SdlFunctions& sdl, const EmulatedDisplay& display) : sdl_(sdl), display_(display) {}

SdlWindow::~SdlWindow() {
  if (picture_) sdl_.FreeSurface(picture_);
  if (window_) sdl_.DestroyWindow(window_);
  sdl_.Quit();
}

void SdlWindow::plotFileOpened(const std::string& name) {
  plotName_ = name;
  showTitle();
}

void SdlWindow::readoutChanged(const std::string& readout) {
  readout_ = readout;
  showTitle();
}

void SdlWindow::watchStatusChanged(const std::string& status) {
  watchStatus_ = status;
  showTitle();
}

void SdlWindow::showTitle() {
  std::string title = "QZVIEW";
  if (!plotName_.empty()) title += " - " + plotName_;
  if (!watchStatus_.empty()) title += " - " + watchStatus_;
  if (!readout_.empty()) title += " - " + readout_;
  sdl_.SetWindowTitle(window_, title.c_str());
}

// A pixel of the window as a pixel of the visible page; off the picture is
// off the page.
void SdlWindow::pointerAt(PointerEvent::Kind kind, int windowX, int windowY) {
  PointerEvent event{kind, 0, 0};
  const int x = windowX - shownArea_.x;
  const int y = windowY - shownArea_.y;
  if (shownArea_.width <= 0 || shownArea_.height <= 0 || x < 0 || y < 0 || x >= shownArea_.width ||
      y >= shownArea_.height) {
    event.kind = PointerEvent::Kind::Leave;
  } else {
    event.x = x * display_.width() / shownArea_.width;
    event.y = y * display_.height() / shownArea_.height;
  }
  // Only the newest place of the pointer counts: the cursor follows it without
  // drawing every place it passed.
  if (!pointers_.empty() && pointers_.back().kind != PointerEvent::Kind::Click &&
      event.kind != PointerEvent::Kind::Click) {
    pointers_.back() = event;
  } else {
    pointers_.push_back(event);
  }
}

std::optional<PointerEvent> SdlWindow::pollPointer() {
  if (pointers_.empty()) return std::nullopt;
  const PointerEvent event = pointers_.front();
  pointers_.pop_front();
  return event;
}

void SdlWindow::refresh(const EmulatedDisplay&) { present(false); }

void SdlWindow::finish(const EmulatedDisplay&) { present(false); }

SDL_Surface& SdlWindow::pictureOfSize(int width, int height) {
  if (picture_ != nullptr && picture_->w == width && picture_->h == height) return *picture_;
  if (picture_) sdl_.FreeSurface(picture_);
  picture_ = sdl_.CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (picture_ == nullptr) throw HostError("the window broke: " + lastError(sdl_));
  return *picture_;
}

// The text cursor of a waiting prompt: the two bottom rows of its cell.
std::optional<CursorMark> SdlWindow::cursorMark(const FrameView& page) const {
  if (display_.cursorColumn() > textColumns) return std::nullopt;
  const DisplayModeShape& shape = shapeOf(*display_.mode());
  const int bottom = std::min(display_.cursorRow() * shape.cellHeight, page.height) - 1;
  const std::size_t colours = std::max<std::size_t>(std::min(page.paletteSize, page.palette.size()), 1);
  const Rgb& ink = page.palette[static_cast<std::size_t>(display_.foreground()) % colours];
  return CursorMark{(display_.cursorColumn() - 1) * shape.cellWidth, shape.cellWidth, bottom - 1, bottom,
                    windowPixel(ink)};
}

void SdlWindow::present(bool showCursor) {
  if (!display_.mode()) return;
  const bool changed = presentedChanges_ != display_.changeCount() || presentedCursor_ != showCursor;
  if (!exposed_ && !changed) return;
  exposed_ = false;
  SDL_Surface* screen = sdl_.GetWindowSurface(window_);
  if (screen == nullptr) throw HostError("the window broke: " + lastError(sdl_));
  // Uncovering the window needs only the pixels it already holds sent again;
  // a new surface (after a resize) or a changed screen needs them drawn.
  if (changed || resized_ || screen != presentedSurface_ || screen->w != presentedWidth_ ||
      screen->h != presentedHeight_) {
    resized_ = false;
    draw(*screen, showCursor);
    presentedChanges_ = display_.changeCount();
    presentedCursor_ = showCursor;
    presentedSurface_ = screen;
    presentedWidth_ = screen->w;
    presentedHeight_ = screen->h;
  }
  if (sdl_.UpdateWindowSurface(window_) != 0) throw HostError("the window broke: " + lastError(sdl_));
}

void SdlWindow::draw(SDL_Surface& screen, bool showCursor) {
  const FrameView page = display_.visibleView();
  const std::optional<CursorMark> cursor = showCursor ? cursorMark(page) : std::nullopt;
  shownArea_ = pictureRectIn(screen.w, screen.h);
  if (screen.format->format == SDL_PIXELFORMAT_XRGB8888 && screen.pixels != nullptr && !SDL_MUSTLOCK(&screen)) {
    scaler_.draw(page, cursor, static_cast<std::uint32_t*>(screen.pixels), screen.w, screen.h, screen.pitch,
                 shownArea_);
    return;
  }
  // Other pixel formats: the page at its own size, scaled and converted by SDL.
  SDL_Surface& picture = pictureOfSize(page.width, page.height);
  scaler_.draw(page, cursor, static_cast<std::uint32_t*>(picture.pixels), picture.w, picture.h, picture.pitch,
               WindowRect{0, 0, picture.w, picture.h});
  SDL_Rect target{shownArea_.x, shownArea_.y, shownArea_.width, shownArea_.height};
  if (sdl_.FillRect(&screen, nullptr, 0) != 0 || sdl_.UpperBlitScaled(&picture, nullptr, &screen, &target) != 0) {
    throw HostError("the window broke: " + lastError(sdl_));
  }
}

void SdlWindow::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      keys_.push_back(std::string(1, keys::escape));
      break;
    case SDL_WINDOWEVENT:
      exposed_ = true;
      // A new size gives the window new pixels, which may sit where the old
      // ones were: they are drawn anew.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
        resized_ = true;
      }
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointers_.push_back({PointerEvent::Kind::Leave, 0, 0});
      break;
    case SDL_MOUSEMOTION:
      // Showing the window, SDL reports a place of the pointer that it did
      // not move to; only a move counts.
      if (event.motion.xrel != 0 || event.motion.yrel != 0) {
        pointerAt(PointerEvent::Kind::Move, event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pointerAt(PointerEvent::Kind::Click, event.button.x, event.button.y);
      break;
    case SDL_TEXTINPUT: {
      const char c = event.text.text[0];
      if (c >= 32 && c <= 126 && event.text.text[1] == '\0') keys_.push_back(std::string(1, c));
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode code = event.key.keysym.sym;
      const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
      if ((code == SDLK_PRINTSCREEN || code == SDLK_PAUSE) && shift) {
        firePrintTrap();
      } else if (code == SDLK_F12 && pictureHandler_) {
        pictureHandler_();
      } else if (auto key = emulatedKeyOf(code, event.key.keysym.mod)) {
        keys_.push_back(std::move(*key));
      }
      break;
    }
    default: break;
  }
}

std::string SdlWindow::pollKey() {
  present(false);
  SDL_Event event;
  while (keys_.empty() && sdl_.PollEvent(&event)) handle(event);
  if (keys_.empty()) return {};
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

void SdlWindow::waitForInput() {
  present(false);
  SDL_Event event;
  if (keys_.empty() && pointers_.empty() && sdl_.WaitEvent(&event)) handle(event);
}

// SDL queues events from any thread: an event of the program's own ends the
// wait, and handle() passes it over.
void SdlWindow::wakeWaiting() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  sdl_.PushEvent(&event);
}

OrNoMoreKeys<std::string> SdlWindow::waitKey() {
  for (;;) {
    if (closed_) return NoMoreKeys{EndReason::WindowClosed};
    // A prompt takes keys only; what the mouse did meanwhile is dropped.
    pointers_.clear();
    if (!keys_.empty()) {
      std::string key = keys_.front();
      keys_.pop_front();
      return key;
    }
    present(true);
    SDL_Event event;
    if (sdl_.WaitEvent(&event)) handle(event);
    if (closed_) return NoMoreKeys{EndReason::WindowClosed};
  }
}

}  // namespace qz
