/*
 * Opens a path once, keeps the descriptor if fstat reports a regular file, and hands out its bytes
 * piece by piece or as one bounded string. The constructor either leaves an open descriptor or
 * throws, so read and readWhole need no check of their own. Both advance the same file position,
 * so readWhole returns what earlier reads have left.
 */
#include "tools/nec2plt/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qz::nec {

RegularFile::RegularFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat refuses it next.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) throw FileError(FileError::Kind::CannotOpen, std::strerror(errno));
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    // A constructor that throws runs no destructor, so the descriptor must be closed here, before
    // either throw.
    const bool directory = S_ISDIR(status.st_mode);
    ::close(fd_);
    fd_ = -1;
    if (directory) throw FileError(FileError::Kind::Directory, "is a directory");
    throw FileError(FileError::Kind::NotRegular, "not a regular file");
  }
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t RegularFile::read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // A read interrupted by a signal is repeated; other errors end the loop.
    if (errno != EINTR) throw FileError(FileError::Kind::CannotRead, std::strerror(errno));
  }
}

std::string RegularFile::readWhole(std::size_t limit) {
  std::string text;
  char buffer[1 << 16];
  while (const std::size_t got = read(buffer, sizeof buffer)) {
    // Checked before appending: text stays within limit, and a file of exactly limit bytes passes.
    if (text.size() + got > limit) {
      throw FileError(FileError::Kind::TooLarge, "larger than the limit of " + sizeText(limit));
    }
    text.append(buffer, got);
  }
  return text;
}

std::string sizeText(std::size_t bytes) {
  constexpr std::size_t mebibyte = std::size_t{1} << 20;
  constexpr std::size_t gibibyte = std::size_t{1} << 30;
  // The larger unit is tried first: 2^30 gives "1 GiB", not "1024 MiB".
  if (bytes % gibibyte == 0) return std::to_string(bytes / gibibyte) + " GiB";
  if (bytes % mebibyte == 0) return std::to_string(bytes / mebibyte) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace qz::nec
