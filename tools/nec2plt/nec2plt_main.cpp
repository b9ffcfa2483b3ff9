// nec2plt: turns the radiation pattern of a NEC-2 model into a QZVIEW plot file.
//   nec2plt [options] DECK.nec OUT.plt
//   nec2plt [options] --from-output NEC2C.out OUT.plt
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/nec2plt/conversion.h"
#include "tools/nec2plt/nec_output.h"
#include "tools/nec2plt/plot_file_writer.h"

namespace {

constexpr const char* usage =
    "usage: nec2plt [--title TEXT] [--elevation DEG] [--azimuth DEG] [--step 1|2] [--half]\n"
    "               (DECK.nec | --from-output NEC2C-OUTPUT) OUT.plt";

double number(const std::string& option, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value)) {
    throw std::invalid_argument(option + " needs a number, not \"" + text + "\"");
  }
  return value;
}

qz::nec::ConversionOptions parse(const std::vector<std::string>& arguments) {
  qz::nec::ConversionOptions options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw std::invalid_argument(argument + " needs a value");
      return arguments[++i];
    };
    if (argument == "--title") {
      options.title = value();
    } else if (argument == "--elevation") {
      const double elevation = number(argument, value());
      if (elevation < -90 || elevation > 90) throw std::invalid_argument("--elevation lies between -90 and 90");
      options.request.elevationDeg = elevation;
    } else if (argument == "--azimuth") {
      options.request.azimuthDeg = number(argument, value());
    } else if (argument == "--step") {
      const std::string step = value();
      if (step != "1" && step != "2") throw std::invalid_argument("--step is 1 or 2");
      options.request.stepDeg = step == "1" ? 1 : 2;
    } else if (argument == "--half") {
      options.request.half = true;
    } else if (argument == "--from-output") {
      options.fromOutput = value();
    } else if (argument.starts_with("--")) {
      throw std::invalid_argument("unknown option " + argument);
    } else {
      positional.push_back(argument);
    }
  }
  const std::size_t wanted = options.fromOutput.empty() ? 2 : 1;
  if (positional.size() != wanted) throw std::invalid_argument("wrong number of file names");
  if (wanted == 2) options.deckPath = positional[0];
  options.plotPath = positional.back();
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  qz::nec::ConversionOptions options;
  try {
    options = parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "nec2plt: " << error.what() << "\n" << usage << "\n";
    return 2;
  }
  try {
    qz::nec::writeFileWhole(options.plotPath, qz::nec::convertToPlotText(options));
  } catch (const std::exception& error) {
    std::cerr << "nec2plt: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
