// Runs the program in a desktop window; with --snap-dir the final picture is
// also written there, as headless runs write it. F12 writes a square-pixel
// picture of the visible page into the current folder. SDL2 is loaded only
// here, when the window opens; without it, or without a screen, the run is one
// without a display.
#include <iostream>

#include "app/program.h"
#include "app/window_presentation.h"
#include "platform/files/printer_channel.h"
#include "platform/pictures/headless_presentation.h"
#include "platform/pictures/numbered_picture.h"
#include "platform/runtime/host_error.h"
#include "platform/text/shown_text.h"
#include "platform/window/sdl_window.h"

namespace qz {
namespace {

class WindowWithPictures : public Presentation {
 public:
  WindowWithPictures(SdlWindow& window, HeadlessPresentation& pictures) : window_(window), pictures_(pictures) {}
  void refresh(const EmulatedDisplay& display) override { window_.refresh(display); }
  void snapshot(const EmulatedDisplay& display) override { pictures_.snapshot(display); }
  void finish(const EmulatedDisplay& display) override {
    window_.finish(display);
    pictures_.finish(display);
  }
  void plotFileOpened(const std::string& name) override { window_.plotFileOpened(name); }
  void readoutChanged(const std::string& readout) override { window_.readoutChanged(readout); }
  void watchStatusChanged(const std::string& status) override { window_.watchStatusChanged(status); }

 private:
  SdlWindow& window_;
  HeadlessPresentation& pictures_;
};

// A picture that cannot be written is reported; the program goes on.
void writeWindowPicture(const EmulatedDisplay& display) {
  if (!display.mode()) return;
  try {
    const std::string written = writeNumberedPicture(display.visibleFrame(), "");
    std::cerr << "qzview: wrote " << escapedText(written) << "\n";
  } catch (const HostError& error) {
    std::cerr << "qzview: " << escapedText(error.what()) << "\n";
  }
}

}  // namespace

int runInWindow(const ProgramOptions& options, const ProgramEnvironment& environment) {
  EmulatedDisplay display(options.adapter);
  std::unique_ptr<SdlWindow> window;
  try {
    window = SdlWindow::open(display);
  } catch (const NoDisplay& noDisplay) {
    return runWithoutDisplay(options, environment, noDisplay.what());
  }
  DevicePrinterChannel printer(printerPath(options.printer));
  window->setPictureHandler([&display] { writeWindowPicture(display); });
  HeadlessPresentation pictures(options.snapDirectory, options.snapAspect);
  WindowWithPictures presentation(*window, pictures);
  Program program(display, *window, presentation, printer, environment);
  const int status = program.run();
  if (status != 0) std::cerr << "qzview: " << escapedText(program.endMessage()) << "\n";
  return status;
}

}  // namespace qz
