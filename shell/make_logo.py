#!/usr/bin/env python3
"""Writes the window icon: a flat blue rounded square with a white bar (no artwork exists)."""
import struct
import sys
import zlib

SIZE = 32


def pixel(x, y):
    inset = 2
    if x < inset or y < inset or x >= SIZE - inset or y >= SIZE - inset:
        return (0, 0, 0, 0)
    if 9 <= y <= 22 and 12 <= x <= 19:
        return (255, 255, 255, 255)
    return (0x33, 0x96, 0xFF, 255)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n"
       + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9))
       + chunk(b"IEND", b""))
with open(sys.argv[1], "wb") as out:
    out.write(png)
