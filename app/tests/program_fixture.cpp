#include "app/tests/program_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/files/errno_mapping.h"
#include "platform/machine/key_script.h"
#include "platform/machine/script_keyboard.h"
#include "platform/pictures/headless_presentation.h"
#include "platform/runtime/qz_error.h"

namespace qz {

void RecordingPrinter::send(const std::vector<std::uint8_t>& bytes) {
  if (failWith != 0) {
    throw QzError(printerErrorNumber(failWith), FailLocation::PrinterWrite, std::strerror(failWith), printerDeviceName);
  }
  streams.push_back(bytes);
}

void RecordingPresentation::snapshot(const EmulatedDisplay& display) {
  snapTexts.push_back(textDump(display));
  snapFrames.push_back(display.visibleFrame());
}

void RecordingPresentation::finish(const EmulatedDisplay& display) {
  if (finishes++ > 0) return;
  finalText = textDump(display);
  finalFrame = display.visibleFrame();
}

namespace {

std::string rowOf(const std::string& dump, int row) {
  std::istringstream in(dump);
  std::string line;
  for (int r = 1; r <= row && std::getline(in, line); ++r) {}
  return line;
}

}  // namespace

ProgramRun::ProgramRun() { scratch.enter(); }

void ProgramRun::writeFile(const std::string& name, const std::string& text) {
  std::ofstream(directory / name, std::ios::binary) << text;
}

int ProgramRun::run(const std::string& script, const std::string& commandLine, Adapter adapter, const std::string& db,
                    const std::string& pltlib) {
  display_ = std::make_unique<EmulatedDisplay>(adapter);
  auto keyboard = std::make_unique<ScriptKeyboard>(parseKeyScript(script));
  keyboard->setSnapHandler([this] { presentation.snapshot(*display_); });
  keyboard_ = std::move(keyboard);
  ProgramEnvironment environment{db, pltlib, commandLine};
  environment.lineImpedanceOhm = lineImpedanceOhm;
  environment.watch = watch;
  program_ = std::make_unique<Program>(*display_, *keyboard_, presentation, printer, std::move(environment));
  return program_->run();
}

int ProgramRun::runWith(std::unique_ptr<Keyboard> keyboard, const std::string& commandLine, Adapter adapter) {
  display_ = std::make_unique<EmulatedDisplay>(adapter);
  keyboard_ = std::move(keyboard);
  ProgramEnvironment environment{"", "", commandLine};
  environment.watch = watch;
  program_ = std::make_unique<Program>(*display_, *keyboard_, presentation, printer, std::move(environment));
  return program_->run();
}

std::string ProgramRun::finalRow(int row) const { return rowOf(presentation.finalText, row); }

std::string ProgramRun::snapRow(std::size_t snap, int row) const { return rowOf(presentation.snapTexts.at(snap), row); }

}  // namespace qz
