// Reading the files a program is given: only regular files (or standard input,
// where a program takes "-"), opened without waiting so that a FIFO or device
// never hangs it, and never more than a bound, so no file makes it grow without
// end.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qz {

class FileReadError : public std::runtime_error {
 public:
  enum class Reason { CannotOpen, Directory, NotRegularFile, TooLarge, CannotRead };
  FileReadError(Reason reason, const std::string& name, const std::string& message, int errnoValue = 0)
      : std::runtime_error(name + ": " + message), reason_(reason), errnoValue_(errnoValue) {}
  Reason reason() const { return reason_; }
  int errnoValue() const { return errnoValue_; }

 private:
  Reason reason_;
  int errnoValue_;
};

enum class StandardInput { Refused, ForDash };

// The whole file, which must be a regular file of at most maxBytes bytes; with
// StandardInput::ForDash the name "-" reads standard input (to its end, within
// the same bound). Throws FileReadError naming the file.
std::string readWholeFile(const std::string& name, std::size_t maxBytes,
                          StandardInput standardInput = StandardInput::Refused);

// The first maxBytes bytes of a regular file (all of a smaller one); the rest is
// never read. Throws FileReadError naming the file.
std::string readFilePrefix(const std::string& path, std::size_t maxBytes);

}  // namespace qz
