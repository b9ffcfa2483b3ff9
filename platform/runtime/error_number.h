// The program's error numbers: what the error trap tells apart, and the number
// a message reports for the rest.
#pragma once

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

}  // namespace qz
