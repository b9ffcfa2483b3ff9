#include "necdata/nec_deck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unordered_set>

#include "necdata/deck_title.h"
#include "necdata/plot_file_writer.h"

namespace qz::nec {
namespace {

std::string cardName(const std::string& line) {
  std::string name;
  for (char c : line.substr(0, 2)) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string patternCard(int thetaCount, int phiCount, double theta, double phi, double thetaStep, double phiStep) {
  // XNDA 1000: total power gain in dBi, no normalisation, no averaging.
  return "RP 0 " + std::to_string(thetaCount) + " " + std::to_string(phiCount) + " 1000 " + decimalText(theta) + " " +
         decimalText(phi) + " " + decimalText(thetaStep) + " " + decimalText(phiStep) + "\n";
}

// The fields of a card after its name, which nec2c reads free-form: separated
// by blanks, tabs or commas; missing ones count as 0.
std::vector<std::string> cardFields(const std::string& line, std::size_t count) {
  std::string rest = line.substr(std::min<std::size_t>(2, line.size()));
  std::replace_if(
      rest.begin(), rest.end(), [](char c) { return c == ',' || c == '\t' || c == '\r'; }, ' ');
  std::istringstream in(rest);
  std::vector<std::string> fields(count, "0");
  for (std::string& field : fields) {
    if (!(in >> field)) break;
  }
  return fields;
}

// One FR card's sweep: FR IFRQ NFRQ I3 I4 FMHZ DELFRQ, where IFRQ 1 multiplies
// by DELFRQ and anything else adds it; a count below 1 is one frequency.
struct Sweep {
  bool multiplying = false;
  long count = 1;
  double first = 0;
  double step = 0;
};

Sweep sweepOf(const std::string& card) {
  const std::vector<std::string> fields = cardFields(card, 6);
  Sweep sweep;
  sweep.multiplying = std::strtol(fields[0].c_str(), nullptr, 10) == 1;
  sweep.count = std::max(1L, std::strtol(fields[1].c_str(), nullptr, 10));
  sweep.first = std::strtod(fields[4].c_str(), nullptr);
  sweep.step = std::strtod(fields[5].c_str(), nullptr);
  return sweep;
}

// The frequencies of a sweep in order, repeats included, as far as nec2plt
// computes one (mostSweepFrequencies).
std::vector<double> sweepFrequencies(const Sweep& sweep) {
  const long count = std::min(sweep.count, mostSweepFrequencies);
  std::vector<double> frequencies;
  frequencies.reserve(static_cast<std::size_t>(count));
  double frequency = sweep.first;
  for (long k = 0; k < count; ++k) {
    frequencies.push_back(frequency);
    frequency = sweep.multiplying ? frequency * sweep.step : sweep.first + static_cast<double>(k + 1) * sweep.step;
  }
  return frequencies;
}

// At a frequency that is not a finite number above 0, nec2c computes NaN and
// never ends; such a card is refused before nec2c runs.
void checkFrequencies(const std::string& card, const Sweep& sweep) {
  for (double frequency : sweepFrequencies(sweep)) {
    if (std::isfinite(frequency) && frequency > 0) continue;
    char value[48];
    std::snprintf(value, sizeof value, "%g", frequency);
    throw ConversionError("the FR card \"" + card + "\" gives the frequency " + value +
                          " MHz; a frequency must be a finite number above 0");
  }
}

std::string frequencyCard(double frequencyMhz) {
  char text[64];
  std::snprintf(text, sizeof text, "FR 0 1 0 0 %.10g 0\n", frequencyMhz);
  return text;
}

std::string patternCards(const CutRequest& request) {
  const int step = request.stepDeg;
  std::string cards;
  if (request.elevationDeg) {
    // The whole ring also for a half pattern, whose mirror image is checked.
    cards += patternCard(1, 360 / step, 90 - *request.elevationDeg, 0, 0, step);
  }
  if (!request.elevationDeg || !request.azimuthDeg) {
    // The whole sphere, to find the direction of the greatest gain.
    cards += patternCard(180 / step + 1, 360 / step, 0, 0, step, step);
  }
  if (request.azimuthDeg) {
    // The elevation cut from one horizon over the zenith to the other ...
    cards += patternCard(180 / step + 1, 1, 90, *request.azimuthDeg, -step, 0);
    // ... and on below the horizon, which matters in free space only.
    if (!request.half) cards += patternCard(90 / step + 1, 2, 90, *request.azimuthDeg, step, 180);
  }
  return cards;
}

}  // namespace

std::vector<double> deckFrequencies(const std::string& deck) {
  std::istringstream in(deck);
  std::string line, lastCard;
  while (std::getline(in, line)) {
    if (cardName(line) != "FR") continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Every FR card of the deck, not only the sweep's, sets a frequency that
    // nec2c may compute at.
    checkFrequencies(line, sweepOf(line));
    lastCard = line;
  }
  if (lastCard.empty()) return {};
  const Sweep sweep = sweepOf(lastCard);
  if (sweep.count > mostSweepFrequencies) {
    throw ConversionError("the FR card asks for " + std::to_string(sweep.count) + " frequencies; at most " +
                          std::to_string(mostSweepFrequencies) + " are taken");
  }
  // A hash set finds the repeats, so the largest sweep takes no quadratic time.
  std::vector<double> frequencies;
  std::unordered_set<double> seen;
  for (double frequency : sweepFrequencies(sweep)) {
    if (seen.insert(frequency).second) frequencies.push_back(frequency);
  }
  return frequencies;
}

bool hasCard(const std::string& deck, std::string_view name) {
  std::istringstream in(deck);
  std::string line;
  while (std::getline(in, line)) {
    if (cardName(line) == name) return true;
  }
  return false;
}

std::string deckComment(const std::string& deck) {
  std::istringstream in(deck);
  std::string line;
  std::vector<std::string> comments;
  while (std::getline(in, line)) {
    const std::string name = cardName(line);
    if (name != "CM" && name != "CE") break;
    comments.push_back(line.substr(std::min<std::size_t>(2, line.size())));
    if (name == "CE") break;  // the last comment card
  }
  return titleOfComments(comments);
}

namespace {

std::string deckWithCards(const std::string& deck, const CutRequest& request, const std::vector<double>& leadInsMhz,
                          const std::vector<double>& frequencies) {
  std::istringstream in(deck);
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string name = cardName(line);
    // The deck's own requests are left out: nec2c computes one near-field
    // request in place of the first pattern of a sweep, so NE and NH would
    // take the patterns' place.
    if (name == "RP" || name == "XQ" || name == "EN" || name == "NE" || name == "NH") continue;
    out += line + "\n";
  }
  const std::string cards = patternCards(request);
  for (double leadIn : leadInsMhz) out += frequencyCard(leadIn) + patternCard(1, 1, 0, 0, 0, 0);
  if (frequencies.empty()) out += cards;
  for (double frequency : frequencies) out += frequencyCard(frequency) + cards;
  out += "EN\n";
  return out;
}

}  // namespace

std::string deckWithPatternCards(const std::string& deck, const CutRequest& request,
                                 const std::vector<double>& frequencies) {
  return deckWithCards(deck, request, {}, frequencies);
}

std::string deckLedIn(const std::string& deck, const CutRequest& request, const std::vector<double>& leadInsMhz,
                      const std::vector<double>& frequencies) {
  return deckWithCards(deck, request, leadInsMhz, frequencies);
}

bool keepsGroundTables(const std::string& deck) {
  std::istringstream in(deck);
  for (std::string line; std::getline(in, line);) {
    if (cardName(line) == "GN" && std::atof(cardFields(line, 1)[0].c_str()) == 2) return true;
  }
  return false;
}

}  // namespace qz::nec
