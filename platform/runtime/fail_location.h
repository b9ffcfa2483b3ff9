// Location numbers: each place in the program that can fail has its own number,
// reported in "Report error N at line L" messages. The numbers are part of what
// users report back, so they never change; new places get new numbers.
#pragma once

namespace qz {

enum class FailLocation : int {
  SetGraphicsMode = 110,
  SetTextMode = 120,
  DisplayPage = 130,
  PixelOverflow = 140,
  ReadPlotLine = 210,
  ReadPlotNumber = 220,
  ReadPlotCount = 230,
  PlotCountRange = 240,
  ReadPlotData = 250,
  LegendOverflow = 260,
  SaveColoursOpen = 410,
  SaveColoursWrite = 420,
  PrinterOpen = 510,
  PrinterWrite = 520,
  PrinterClose = 530,
  Internal = 900,
  OutOfMemory = 910,
};

inline int locationNumber(FailLocation location) { return static_cast<int>(location); }

}  // namespace qz
