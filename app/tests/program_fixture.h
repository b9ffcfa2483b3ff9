// Runs the whole program headless on a key script, in a scratch directory that
// holds the plot files a test writes, and keeps what the screen showed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "emulated_display.h"
#include "presentation.h"
#include "printer_channel.h"
#include "program.h"
#include "scratch_directory.h"
#include "script_keyboard.h"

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
  std::vector<std::string> snapTexts;
  std::vector<RenderedFrame> snapFrames;
  std::string finalText;
  RenderedFrame finalFrame;
  int finishes = 0;
};

// A plot file: title, ground, frequency, elevation of the azimuth cut, then the
// sections; gains in hundredths below the reference.
std::string plotFileText(const std::string& title, const std::string& ground, int azimuthGain, int azimuthCount,
                         int elevationGain = 0, int elevationCount = 0,
                         const std::function<int(int)>& field = [](int) { return 300; });

class ProgramRun {
 public:
  ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  void writeFile(const std::string& name, const std::string& text);
  // Runs the program to its end; returns the exit code.
  int run(const std::string& script, const std::string& commandLine = "", Adapter adapter = Adapter::Ega,
          const std::string& db = "", const std::string& pltlib = "");

  const ProgramState& state() const { return program_->state(); }
  std::string finalRow(int row) const;
  std::string snapRow(std::size_t snap, int row) const;
  testing::ScratchDirectory scratch;
  const std::filesystem::path directory = scratch.path();
  RecordingPrinter printer;
  RecordingPresentation presentation;

 private:
  std::unique_ptr<EmulatedDisplay> display_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<ScriptKeyboard> keyboard_;
};

}  // namespace qz
