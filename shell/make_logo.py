#!/usr/bin/env python3
"""Writes the window icon: a flat blue rounded square with a white bar (no artwork exists)."""
import sys

from painted_png import write_png

SIZE = 32


def pixel(x, y):
    inset = 2
    if x < inset or y < inset or x >= SIZE - inset or y >= SIZE - inset:
        return (0, 0, 0, 0)
    if 9 <= y <= 22 and 12 <= x <= 19:
        return (255, 255, 255, 255)
    return (0x33, 0x96, 0xFF, 255)


write_png(sys.argv[1], SIZE, SIZE, pixel)
