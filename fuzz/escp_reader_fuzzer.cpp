// Fuzzes the ESC/P reader and the picture of its paper, as qzview-preview draws
// them. A finding is a crash, a sanitizer report, an allocation past libFuzzer's
// limit, any failure but EscpError, or a page that breaks its own bounds: a dot
// off the page, a picture smaller than its dots, ink where no dot was struck.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "printdump/escp_reader.h"
#include "printdump/printed_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> stream(data, data + size);
  qz::PrintedPage page;
  try {
    page = qz::readEscpPage(stream);
  } catch (const qz::EscpError&) {
    return 0;
  }
  std::uint64_t dots = 0;
  page.forEachDot([&dots](const qz::PrinterDot& dot) {
    if (!qz::PrintedPage::holds(dot.column, dot.row216)) std::abort();
    ++dots;
  });
  if (dots > page.strikes()) std::abort();
  const qz::RenderedFrame frame = qz::renderPage(page);
  if (frame.width < page.lastColumn() + 1 || frame.height < 1) std::abort();
  const auto width = static_cast<std::size_t>(frame.width);
  if (frame.pixels.size() != width * static_cast<std::size_t>(frame.height)) std::abort();
  std::size_t inked = 0;
  for (std::uint8_t pixel : frame.pixels) inked += pixel != 0;
  if ((dots == 0) != (inked == 0)) std::abort();
  return 0;
}
