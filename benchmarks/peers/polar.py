# The azimuth cut of a plot file as a polar plot in the same geometry as QZVIEW's
# logarithmic polar scale (radius 0.89 to the power of -dB/2), drawn by matplotlib
# with the Agg backend. Usage: polar.py DATA OUT.png TITLE LEGEND, where DATA holds
# angle, dB and radius a line.
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402 (the backend is chosen first)
import numpy as np  # noqa: E402

GRID_DB = [0, -10, -20, -30, -40]


def main(data, out, title, legend):
    angle, _, radius = np.loadtxt(data, unpack=True)
    figure = plt.figure(figsize=(8, 8), dpi=100)
    axes = figure.add_subplot(projection="polar")
    axes.set_theta_zero_location("N")
    axes.set_theta_direction(1)
    axes.plot(np.radians(angle), radius, linewidth=2, color="#0050c0")
    axes.set_rlim(0, 1)
    axes.set_rticks([0.89 ** (-db / 2) for db in GRID_DB], labels=[str(db) for db in GRID_DB])
    axes.set_thetagrids(range(0, 360, 30))
    axes.set_title(title)
    figure.text(0.02, 0.02, legend)
    figure.savefig(out)


if __name__ == "__main__":
    main(*sys.argv[1:5])
