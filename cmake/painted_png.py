"""Writes an 8-bit RGBA PNG from a pixel function, for the build-time painting scripts
(no artwork exists). Imported by the scripts vesto_painted_resources runs."""
import struct
import zlib


def write_png(path, width, height, pixel):
    """pixel(x, y) returns an (r, g, b, a) tuple."""
    rows = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9))
                + chunk(b'IEND', b''))
