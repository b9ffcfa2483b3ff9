#include "error_trap.h"

#include <filesystem>
#include <new>

#include "qz_error.h"

namespace qz {
namespace {

constexpr int internalError = 51;

}  // namespace

TrappedError classifyFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const QzError& error) {
    return {error.number(), locationNumber(error.location()), error.deviceName()};
  } catch (const std::bad_alloc&) {
    return {errnum::outOfMemory, locationNumber(FailLocation::OutOfMemory), {}};
  } catch (const std::filesystem::filesystem_error& error) {
    return {fileErrorNumber(error.code().value()), locationNumber(FailLocation::Internal), {}};
  } catch (...) {
    return {internalError, locationNumber(FailLocation::Internal), {}};
  }
}

std::string errorMessageFor(const TrappedError& error) {
  switch (error.number) {
    case errnum::overflow:
    case errnum::divisionByZero:
    case errnum::inputPastEnd:
      return "Error in plot file";
    case errnum::outOfMemory:
      return "Out of memory";
    case errnum::deviceTimeout:
      return error.deviceName + "timeout";
    case errnum::deviceFault:
      return error.deviceName + "fault";
    case errnum::outOfPaper:
      return "Out of paper";
    case errnum::badFileName:
    case errnum::diskFull:
      return "Out of disk space";
    case errnum::tooManyFiles:
      return "Too many files";
    case errnum::diskNotReady:
      return "Disk not ready";
    case errnum::diskMediaError:
      return "Disk media error";
    default:
      return "Report error " + std::to_string(error.number) + " at line " + std::to_string(error.location) +
             " to Quillon";
  }
}

}  // namespace qz
