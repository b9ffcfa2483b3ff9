// The expressions of a deck: each function, operator and constant, the order in
// which they bind, and each way an expression can be at fault, with the message
// that names its line, column and the name or character.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "necdata/deck_error.h"
#include "necdata/deck_expression.h"
#include "testsupport/throws.h"

namespace qz::nec {
namespace {

double valueOf(const std::string& text, const DeckSymbols& symbols = {}, bool wireGauge = false) {
  return evaluateExpression(text, symbols, {1, 1}, ExpressionRules{.wireGauge = wireGauge, .definedName = {}});
}

TEST(DeckExpression, OperatorsBindAsInTheDialectsBasics) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1+2*3", 7},     {"(1+2)*3", 9},  {"7-2-1", 4},     {"12/3/2", 2},   {"-2^2", -4},
      {"2^3^2", 64},    {"2^-1", 0.5},   {"--3", 3},       {"+3", 3},       {"-(2+3)*2", -10},
      {" 1.5 * 2 ", 3}, {"2*-3", -6},    {"10^-3", 0.001}, {"1.5e3", 1500}, {".5", 0.5},
      {"5.", 5},        {"1E-3", 0.001}, {"2.5e+1", 25},   {"(((4)))", 4},  {"3 ^ 2 * 2", 18},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(valueOf(c.text), c.value) << c.text;
}

TEST(DeckExpression, EachFunction) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"SIN(30)", 0.5},   {"sin(180)", 0},    {"COS(60)", 0.5},  {"cos(90)", 0},  {"COS(-180)", -1},
      {"TAN(45)", 1},     {"ATN(1)", 45},     {"SQR(16)", 4},    {"EXP(0)", 1},   {"LOG(EXP(2))", 2},
      {"LOG10(1000)", 3}, {"ABS(-2.5)", 2.5}, {"SGN(-7)", -1},   {"SGN(0)", 0},   {"SGN(3)", 1},
      {"INT(-2.5)", -3},  {"INT(2.7)", 2},    {"FIX(-2.5)", -2}, {"FIX(2.7)", 2}, {"MOD(7,3)", 1},
      {"MOD(-7,3)", -1},  {"MAX(2, 5)", 5},   {"MIN(2,5)", 2},   {"Sqr (9)", 3},  {"sin(390)", 0.5},
  };
  for (const auto& c : cases) EXPECT_NEAR(valueOf(c.text), c.value, 1e-12) << c.text;
  EXPECT_EQ(valueOf("COS(90)"), 0.0) << "exactly, so that a wire on an axis stays there";
  EXPECT_EQ(valueOf("SIN(-270)"), 1.0);
}

TEST(DeckExpression, EachConstant) {
  const struct {
    const char* text;
    double value;
    double tolerance;
  } cases[] = {
      {"PI", 3.14159265358979323846, 0},
      {"MM", 0.001, 0},
      {"cm", 0.01, 0},
      {"IN", 0.0254, 0},
      {"ft", 0.3048, 0},
      {"PF", 1e-12, 0},
      {"NF", 1e-9, 0},
      {"UF", 1e-6, 0},
      {"NH", 1e-9, 0},
      {"uh", 1e-6, 0},
      // Half the diameters of the American Wire Gauge table, to the micrometre.
      {"AWG_0", 8.251e-3 / 2, 1e-6},
      {"awg_12", 2.053e-3 / 2, 1e-6},
      {"AWG_14", 1.628e-3 / 2, 1e-6},
      {"AWG_20", 0.812e-3 / 2, 1e-6},
      {"2*IN", 0.0508, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(valueOf(c.text), c.value, c.tolerance) << c.text;
}

TEST(DeckExpression, AGaugeStandsForItsRadiusInARadiusField) {
  EXPECT_DOUBLE_EQ(valueOf("#12", {}, true), valueOf("AWG_12"));
  EXPECT_DOUBLE_EQ(valueOf("#0", {}, true), valueOf("AWG_0"));
  EXPECT_DOUBLE_EQ(valueOf("2*#20", {}, true), 2 * valueOf("AWG_20"));
  EXPECT_NEAR(valueOf("#30", {}, true), 0.255e-3 / 2, 1e-6);
}

TEST(DeckExpression, NamesAreReadWithoutRegardToCase) {
  DeckSymbols symbols;
  symbols.define("Len", 2);
  symbols.define("h_1", 3);
  EXPECT_EQ(valueOf("len*H_1+LEN", symbols), 8);
  EXPECT_TRUE(symbols.define("mm", 5)) << "a symbol may hide a constant";
  EXPECT_EQ(valueOf("MM", symbols), 5);
  EXPECT_FALSE(symbols.define("MM", 6)) << "once";
  EXPECT_FALSE(symbols.define("sin", 2)) << "a function's name is no constant";
  EXPECT_EQ(valueOf("sin+SIN(90)", symbols), 3) << "a name, or with parentheses the function";
}

TEST(DeckExpression, EachFaultNamesTheLineColumnAndCause) {
  DeckSymbols symbols;
  symbols.define("zero", 0);
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"L_REF*2", "line 7, column 11: L_REF is not defined"},
      {"(1+2", "line 7, column 15: ')' expected"},
      {"1+2)", "line 7, column 14: ')' has no '(' before it"},
      {"", "line 7, column 11: an expression is missing"},
      {"1+", "line 7, column 13: the expression ends where a number or name is needed"},
      {"2*/3", "line 7, column 13: '/' is not expected here"},
      {"1/zero", "line 7, column 12: division by zero"},
      {"SQR(-4)", "line 7, column 11: SQR of a negative number (-4)"},
      {"LOG(0)", "line 7, column 11: LOG of a number that is not above 0 (0)"},
      {"LOG10(-1)", "line 7, column 11: LOG10 of a number that is not above 0 (-1)"},
      {"MOD(3,0)", "line 7, column 11: MOD by zero"},
      {"MAX(1)", "line 7, column 11: MAX takes 2 arguments, not 1"},
      {"SIN(1,2)", "line 7, column 11: SIN takes 1 argument, not 2"},
      {"SIN", "line 7, column 11: SIN needs its argument in parentheses"},
      {"FOO(2)", "line 7, column 11: FOO is not a function"},
      {"5mm", "line 7, column 12: 'm' cannot follow the number 5 (an operator is missing)"},
      {"1.2.3", "line 7, column 14: '.' is not expected here"},
      {"(-8)^(1/3)", "line 7, column 15: a negative number to a fractional power (-8^0.3333333333)"},
      {"EXP(1000)", "line 7, column 11: the value is not a finite number"},
      {"1e999", "line 7, column 11: the number 1e999 is out of range"},
      {"10^400", "line 7, column 13: the value is not a finite number"},
      {"TAN(90)", "line 7, column 11: the value is not a finite number"},
      {"#12", "line 7, column 11: #12 is a wire gauge, which only a radius field takes"},
      {"$FREQ", "line 7, column 11: '$' is not expected here"},
      {"2 3", "line 7, column 13: '3' is not expected here"},
      {"1\x01", "line 7, column 12: the byte 0x01 is not expected here"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(testing::throws<DeckError>([&] { evaluateExpression(c.text, symbols, {7, 11}); }, c.message)) << c.text;
  }
  EXPECT_TRUE(testing::throws<DeckError>([&] { valueOf("#50", {}, true); },
                                         "line 1, column 1: there is no wire gauge #50 (gauges go from 0 to 40)"));
  EXPECT_TRUE(testing::throws<DeckError>(
      [&] {
        evaluateExpression("x+1", symbols, {3, 8}, ExpressionRules{.wireGauge = false, .definedName = "X"});
      },
      "line 3, column 8: x refers to itself before it has a value"));
}

TEST(DeckExpression, NestingBeyondItsBoundIsAnErrorNotAStackOverflow) {
  const auto nested = [](int levels, const std::string& open) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += "1";
    if (open == "(") text += std::string(static_cast<std::size_t>(levels), ')');
    return text;
  };
  EXPECT_EQ(valueOf(nested(deepestExpressionNesting, "(")), 1);
  const std::string message = "line 1, column 101: the expression is nested deeper than 100 levels";
  EXPECT_TRUE(testing::throws<DeckError>([&] { valueOf(nested(400, "(")); }, message));
  EXPECT_TRUE(testing::throws<DeckError>([&] { valueOf(nested(400, "-")); }, message));
  EXPECT_TRUE(testing::throws<DeckError>([&] { valueOf(nested(400, "SIN(")); },
                                         "line 1, column 404: the expression is nested deeper than 100 levels"));
}

TEST(DeckExpression, PlainNumbersAreThoseNec2cReadsAsTheyStand) {
  for (const char* text : {"1", "-1", "+0.5", ".5", "5.", "1e-05", "2.69000E+00", "-3.5e+2"}) {
    EXPECT_TRUE(isPlainNumber(text)) << text;
  }
  for (const char* text : {"", "-", ".", "1e", "1.5D-3", "1,5", "PI", "1+2", "e5", "0x10"}) {
    EXPECT_FALSE(isPlainNumber(text)) << text;
  }
  for (const char* text : {"0", "12", "-3", "+4", "0001"}) EXPECT_TRUE(isPlainInteger(text)) << text;
  for (const char* text : {"", "1.0", "1e3", "-", "2*3"}) EXPECT_FALSE(isPlainInteger(text)) << text;
}

}  // namespace
}  // namespace qz::nec
