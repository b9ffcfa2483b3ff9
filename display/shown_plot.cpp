#include "display/shown_plot.h"

namespace qz {
namespace {

// The polar plot shows at most this much of the ground text, in the top right
// corner, off the circle.
constexpr std::size_t polarGroundTextWidth = 23;

WindowKind windowKindOf(const ShownPlot& plot) {
  if (!plot.view.polarPlot) return WindowKind::Rectangular;
  return plot.angleSpan == 180 ? WindowKind::PolarHalf : WindowKind::PolarFull;
}

}  // namespace

ShownPlot prepareShownPlot(const Antenna& shown, const Antenna& other, const ViewState& view, DisplayMode mode) {
  const AntennaPlot& plot = shown.plot;
  const bool elevation = view.elevationView;
  const float offset = shown.offsets.forCut(elevation);
  ShownPlot p;
  p.view = view;
  p.hasPlot = !elevation || plot.hasElevationCut();
  p.angleStep = plot.angleStep > 0 ? plot.angleStep : 1;
  p.angleSpan = plot.angleSpan;
  p.title = plot.title;
  p.groundText = plot.groundText;
  if (view.polarPlot && p.groundText.size() > polarGroundTextWidth) p.groundText.resize(polarGroundTextWidth);
  p.frequencyLabel = plot.frequencyLabel;
  p.cutCaption = elevation ? plot.elevationCutCaption : plot.azimuthCutCaption;
  const AntennaPlot& legendSource = offset == 0 ? plot : other.plot;
  p.legend = elevation ? legendSource.elevationLegend : legendSource.azimuthLegend;
  if (!p.hasPlot) {
    p.legend.clear();
    return p;
  }
  const PlotCut& cut = elevation ? plot.elevationCut : plot.azimuthCut;
  for (int i = 0; i <= 360; i += p.angleStep) {
    const auto index = static_cast<std::size_t>(i);
    p.trace[index] = cut[index] - offset;
  }
  // A polar plot is a full circle, an elevation cut over ground a half one (or a
  // 180-degree axis); otherwise the span is the one the file was loaded with.
  if (view.polarPlot) p.angleSpan = 360;
  if (elevation && plot.overGround) p.angleSpan = 180;
  p.mapping = setPlotWindow(selectPlotViewport(mode, view.polarPlot), windowKindOf(p), p.angleSpan, view.gainCutoff);
  return p;
}

}  // namespace qz
