/*
 * Appends bytes to the printer's path, opening and closing it for each send, and reports a failed
 * step as a QzError with its own location; printerPath chooses that path.
 */
#include "printer_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "qz_error.h"

namespace qz {
namespace {

[[noreturn]] void printerFailure(int errnoValue, FailLocation where, const std::string& path) {
  throw QzError(printerErrorNumber(errnoValue), where, "printer " + path + ": " + std::strerror(errnoValue),
                printerDeviceName);
}

}  // namespace

void DevicePrinterChannel::send(const std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) printerFailure(errno, FailLocation::PrinterOpen, path_);
  std::size_t done = 0;
  // One write may take only part of the data, so the loop continues from the first unsent byte; an
  // interrupted call is simply repeated.
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, so the cause is kept first.
      const int saved = errno;
      ::close(fd);
      printerFailure(saved, FailLocation::PrinterWrite, path_);
    }
    done += static_cast<std::size_t>(written);
  }
  if (::close(fd) != 0) printerFailure(errno, FailLocation::PrinterClose, path_);
}

std::string printerPath(const std::string& optionValue) {
  if (!optionValue.empty()) return optionValue;
  // A variable set to nothing counts as unset.
  if (const char* fromEnvironment = std::getenv("QZVIEW_PRINTER"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  return "qzview.prn";
}

}  // namespace qz
