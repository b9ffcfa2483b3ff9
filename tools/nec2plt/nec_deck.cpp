#include "tools/nec2plt/nec_deck.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "tools/nec2plt/plot_file_writer.h"

namespace qz::nec {
namespace {

std::string cardName(const std::string& line) {
  std::string name;
  for (char c : line.substr(0, 2)) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string patternCard(int thetaCount, int phiCount, double theta, double phi, double thetaStep, double phiStep) {
  // XNDA 1000: total power gain in dBi, no normalisation, no averaging.
  return "RP 0 " + std::to_string(thetaCount) + " " + std::to_string(phiCount) + " 1000 " + decimalText(theta) +
         " " + decimalText(phi) + " " + decimalText(thetaStep) + " " + decimalText(phiStep) + "\n";
}

}  // namespace

std::string deckComment(const std::string& deck) {
  std::istringstream in(deck);
  std::string line;
  while (std::getline(in, line)) {
    const std::string name = cardName(line);
    if (name != "CM" && name != "CE") break;
    std::string text = line.substr(std::min<std::size_t>(2, line.size()));
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    text = text.substr(first);
    text.erase(text.find_last_not_of(" \t\r") + 1);
    if (!text.empty()) return text;
  }
  return {};
}

std::string deckWithPatternCards(const std::string& deck, const CutRequest& request) {
  std::istringstream in(deck);
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string name = cardName(line);
    if (name == "RP" || name == "XQ" || name == "EN") continue;
    out += line + "\n";
  }
  const int step = request.stepDeg;
  if (request.elevationDeg) {
    const int phis = request.half ? 180 / step + 1 : 360 / step;
    out += patternCard(1, phis, 90 - *request.elevationDeg, 0, 0, step);
  } else {
    // The whole sphere, to find the elevation of the greatest gain.
    out += patternCard(180 / step + 1, 360 / step, 0, 0, step, step);
  }
  // The elevation cut from one horizon over the zenith to the other ...
  out += patternCard(180 / step + 1, 1, 90, request.azimuthDeg, -step, 0);
  // ... and on below the horizon, which matters in free space only.
  if (!request.half) out += patternCard(90 / step + 1, 2, 90, request.azimuthDeg, step, 180);
  out += "EN\n";
  return out;
}

}  // namespace qz::nec
