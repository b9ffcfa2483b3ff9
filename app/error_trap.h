// The error trap: every failure that no part handles itself becomes an error
// number and a location, and the number decides the message shown before the
// program ends.
#pragma once

#include <exception>
#include <string>

#include "fail_location.h"

namespace qz {

struct TrappedError {
  int number;
  int location;
  std::string deviceName;
};

// The one mapping of the program's own failures onto error numbers: QzError
// carries its own; std::bad_alloc is out of memory (7); a file system error takes
// the number of its errno; anything else is an internal error (51).
TrappedError classifyFailure(std::exception_ptr failure);

// The message for an error number, as the fatal message screen shows it.
std::string errorMessageFor(const TrappedError& error);

inline constexpr const char* driverMessage = "The QZHGC plot driver must be loaded before plotting";

}  // namespace qz
