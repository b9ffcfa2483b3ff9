// Failures of the running program. Every failure that no part handles itself is a
// QzError carrying the program's error number and the location number of the place
// that failed; the error trap turns it into the message the user sees.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/machine/fail_location.h"

namespace qz {

// The error numbers the program distinguishes; any other failure keeps a number
// of its own outside this list.
namespace errnum {
inline constexpr int illegalFunctionCall = 5;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int divisionByZero = 11;
inline constexpr int deviceTimeout = 24;
inline constexpr int deviceFault = 25;
inline constexpr int outOfPaper = 27;
inline constexpr int badFileName = 52;
inline constexpr int fileNotFound = 53;
inline constexpr int deviceIoError = 57;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int tooManyFiles = 67;
inline constexpr int permissionDenied = 70;
inline constexpr int diskNotReady = 71;
inline constexpr int diskMediaError = 72;
inline constexpr int pathFileAccessError = 75;
inline constexpr int pathNotFound = 76;
}  // namespace errnum

class QzError : public std::runtime_error {
 public:
  QzError(int number, FailLocation location, const std::string& what,
          std::string deviceName = {})
      : std::runtime_error(what),
        number_(number),
        location_(location),
        deviceName_(std::move(deviceName)) {}

  int number() const { return number_; }
  FailLocation location() const { return location_; }
  // The device of a device error ("LPT1" for the printer), empty otherwise.
  const std::string& deviceName() const { return deviceName_; }

 private:
  int number_;
  FailLocation location_;
  std::string deviceName_;
};

// Why the emulated program ends. WindowClosed and ScriptEnded: no key can come
// any more while a prompt waits (the window was closed, the key script ran out).
enum class EndReason { EscapeKey, WindowClosed, ScriptEnded, FatalMessage };

// Thrown to unwind to the top when the program ends; not a failure.
struct ProgramEnd {
  EndReason reason;
};

}  // namespace qz
