// A file opened for reading only when it is a regular file. Opening never waits
// (a FIFO without a writer is refused, not waited for), and a read of the whole
// file stops at a size limit instead of growing without bound.
#pragma once

#include <cstddef>
#include <string>

#include "tools/nec2plt/nec_output.h"

namespace qz::nec {

// Why a file could not be opened or read; what() is the reason alone ("is a
// directory"), for the caller to name the file.
class FileError : public ConversionError {
 public:
  enum class Kind { CannotOpen, Directory, NotRegular, TooLarge, CannotRead };
  FileError(Kind kind, const std::string& reason) : ConversionError(reason), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class RegularFile {
 public:
  explicit RegularFile(const std::string& path);  // throws FileError
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // Up to size bytes; 0 at the end of the file. Throws FileError.
  std::size_t read(char* buffer, std::size_t size);

  // The whole file; throws FileError (TooLarge) when it holds more than limit bytes.
  std::string readWhole(std::size_t limit);

 private:
  int fd_ = -1;
};

// A byte count for messages: "16 MiB", "1 GiB".
std::string sizeText(std::size_t bytes);

}  // namespace qz::nec
