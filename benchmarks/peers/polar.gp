# The azimuth cut of a plot file as a polar plot in the same geometry as QZVIEW's
# logarithmic polar scale (radius 0.89 to the power of -dB/2), drawn by gnuplot's
# pngcairo terminal, or by the one `term` names: svg (gnuplot's own, without
# cairo) or pdfcairo. Variables from the command line (-e): datafile (angle, dB,
# radius a line), outfile, plottitle, legend, term.
if (!exists("term")) term = "pngcairo"
if (term eq "svg") {
  set terminal svg size 800,800 font "DejaVu Sans,11"
} else {
  if (term eq "pdfcairo") {
    set terminal pdfcairo size 8.333in,8.333in font "DejaVu Sans,11"
  } else {
    set terminal pngcairo size 800,800 font "DejaVu Sans,11"
  }
}
set output outfile
set polar
set angles degrees
set theta top counterclockwise
set size square
unset border
unset xtics
unset ytics
unset key
set rrange [0:1]
set rtics ("0" 1, "-10" 0.5584, "-20" 0.3118, "-30" 0.1741, "-40" 0.0972) scale 0
set ttics 0, 30
set grid polar 15 lt 0 lc rgb "#606060"
set title plottitle
set label 1 legend at screen 0.02, screen 0.02
plot datafile using 1:3 with lines lw 2 lc rgb "#0050c0"
