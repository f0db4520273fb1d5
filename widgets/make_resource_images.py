#!/usr/bin/env python3
"""Paints the two pictures compiled into the widget library: the combo box's
drop-down arrow and the hovered/selected row of its popup list.
Usage: make_resource_images.py <output folder>"""
import os
import sys

from painted_png import write_png


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    grey = (0x78, 0x78, 0x78, 255)
    clear = (0, 0, 0, 0)
    # A grey triangle pointing down.
    write_png(os.path.join(out, 'xlr.png'), 10, 6,
              lambda x, y: grey if y <= 4 and abs(x - 4.5) <= 4.5 - y else clear)
    # Pale blue row.
    write_png(os.path.join(out, 'treeitem.png'), 20, 24, lambda x, y: (0xe3, 0xf0, 0xff, 255))


if __name__ == '__main__':
    main()
