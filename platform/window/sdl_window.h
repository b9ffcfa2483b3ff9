// The window presentation: the visible page of the emulated display in a
// resizable desktop window, scaled to a 4:3 picture (so circles look round) with
// nearest-neighbour pixels and the aspect kept, and the real keyboard (and the
// mouse over the picture) as the emulated machine's. The only part of the
// program that knows SDL.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/presentation.h"
#include "platform/window/page_scaling.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace qz {

struct SdlFunctions;

// No window can be opened: SDL2 is missing, or no screen can be reached. The
// text says why, in one line.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlWindow : public Presentation, public Keyboard {
 public:
  // Loads SDL2 and opens the window; throws NoDisplay when it cannot.
  static std::unique_ptr<SdlWindow> open(const EmulatedDisplay& display);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Presentation
  void refresh(const EmulatedDisplay& display) override;
  void snapshot(const EmulatedDisplay&) override {}
  void finish(const EmulatedDisplay& display) override;
  void plotFileOpened(const std::string& name) override;
  // The title bar shows the file's name, what the watch of it says and the
  // cursor's readout.
  void readoutChanged(const std::string& readout) override;
  void watchStatusChanged(const std::string& status) override;

  // Keyboard
  std::string pollKey() override;
  OrNoMoreKeys<std::string> waitKey() override;
  bool exhausted() const override { return false; }
  void waitForInput() override;
  void wakeWaiting() override;
  std::optional<PointerEvent> pollPointer() override;

  // Called when F12 asks for a picture of the window; F12 is no key of the program.
  void setPictureHandler(std::function<void()> handler) { pictureHandler_ = std::move(handler); }

 private:
  SdlWindow(const SdlFunctions& sdl, const EmulatedDisplay& display);
  void handle(const SDL_Event& event);
  void present(bool showCursor);
  void draw(SDL_Surface& screen, bool showCursor);
  SDL_Surface& pictureOfSize(int width, int height);
  std::optional<CursorMark> cursorMark(const FrameView& page) const;
  void pointerAt(PointerEvent::Kind kind, int windowX, int windowY);
  void showTitle();

  const SdlFunctions& sdl_;
  const EmulatedDisplay& display_;
  SDL_Window* window_ = nullptr;
  PageScaler scaler_;
  // The visible page in colours, one pixel per screen pixel, for SDL to scale:
  // only for windows whose pixels are not 32-bit 0x00RRGGBB.
  SDL_Surface* picture_ = nullptr;
  std::uint64_t presentedChanges_ = ~std::uint64_t{0};
  bool presentedCursor_ = false;
  bool exposed_ = true;
  bool resized_ = false;
  const SDL_Surface* presentedSurface_ = nullptr;  // the window's pixels last drawn, and their size
  int presentedWidth_ = 0, presentedHeight_ = 0;
  bool closed_ = false;
  std::deque<std::string> keys_;
  std::deque<PointerEvent> pointers_;
  WindowRect shownArea_{};  // where the page was last drawn in the window
  std::string plotName_;
  std::string readout_;
  std::string watchStatus_;
  std::function<void()> pictureHandler_;
};

}  // namespace qz
