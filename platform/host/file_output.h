// Writing whole files safely: every byte or an error, and a file replaced only
// through a temporary name beside it, so that a failed write never leaves a
// damaged, partial or empty file behind.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qz {

// Writes every byte to an open descriptor, going on after interruptions and
// short writes. Returns 0, or the errno value of the failure.
int writeAll(int fd, const void* data, std::size_t size);

// What stands at a path, following symbolic links.
enum class PathKind { Missing, RegularFile, Directory, Other };
PathKind pathKindOf(const std::string& path);

enum class Durability { Quick, Synced };

// Only regular files are ever replaced: a device, a FIFO or a directory in the
// target's place stays as it is.
class NotRegularFileError : public std::runtime_error {
 public:
  explicit NotRegularFileError(const std::string& path)
      : std::runtime_error("cannot write " + path + ": it is not a regular file") {}
};

// A new file made under a temporary name in the target's directory; commit()
// renames it over the target. Until then the target is untouched, and a file
// that is never committed is removed. Failures throw std::system_error with the
// errno value and the target's path; a target that exists and is not a regular
// file throws NotRegularFileError.
class ReplacingFile {
 public:
  explicit ReplacingFile(std::string path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  void write(std::string_view bytes);
  void commit(Durability durability = Durability::Quick);
  const std::string& path() const { return path_; }

 private:
  void discard();

  std::string path_;
  std::string temporary_;
  int fd_ = -1;
};

// Replaces a file whole with `bytes`; throws as ReplacingFile does.
void replaceFileWhole(const std::string& path, std::string_view bytes, Durability durability = Durability::Quick);

}  // namespace qz
