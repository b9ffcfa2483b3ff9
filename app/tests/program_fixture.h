// Runs the whole program headless on a key script, in a scratch directory that
// holds the plot files a test writes, and keeps what the screen showed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/files/printer_channel.h"
#include "platform/machine/emulated_display.h"
#include "platform/machine/presentation.h"
#include "platform/machine/script_keyboard.h"
#include "testsupport/plot_file_builder.h"
#include "testsupport/scratch_directory.h"

namespace qz {

// A printer that keeps every stream, or fails with an errno value.
class RecordingPrinter : public PrinterChannel {
 public:
  void send(const std::vector<std::uint8_t>& bytes) override;
  std::vector<std::vector<std::uint8_t>> streams;
  int failWith = 0;
};

// Keeps the text and pixels of every picture the program asks for.
class RecordingPresentation : public Presentation {
 public:
  void refresh(const EmulatedDisplay&) override {}
  void snapshot(const EmulatedDisplay& display) override;
  void finish(const EmulatedDisplay& display) override;
  void readoutChanged(const std::string& readout) override { readouts.push_back(readout); }
  void watchStatusChanged(const std::string& status) override { watchStatuses.push_back(status); }
  std::vector<std::string> readouts;
  std::vector<std::string> watchStatuses;
  std::vector<std::string> snapTexts;
  std::vector<RenderedFrame> snapFrames;
  std::string finalText;
  RenderedFrame finalFrame;
  int finishes = 0;
};

using testing::plotFileText;

class ProgramRun {
 public:
  ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  void writeFile(const std::string& name, const std::string& text);
  // Runs the program to its end; returns the exit code.
  std::optional<double> lineImpedanceOhm;  // --z0
  bool watch = false;                      // --watch: the file named is followed

  int run(const std::string& script, const std::string& commandLine = "", Adapter adapter = Adapter::Ega,
          const std::string& db = "", const std::string& pltlib = "");

  // Runs the program on a keyboard of the test's own; snap() takes a picture.
  int runWith(std::unique_ptr<Keyboard> keyboard, const std::string& commandLine, Adapter adapter = Adapter::Ega);
  void snap() { presentation.snapshot(*display_); }

  const ProgramState& state() const { return program_->state(); }
  std::string endMessage() const { return program_->endMessage(); }
  std::string finalRow(int row) const;
  std::string snapRow(std::size_t snap, int row) const;
  testing::ScratchDirectory scratch;
  const std::filesystem::path directory = scratch.path();
  RecordingPrinter printer;
  RecordingPresentation presentation;

 private:
  std::unique_ptr<EmulatedDisplay> display_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<Keyboard> keyboard_;
};

// The colour number of one pixel of a picture, and how many pixels show a colour.
inline int pixelOf(const RenderedFrame& frame, int x, int y) {
  return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}
inline int pixelCountOfColour(const RenderedFrame& frame, int colour) {
  int count = 0;
  for (std::uint8_t p : frame.pixels) count += p == colour;
  return count;
}

}  // namespace qz
