// Failures of the running program. Every failure that no part handles itself is a
// QzError carrying the program's error number and the location number of the place
// that failed; the error trap turns it into the message the user sees.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/runtime/error_number.h"
#include "platform/runtime/fail_location.h"

namespace qz {

class QzError : public std::runtime_error {
 public:
  QzError(ErrorNumber number, FailLocation location, const std::string& what, std::string deviceName = {})
      : std::runtime_error(what), number_(number), location_(location), deviceName_(std::move(deviceName)) {}

  ErrorNumber number() const { return number_; }
  FailLocation location() const { return location_; }
  // The device of a device error ("LPT1" for the printer), empty otherwise.
  const std::string& deviceName() const { return deviceName_; }

 private:
  ErrorNumber number_;
  FailLocation location_;
  std::string deviceName_;
};

}  // namespace qz
