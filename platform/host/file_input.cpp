#include "platform/host/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qz {
namespace {

using Reason = FileReadError::Reason;

// Closes the descriptor it owns; not copied, so it is closed once.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ != STDIN_FILENO) ::close(descriptor_);
  }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) {
    return std::to_string(bytes >> 20) + " MiB";
  }
  return std::to_string(bytes) + " bytes";
}

[[noreturn]] void tooLarge(const std::string& name, std::size_t maxBytes) {
  throw FileReadError(Reason::TooLarge, name, "larger than " + sizeText(maxBytes));
}

// Opens a regular file for reading without waiting; anything else is refused.
int openRegularFile(const std::string& name) {
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    const int error = errno;
    throw FileReadError(Reason::CannotOpen, name, std::string("cannot read: ") + std::strerror(error), error);
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const bool directory = S_ISDIR(status.st_mode);
    ::close(descriptor);
    if (directory) throw FileReadError(Reason::Directory, name, "is a directory");
    throw FileReadError(Reason::NotRegularFile, name, "is not a regular file");
  }
  return descriptor;
}

// Reads up to `limit` bytes; `more` tells whether the file went on beyond them.
std::string readUpTo(int descriptor, const std::string& name, std::size_t limit, bool& more) {
  std::string bytes;
  char chunk[1 << 16];
  more = false;
  for (;;) {
    const std::size_t room = limit - bytes.size();
    const std::size_t wanted = room < sizeof chunk ? room + 1 : sizeof chunk;
    const ssize_t got = ::read(descriptor, chunk, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      throw FileReadError(Reason::CannotRead, name, std::string("cannot read: ") + std::strerror(error), error);
    }
    if (got == 0) return bytes;
    if (static_cast<std::size_t>(got) > room) {
      bytes.append(chunk, room);
      more = true;
      return bytes;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string readWholeFile(const std::string& name, std::size_t maxBytes, StandardInput standardInput) {
  const bool fromStandardInput = standardInput == StandardInput::ForDash && name == "-";
  const std::string shownName = fromStandardInput ? "standard input" : name;
  const OpenFile file(fromStandardInput ? STDIN_FILENO : openRegularFile(name));
  bool more = false;
  std::string bytes = readUpTo(file.get(), shownName, maxBytes, more);
  if (more) tooLarge(shownName, maxBytes);
  return bytes;
}

std::string readFilePrefix(const std::string& path, std::size_t maxBytes) {
  const OpenFile file(openRegularFile(path));
  bool more = false;
  return readUpTo(file.get(), path, maxBytes, more);
}

}  // namespace qz
