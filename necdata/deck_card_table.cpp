#include "necdata/deck_card_table.h"

#include <array>

namespace qz::nec {
namespace {

constexpr unsigned field(int index) { return 1u << index; }

using enum CardSection;

// Geometry cards have two integer and seven real fields, commands four and six.
// clang-format off
constexpr std::array<CardFormat, 38> cardFormats{{
    // name  section   integers reals radius fields            wire
    {"CM",   Comment,  0,       0},
    {"CE",   Comment,  0,       0},
    {"GW",   Geometry, 2,       7,    field(8),                true},   // straight wire
    {"GA",   Geometry, 2,       7,    field(5),                true},   // wire arc
    {"GH",   Geometry, 2,       7,    field(8),                true},   // helix
    {"GC",   Geometry, 2,       7,    field(3) | field(4)},             // taper of the wire before
    {"GM",   Geometry, 2,       7},                                     // move, copy
    {"GR",   Geometry, 2,       7},                                     // cylinder of copies
    {"GX",   Geometry, 2,       7},                                     // reflection
    {"GS",   Geometry, 2,       7},                                     // scale
    {"GF",   Geometry, 2,       7},                                     // Green's function file
    {"SP",   Geometry, 2,       7},                                     // patch
    {"SM",   Geometry, 2,       7},                                     // patches
    {"SC",   Geometry, 2,       7},                                     // patch corners
    {"GE",   Geometry, 2,       7},                                     // end of geometry
    {"CP",   Command,  4,       6},
    {"EK",   Command,  4,       6},
    {"EN",   Command,  4,       6},
    {"EX",   Command,  4,       6},
    {"FR",   Command,  4,       6},
    {"GD",   Command,  4,       6},
    {"GN",   Command,  4,       6,    field(7)},                        // radial wires' radius
    {"KH",   Command,  4,       6},
    {"LD",   Command,  4,       6},
    {"NE",   Command,  4,       6},
    {"NH",   Command,  4,       6},
    {"NT",   Command,  4,       6},
    {"NX",   Command,  4,       6},
    {"PL",   Command,  4,       6},
    {"PQ",   Command,  4,       6},
    {"PT",   Command,  4,       6},
    {"RP",   Command,  4,       6},
    {"TL",   Command,  4,       6},
    {"WG",   Command,  4,       6},
    {"XQ",   Command,  4,       6},
    {"Z0",   Dialect,  0,       10},                                    // line impedance of the SWR
    {"ZO",   Dialect,  0,       10},                                    // the same, as once written
    {"SY",   Dialect,  0,       0},                                     // symbols, read apart
}};
// clang-format on

}  // namespace

const CardFormat* findCardFormat(std::string_view name) {
  for (const CardFormat& format : cardFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

}  // namespace qz::nec
