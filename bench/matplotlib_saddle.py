#!/usr/bin/python3
"""The default picture of saddleplot drawn by matplotlib, to compare vector files with.

    bench/matplotlib_saddle.py OUTPUT.svg|OUTPUT.pdf [--ox 41] [--oz 40]

The same curves in the same projection and colours, each sampled as the raster samples it
(a thousandth of its half-range a step), on a 500 x 500 px figure with a black background,
lines one pixel wide: what a user of matplotlib would write to draw this surface.
"""
import argparse
import math

import matplotlib

K = math.sqrt(2) / 4  # depth moves K left and K down
A = B = P = 1.0
Q = -1.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--ox", type=int, default=41)
    parser.add_argument("--oz", type=int, default=40)
    args = parser.parse_args()
    matplotlib.use("svg" if args.output.endswith(".svg") else "pdf")
    import matplotlib.pyplot as plt
    import numpy as np

    NX, NZ = (args.ox - 1) // 2, args.oz // 2
    H = P * P / (A * A)
    V = B * math.sqrt(H - Q)
    R = K * K * B * B / 4 + H
    LX, LZ = 2 * (K * V + P), (R - Q) + K * V
    M = 480 / LX if LX > LZ else 480 / LZ

    def picture(x, y, z):  # pixels: right of column 250, below row 10
        return 250 + M * (x - K * y), 10 + M * (R - z + K * y)

    figure = plt.figure(figsize=(500 / 96, 500 / 96), dpi=96, facecolor="black")
    axes = figure.add_axes((0, 0, 1, 1), facecolor="black")
    axes.set_xlim(0, 500)
    axes.set_ylim(500, 0)
    axes.set_axis_off()
    width = 72 / 96  # points: one pixel

    def draw(x, y, z, colour):
        column, row = picture(np.asarray(x), np.asarray(y), np.asarray(z))
        axes.plot(column, row, color=colour, linewidth=width)

    for i in range(-NX, NX + 1):  # sections x = const, red
        X = i * P / NX
        v = B * math.sqrt(X * X / (A * A) - Q)
        Y = np.linspace(-v, v, 2001)
        draw(np.full_like(Y, X), Y, X * X / (A * A) - Y * Y / (B * B), "#ff0000")
    for end in ((P, P * B / A), (-P, -P * B / A), (P, -P * B / A), (-P, P * B / A)):
        draw([0, end[0]], [0, end[1]], [0, 0], "#ffff00")  # the lines of z = z0
    X = np.linspace(-P, P, 2001)
    for i in range(1, NZ + 1):  # levels below the saddle point
        c = i * Q / NZ
        Y = B * np.sqrt(X * X / (A * A) - c)
        draw(X, Y, np.full_like(X, c), "#008000")
        draw(X, -Y, np.full_like(X, c), "#008000")
    for i in range(1, NZ):  # levels above it
        c = i * H / NZ
        X = np.linspace(A * math.sqrt(c), P, 1001)
        Y = B * np.sqrt(np.abs(X * X / (A * A) - c))
        for sx, sy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
            draw(sx * X, sy * Y, np.full_like(X, c), "#008000")
    X = np.linspace(0, P, 1001)  # the parabola of y = y0
    for sx in (1, -1):
        draw(sx * X, np.zeros_like(X), X * X / (A * A), "#00ffff")
    figure.savefig(args.output, facecolor="black")


if __name__ == "__main__":
    main()
