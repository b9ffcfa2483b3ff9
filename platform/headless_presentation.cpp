#include "headless_presentation.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "png_writer.h"

namespace qz {

HeadlessPresentation::HeadlessPresentation(std::optional<std::string> snapDirectory)
    : snapDirectory_(std::move(snapDirectory)) {
  if (snapDirectory_) {
    std::error_code ignored;
    std::filesystem::create_directories(*snapDirectory_, ignored);
  }
}

void HeadlessPresentation::snapshot(const EmulatedDisplay& display) {
  ++snapCount_;
  char name[32];
  std::snprintf(name, sizeof name, "snap-%02d", snapCount_);
  write(display, name);
}

void HeadlessPresentation::finish(const EmulatedDisplay& display) {
  if (finished_) return;
  finished_ = true;
  write(display, "final");
}

void HeadlessPresentation::write(const EmulatedDisplay& display, const std::string& baseName) const {
  if (!snapDirectory_ || display.mode() < 0) return;
  const std::string base = *snapDirectory_ + "/" + baseName;
  writePalettePng(base + ".png", display.visibleFrame());
  std::ofstream text(base + ".txt", std::ios::binary);
  text << textDump(display);
  if (!text) throw std::runtime_error("cannot write " + base + ".txt");
}

std::string textDump(const EmulatedDisplay& display) {
  std::string dump;
  const TextCells& cells = display.textOf(display.visiblePage());
  for (int row = 1; row <= textRows; ++row) {
    dump += cells.rowText(row);
    dump += '\n';
  }
  return dump;
}

}  // namespace qz
