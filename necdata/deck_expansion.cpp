#include "necdata/deck_expansion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "necdata/deck_card_reader.h"
#include "necdata/deck_card_table.h"
#include "necdata/deck_error.h"
#include "necdata/deck_expression.h"
#include "necdata/deck_symbol_card.h"
#include "necdata/deck_tag_scaling.h"
#include "necdata/deck_wire_tags.h"
#include "necdata/plain_card.h"

namespace qz::nec {
namespace {

// How far from a whole number an integer field's value may be and still be
// taken as that number without a word (0.1 * 30 is 3.0000000000000004).
constexpr double wholeTolerance = 1e-9;

std::string numberText(double value) { return DeckError::numberText(value); }

class DeckExpander {
 public:
  PlainDeck expand(std::string_view deck, const std::optional<SymbolSetting>& setting) {
    if (setting) symbols_.fixFirst(setting->name, setting->value);
    const DeckCards read = readDeckCards(deck);
    if (read.decimalCommaLine) {
      warn(*read.decimalCommaLine, 0, "decimal commas are read as decimal points, here and on every later card");
    }
    for (const DeckCard& card : read.cards) take(card);
    finish(read.cards);
    for (const PlainCard& card : cards_) result_.text += cardLine(card) + "\n";
    result_.symbols = symbols_.names();
    if (setting && !symbols_.defines(setting->name)) {
      throw ConversionError("the deck defines no name " + setting->name + " by an SY card");
    }
    return std::move(result_);
  }

 private:
  void warn(int line, int column, const std::string& text) {
    result_.warnings.push_back(DeckError::placeText(line, column) + text);
  }

  void take(const DeckCard& card) {
    if (card.name == "CM" || card.name == "CE") return comment(card);
    if (card.name == "SY") {
      for (const SymbolWarning& warning : readSymbolCard(card, symbols_)) warn(card.line, warning.column, warning.text);
      return;
    }
    const CardFormat* format = findCardFormat(card.name);
    if (format == nullptr) {
      throw DeckError(card.line, card.textColumn - 2, card.name + " is no card that nec2c or QZVIEW reads");
    }
    if (format->section == CardSection::Dialect) return lineImpedance(card, *format);
    closeComments();
    if (card.name == "EN") {
      cards_.push_back({card.line, "EN", {}, {}});  // its fields mean nothing
      return;
    }
    checkSection(card, *format);
    PlainCard plain = evaluated(card, *format);
    check(plain);
    if (format->section == CardSection::Geometry) wires_.add(plain);
    if (format->section == CardSection::Command) wires_.check(plain);
    if (plain.name == "GS" && isTagRange(std::lround(value(plain, 0)), std::lround(value(plain, 1)))) {
      return tagRange(plain);
    }
    cards_.push_back(std::move(plain));
    if (card.name == "GE") geometryEndLine_ = card.line;
    if (card.name == "NX") nextStructure();
  }

  // The comments before a structure's first card are its comment cards, the
  // last one a CE card as nec2c needs; comment cards further on are notes that
  // nec2c would refuse, and are left out.
  void comment(const DeckCard& card) {
    if (!commentsOpen_) return;
    cards_.push_back({card.line, "CM", {card.text}, {}});
  }

  void closeComments() {
    if (!commentsOpen_) return;
    commentsOpen_ = false;
    if (cards_.size() > structureStart_ && cards_.back().name == "CM") cards_.back().name = "CE";
  }

  void nextStructure() {
    structureStart_ = cards_.size();
    wires_ = {};
    geometryEndLine_.reset();
    commentsOpen_ = true;
  }

  void checkSection(const DeckCard& card, const CardFormat& format) {
    if (format.section == CardSection::Geometry && geometryEndLine_) {
      const std::string ended = std::to_string(*geometryEndLine_);
      if (card.name == "GE") throw DeckError(card.line, "a second GE card; the geometry ended on line " + ended);
      throw DeckError(card.line, card.name + " is a geometry card, which comes before the GE card of line " + ended);
    }
    if (format.section == CardSection::Command && !geometryEndLine_) {
      throw DeckError(card.line,
                      card.name + " is a command card, which comes after the GE card that ends the geometry");
    }
  }

  PlainCard evaluated(const DeckCard& card, const CardFormat& format) {
    PlainCard plain{card.line, card.name, {}, {}};
    const std::size_t fieldCount = static_cast<std::size_t>(format.integerFields + format.realFields);
    for (std::size_t i = 0; i < card.fields.size(); ++i) {
      const DeckField& field = card.fields[i];
      if (i == fieldCount) {
        warn(card.line, field.column,
             card.name + " has " + std::to_string(fieldCount) + " fields; what follows them is not read");
        break;
      }
      const ExpressionRules rules{.wireGauge = (format.radiusFields & (1u << i)) != 0, .definedName = {}};
      const double number = evaluateExpression(field.text, symbols_, {card.line, field.column}, rules);
      if (static_cast<int>(i) < format.integerFields) {
        plain.values.push_back(wholeNumber(number, field, card));
        plain.texts.push_back(isPlainInteger(field.text) ? field.text
                                                         : std::to_string(std::lround(plain.values.back())));
      } else {
        plain.values.push_back(number);
        plain.texts.push_back(isPlainNumber(field.text) ? field.text : realText(number));
      }
    }
    return plain;
  }

  double wholeNumber(double number, const DeckField& field, const DeckCard& card) {
    if (std::fabs(number) > INT_MAX) {
      throw DeckError(card.line, field.column,
                      numberText(number) + " is too large for an integer field of " + card.name);
    }
    const double whole = static_cast<double>(std::lround(number));
    if (std::fabs(number - whole) > wholeTolerance * std::max(1.0, std::fabs(number))) {
      warn(card.line, field.column,
           "an integer field of " + card.name + " holds " + numberText(number) + "; " + numberText(whole) + " is used");
    }
    return whole;
  }

  static double value(const PlainCard& card, std::size_t field) {
    return field < card.values.size() ? card.values[field] : 0.0;
  }

  // The values a card must have whatever nec2c would make of them.
  static void check(const PlainCard& plain) {
    if (findCardFormat(plain.name)->countsSegments) checkWire(plain);
    if (plain.name == "EX") checkExcitation(plain);
    if (plain.name == "FR") checkFrequencies(plain);
    if (plain.name == "GS" && !(value(plain, 2) > 0)) {
      throw DeckError(plain.line, "GS scales by " + numberText(value(plain, 2)) + "; the factor must be above 0");
    }
  }

  static void checkWire(const PlainCard& wire) {
    const double segments = value(wire, 1);
    const std::string asks = wire.name + " asks for " + numberText(segments) + " segments; ";
    if (segments < 1) throw DeckError(wire.line, asks + "a wire has at least 1");
    if (segments > mostSegmentsOfAWire) {
      throw DeckError(wire.line,
                      asks + "QZVIEW takes at most " + std::to_string(mostSegmentsOfAWire) + " for one wire");
    }
    if (value(wire, 0) < 0) {
      throw DeckError(wire.line, wire.name + " gives the tag " + numberText(value(wire, 0)) + "; a tag is 0 or more");
    }
    // nec2c computes without end on a wire of no length.
    if (wire.name == "GW" && value(wire, 2) == value(wire, 5) && value(wire, 3) == value(wire, 6) &&
        value(wire, 4) == value(wire, 7)) {
      throw DeckError(wire.line, "GW's two ends are the same point, so the wire has no length");
    }
  }

  static void checkExcitation(const PlainCard& ex) {
    const double type = value(ex, 0);
    if (type < 0 || type > 5) {
      throw DeckError(
          ex.line, "EX gives the excitation type " + numberText(type) + ", which NEC-2 has not (its types are 0 to 5)");
    }
    if ((type == 0 || type == 5) && value(ex, 2) < 1) {
      throw DeckError(ex.line, "EX puts its voltage source on no segment (its third field is " +
                                   numberText(value(ex, 2)) + "); give the segment's number");
    }
  }

  // At a frequency that is not a finite number above 0 nec2c computes NaN
  // without end. A linear sweep lies between its first and last frequency; so
  // does a multiplying one (IFRQ 1) whose factor is above 0, and its second
  // frequency shows a factor that is not.
  static void checkFrequencies(const PlainCard& fr) {
    const long count = std::max(1L, std::lround(value(fr, 1)));
    const double first = value(fr, 4), step = value(fr, 5);
    const bool multiplying = std::lround(value(fr, 0)) == 1;
    const double steps = static_cast<double>(count - 1);
    const double second = count == 1 ? first : multiplying ? first * step : first + step;
    const double last = multiplying ? first * std::pow(step, steps) : first + steps * step;
    for (const double frequency : {first, second, last}) {
      if (std::isfinite(frequency) && frequency > 0) continue;
      throw DeckError(fr.line, "FR gives the frequency " + numberText(frequency) +
                                   " MHz; a frequency must be a finite number above 0");
    }
  }

  void tagRange(const PlainCard& gs) {
    std::vector<PlainCard> structure(cards_.begin() + static_cast<std::ptrdiff_t>(structureStart_), cards_.end());
    const TagRange range{std::lround(value(gs, 0)), std::lround(value(gs, 1)), value(gs, 2), gs.line};
    if (!scaleTagRange(structure, range)) {
      warn(gs.line, 0,
           "GS scales tags " + std::to_string(range.firstTag) + " to " + std::to_string(range.lastTag) +
               ", but no wire before it has one of them");
    }
    std::copy(structure.begin(), structure.end(), cards_.begin() + static_cast<std::ptrdiff_t>(structureStart_));
  }

  void lineImpedance(const DeckCard& card, const CardFormat& format) {
    if (card.fields.empty()) throw DeckError(card.line, card.name + " needs the line impedance in ohms");
    const PlainCard plain = evaluated(card, format);
    const double ohms = plain.values.front();
    if (!(ohms > 0) || ohms > largestLineImpedanceOhm) {
      throw DeckError(card.line, card.fields.front().column,
                      card.name + " gives the line impedance " + numberText(ohms) +
                          " ohms; it must be above 0 and at most " + numberText(largestLineImpedanceOhm));
    }
    if (result_.lineImpedanceOhm) {
      warn(card.line, 0,
           "a second " + card.name + " card: its " + numberText(ohms) + " ohms replace the " +
               numberText(*result_.lineImpedanceOhm) + " of line " + std::to_string(lineImpedanceLine_));
    }
    result_.lineImpedanceOhm = ohms;
    lineImpedanceLine_ = card.line;
  }

  void finish(const std::vector<DeckCard>& read) {
    closeComments();
    if (read.empty()) throw DeckError(1, "the deck holds no cards");
    if (!geometryEndLine_) throw DeckError(read.back().line, "the deck ends without a GE card to end its geometry");
    if (cards_.empty() || cards_.back().name != "EN") cards_.push_back({0, "EN", {}, {}});
  }

  DeckSymbols symbols_;
  PlainDeck result_;
  std::vector<PlainCard> cards_;
  std::size_t structureStart_ = 0;
  std::optional<int> geometryEndLine_;
  bool commentsOpen_ = true;
  int lineImpedanceLine_ = 0;
  WireTags wires_;  // of the structure read
};

}  // namespace

PlainDeck expandDeck(std::string_view deck, const std::optional<SymbolSetting>& setting) {
  return DeckExpander().expand(deck, setting);
}

}  // namespace qz::nec
