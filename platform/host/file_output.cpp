#include "platform/host/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace qz {
namespace {

[[noreturn]] void fail(int errnoValue, const std::string& path) {
  throw std::system_error(errnoValue, std::generic_category(), "cannot write " + path);
}

// The permissions of the file being replaced, or those a new file gets.
mode_t permissionsFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int writeAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t written = ::write(fd, bytes + done, size - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

PathKind pathKindOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return PathKind::Missing;
  if (S_ISREG(status.st_mode)) return PathKind::RegularFile;
  if (S_ISDIR(status.st_mode)) return PathKind::Directory;
  return PathKind::Other;
}

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {
  if (const PathKind kind = pathKindOf(path_); kind != PathKind::Missing && kind != PathKind::RegularFile) {
    throw NotRegularFileError(path_);
  }
  const mode_t permissions = permissionsFor(path_);
  temporary_ = path_ + ".tmp-XXXXXX";
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) fail(errno, path_);
  if (::fchmod(fd_, permissions) != 0) {
    const int error = errno;
    discard();
    fail(error, path_);
  }
}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
  fd_ = -1;
}

void ReplacingFile::write(std::string_view bytes) {
  if (const int error = writeAll(fd_, bytes.data(), bytes.size()); error != 0) {
    discard();
    fail(error, path_);
  }
}

void ReplacingFile::commit(Durability durability) {
  if (durability == Durability::Synced && ::fsync(fd_) != 0) {
    const int error = errno;
    discard();
    fail(error, path_);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    fail(error, path_);
  }
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    fail(error, path_);
  }
}

void replaceFileWhole(const std::string& path, std::string_view bytes, Durability durability) {
  ReplacingFile file(path);
  file.write(bytes);
  file.commit(durability);
}

}  // namespace qz
