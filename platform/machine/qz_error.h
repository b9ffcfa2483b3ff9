// Failures of the running program. Every failure that no part handles itself is a
// QzError carrying the program's error number and the location number of the place
// that failed; the error trap turns it into the message the user sees.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/machine/fail_location.h"

namespace qz {

// The error numbers the program distinguishes. Any other failure keeps a number of
// its own: an ErrorNumber whose value is that number (static_cast), outside this list.
enum class ErrorNumber : int {
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  DivisionByZero = 11,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  InternalError = 51,
  BadFileName = 52,
  FileNotFound = 53,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEnd = 62,
  TooManyFiles = 67,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// The number as the user sees it in a message.
constexpr int numberOf(ErrorNumber number) { return static_cast<int>(number); }

class QzError : public std::runtime_error {
 public:
  QzError(ErrorNumber number, FailLocation location, const std::string& what,
          std::string deviceName = {})
      : std::runtime_error(what),
        number_(number),
        location_(location),
        deviceName_(std::move(deviceName)) {}

  ErrorNumber number() const { return number_; }
  FailLocation location() const { return location_; }
  // The device of a device error ("LPT1" for the printer), empty otherwise.
  const std::string& deviceName() const { return deviceName_; }

 private:
  ErrorNumber number_;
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
