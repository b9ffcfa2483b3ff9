// The window presentation: the visible page of the emulated display in a
// resizable desktop window, scaled to a 4:3 picture (so circles look round) with
// nearest-neighbour pixels and the aspect kept, and the real keyboard as the
// emulated machine's. The only part of the program that knows SDL.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/presentation.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace qz {

class SdlWindow : public Presentation, public Keyboard {
 public:
  // Opens the window; nothing when no display can be reached.
  static std::unique_ptr<SdlWindow> open(const EmulatedDisplay& display);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Presentation
  void refresh(const EmulatedDisplay& display) override;
  void snapshot(const EmulatedDisplay&) override {}
  void finish(const EmulatedDisplay& display) override;
  void plotFileOpened(const std::string& name) override;

  // Keyboard
  std::string pollKey() override;
  std::string waitKey() override;
  bool exhausted() const override { return false; }
  void waitForInput() override;

  // Called when F12 asks for a picture of the window; F12 is no key of the program.
  void setPictureHandler(std::function<void()> handler) { pictureHandler_ = std::move(handler); }

 private:
  explicit SdlWindow(const EmulatedDisplay& display);
  void handle(const SDL_Event& event);
  void present(bool showCursor);

  const EmulatedDisplay& display_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::uint64_t presentedChanges_ = ~std::uint64_t{0};
  bool presentedCursor_ = false;
  bool exposed_ = true;
  bool closed_ = false;
  std::deque<std::string> keys_;
  std::function<void()> pictureHandler_;
};

}  // namespace qz
