#include "app/error_trap.h"

#include <filesystem>
#include <new>

#include "platform/host/errno_mapping.h"
#include "platform/machine/qz_error.h"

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
      return plotFileErrorMessage;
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

void leaveGraphics(EmulatedDisplay& display, std::optional<DisplayMode> displayMode) {
  if (displayMode) display.setMode(*displayMode, 0, 0);
  display.setMode(DisplayMode::Text, 0, 0);
  display.resetViewport();
  display.clearViewport();
  display.locate(1, 1);
}

void showFatalMessageScreen(EmulatedDisplay& display, const ColourSelector& colours,
                            std::optional<DisplayMode> displayMode, const std::string& message) {
  leaveGraphics(display, displayMode);
  colours.selectReverseColour();
  display.lineEnd();
  display.printLine(" " + message + " ");
  colours.restoreTextColour();
}

}  // namespace qz
