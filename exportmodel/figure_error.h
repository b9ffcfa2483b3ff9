// A figure that cannot be made: a model its source cannot give, or a picture
// cairo could not draw or encode.
#pragma once

#include <stdexcept>

namespace qz {

class FigureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qz
