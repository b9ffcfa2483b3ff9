// qzview-preview IN.prn OUT.png: draws the dots of a printer stream of the kind
// qzview's screen print sends, for users without a dot-matrix printer.
#include <fstream>
#include <iostream>
#include <iterator>

#include "escp_reader.h"
#include "png_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qzview-preview IN.prn OUT.png\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "qzview-preview: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::vector<std::uint8_t> stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    const qz::PrintedPage page = qz::readEscpPage(stream);
    if (page.strikes() == 0) {
      std::cerr << "qzview-preview: " << argv[1] << " prints no dots\n";
      return 1;
    }
    qz::writePalettePng(argv[2], qz::renderPage(page));
  } catch (const std::exception& error) {
    std::cerr << "qzview-preview: " << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
