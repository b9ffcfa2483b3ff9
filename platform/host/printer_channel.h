// The printer: a raw byte channel. Each dump opens the destination for appending,
// writes the whole stream and closes it; failures become the printer's device
// errors, with the device name LPT1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qz {

inline constexpr const char* printerDeviceName = "LPT1";

class PrinterChannel {
 public:
  virtual ~PrinterChannel() = default;
  // Sends one complete stream; throws QzError on failure.
  virtual void send(const std::vector<std::uint8_t>& bytes) = 0;
};

// The printer destination named by a path: a file, or a device such as /dev/lp0.
class DevicePrinterChannel : public PrinterChannel {
 public:
  explicit DevicePrinterChannel(std::string path) : path_(std::move(path)) {}
  void send(const std::vector<std::uint8_t>& bytes) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The destination: --printer PATH, else QZVIEW_PRINTER, else qzview.prn.
std::string printerPath(const std::string& optionValue);

}  // namespace qz
