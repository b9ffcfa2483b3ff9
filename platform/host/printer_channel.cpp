/*
 * Appends each stream to a path opened and closed per send, turning failures into a QzError that
 * records the failing step.
 */
#include "platform/host/printer_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/host/errno_mapping.h"
#include "platform/host/file_output.h"
#include "platform/machine/qz_error.h"

namespace qz {
namespace {

[[noreturn]] void printerFailure(int errnoValue, FailLocation where, const std::string& path) {
  throw QzError(printerErrorNumber(errnoValue), where, "printer " + path + ": " + std::strerror(errnoValue),
                printerDeviceName);
}

}  // namespace

void DevicePrinterChannel::send(const std::vector<std::uint8_t>& bytes) {
  // Append mode keeps earlier dumps; a missing file is created, its mode 0644 cut by the umask.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) printerFailure(errno, FailLocation::PrinterOpen, path_);
  // The code stays in a local because the close below may overwrite errno.
  if (const int error = writeAll(fd, bytes.data(), bytes.size()); error != 0) {
    ::close(fd);
    printerFailure(error, FailLocation::PrinterWrite, path_);
  }
  // A delayed write error may surface only here.
  if (::close(fd) != 0) printerFailure(errno, FailLocation::PrinterClose, path_);
}

std::string printerPath(const std::string& optionValue) {
  if (!optionValue.empty()) return optionValue;
  // A variable set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv("QZVIEW_PRINTER"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  return "qzview.prn";
}

}  // namespace qz
