#include "platform/window/sdl_window.h"

#include <SDL.h>

#include <vector>

#include "platform/machine/qz_error.h"

namespace qz {
namespace {

constexpr int defaultWidth = 960;
constexpr int defaultHeight = 720;

// The largest 4:3 rectangle inside the window, centred.
SDL_Rect pictureRect(int width, int height) {
  int w = width;
  int h = width * 3 / 4;
  if (h > height) {
    h = height;
    w = height * 4 / 3;
  }
  return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

std::string functionKey(SDL_Keycode code, bool shift) {
  const int number = static_cast<int>(code - SDLK_F1) + 1;
  return keys::extended((shift ? 83 : 58) + number);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const EmulatedDisplay& display) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  std::unique_ptr<SdlWindow> window(new SdlWindow(display));
  window->window_ = SDL_CreateWindow("QZVIEW", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth,
                                     defaultHeight, SDL_WINDOW_RESIZABLE);
  if (window->window_ == nullptr) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
  if (window->renderer_ == nullptr) return nullptr;
  SDL_StartTextInput();
  return window;
}

SdlWindow::SdlWindow(const EmulatedDisplay& display) : display_(display) {}

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::plotFileOpened(const std::string& name) {
  SDL_SetWindowTitle(window_, ("QZVIEW - " + name).c_str());
}

void SdlWindow::refresh(const EmulatedDisplay&) { present(false); }

void SdlWindow::finish(const EmulatedDisplay&) { present(false); }

void SdlWindow::present(bool showCursor) {
  if (!display_.mode()) return;
  if (!exposed_ && presentedChanges_ == display_.changeCount() && presentedCursor_ == showCursor) return;
  exposed_ = false;
  presentedChanges_ = display_.changeCount();
  presentedCursor_ = showCursor;
  const RenderedFrame frame = display_.visibleFrame();
  if (texture_ == nullptr || textureWidth_ != frame.width || textureHeight_ != frame.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                 frame.height);
    textureWidth_ = frame.width;
    textureHeight_ = frame.height;
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(frame.width * frame.height * 3));
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const Rgb& colour = frame.palette[frame.pixels[i] < frame.palette.size() ? frame.pixels[i] : 0];
    rgb[3 * i] = colour.red;
    rgb[3 * i + 1] = colour.green;
    rgb[3 * i + 2] = colour.blue;
  }
  if (showCursor && display_.cursorColumn() <= textColumns) {
    // The text cursor of a waiting prompt: the two bottom rows of its cell.
    const DisplayModeShape& shape = shapeOf(*display_.mode());
    const int cellWidth = shape.cellWidth;
    const int cellHeight = shape.cellHeight;
    const int left = (display_.cursorColumn() - 1) * cellWidth;
    const int bottom = std::min(display_.cursorRow() * cellHeight, frame.height) - 1;
    const Rgb& ink = frame.palette[static_cast<std::size_t>(display_.foreground()) % frame.palette.size()];
    for (int y = bottom - 1; y <= bottom; ++y) {
      for (int x = left; x < left + cellWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * frame.width + x);
        rgb[3 * i] = ink.red;
        rgb[3 * i + 1] = ink.green;
        rgb[3 * i + 2] = ink.blue;
      }
    }
  }
  SDL_UpdateTexture(texture_, nullptr, rgb.data(), frame.width * 3);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect target = pictureRect(width, height);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      keys_.push_back(std::string(1, keys::escape));
      break;
    case SDL_WINDOWEVENT:
      exposed_ = true;
      break;
    case SDL_TEXTINPUT: {
      const char c = event.text.text[0];
      if (c >= 32 && c <= 126 && event.text.text[1] == '\0') keys_.push_back(std::string(1, c));
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode code = event.key.keysym.sym;
      const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
      if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        keys_.push_back(std::string(1, keys::enter));
      } else if (code == SDLK_ESCAPE) {
        keys_.push_back(std::string(1, keys::escape));
      } else if (code == SDLK_BACKSPACE) {
        keys_.push_back(std::string(1, keys::backspace));
      } else if (code == SDLK_TAB) {
        keys_.push_back(std::string(1, keys::tab));
      } else if (code >= SDLK_F1 && code <= SDLK_F10) {
        keys_.push_back(functionKey(code, shift));
      } else if (code == SDLK_UP) {
        keys_.push_back(keys::extended(72));
      } else if (code == SDLK_DOWN) {
        keys_.push_back(keys::extended(80));
      } else if (code == SDLK_LEFT) {
        keys_.push_back(keys::extended(75));
      } else if (code == SDLK_RIGHT) {
        keys_.push_back(keys::extended(77));
      } else if ((code == SDLK_PRINTSCREEN || code == SDLK_PAUSE) && shift) {
        firePrintTrap();
      } else if (code == SDLK_F12 && pictureHandler_) {
        pictureHandler_();
      }
      break;
    }
    default:
      break;
  }
}

std::string SdlWindow::pollKey() {
  present(false);
  SDL_Event event;
  while (keys_.empty() && SDL_PollEvent(&event)) handle(event);
  if (keys_.empty()) return {};
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

void SdlWindow::waitForInput() {
  present(false);
  SDL_Event event;
  if (keys_.empty() && SDL_WaitEvent(&event)) handle(event);
}

std::string SdlWindow::waitKey() {
  for (;;) {
    if (closed_) throw ProgramEnd{EndReason::WindowClosed};
    if (!keys_.empty()) {
      std::string key = keys_.front();
      keys_.pop_front();
      return key;
    }
    present(true);
    SDL_Event event;
    if (SDL_WaitEvent(&event)) handle(event);
    if (closed_) throw ProgramEnd{EndReason::WindowClosed};
  }
}

}  // namespace qz
