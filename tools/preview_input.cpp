// Bounded reads of the printer stream. The file is opened without waiting (a FIFO
// without a writer would otherwise block in open) and checked to be a regular
// file before a byte is read.
#include "tools/preview_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "tools/preview_error.h"

namespace qz {
namespace {

const std::string tooLarge = "larger than " + std::to_string(maxStreamBytes >> 20) + " MiB, more than any print";

// Closes the descriptor it owns; not copied, so it is closed once.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::vector<std::uint8_t> readAtMostTheBound(int descriptor, const std::string& name) {
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 1 << 16> chunk{};
  for (;;) {
    const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw PreviewFileError(name, std::string("cannot read: ") + std::strerror(errno));
    if (got == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(got) > maxStreamBytes) throw PreviewFileError(name, tooLarge);
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
  }
}

}  // namespace

std::vector<std::uint8_t> readPrinterStream(const std::string& name) {
  if (isStandardStream(name)) return readAtMostTheBound(STDIN_FILENO, "standard input");
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) throw PreviewFileError(name, std::string("cannot read: ") + std::strerror(errno));
  const OpenFile file(descriptor);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    throw PreviewFileError(name, std::string("cannot read: ") + std::strerror(errno));
  }
  if (S_ISDIR(status.st_mode)) throw PreviewFileError(name, "a directory, not a printer stream");
  if (!S_ISREG(status.st_mode)) throw PreviewFileError(name, "not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > maxStreamBytes) throw PreviewFileError(name, tooLarge);
  return readAtMostTheBound(file.get(), name);
}

}  // namespace qz
