#!/usr/bin/env python3
"""Compares a screenshot of the client's window (an X window dump, as xwd
writes it) with the picture the client says it showed (a PNG it wrote).

Usage: compare_window_shot.py WINDOW.xwd SHOWN.png [TOLERANCE]

Prints the share of pixels that differ by more than 2 levels in any colour
and exits 0 when it is at most TOLERANCE (default 0.001), 1 otherwise, 2 when
a file cannot be read. Only the standard library: PNG is inflated with zlib,
the dump is read as the X protocol lays it out."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, width, height, depth, ctype, idat = 8, 0, 0, 0, 0, b""
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace != 0:
                raise ValueError("only 8-bit RGB or RGBA PNG without interlacing")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    channels = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 0xFF
            elif f == 2:
                line[i] = (line[i] + b) & 0xFF
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, [[tuple(r[x * channels:x * channels + 3]) for x in range(width)] for r in rows]


def read_xwd(path):
    data = open(path, "rb").read()
    header_size, version, fmt, depth, width, height = struct.unpack(">6I", data[:24])
    if version != 7 or fmt != 2:
        raise ValueError("only version 7 ZPixmap dumps")
    (xoffset, byte_order, unit, bit_order, pad, bpp, line_bytes, visual, rmask, gmask, bmask, bits_rgb, ncolors,
     ncmap, win_w, win_h, win_x, win_y, border) = struct.unpack(">19I", data[24:100])
    if bpp != 32:
        raise ValueError("only 32 bits per pixel")
    start = header_size + ncolors * 12
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        s = 0
        while mask and not mask & 1:
            mask >>= 1
            s += 1
        return s

    rs, gs, bs = shift(rmask), shift(gmask), shift(bmask)
    rows = []
    for y in range(height):
        line = data[start + y * line_bytes:start + y * line_bytes + width * 4]
        px = struct.unpack(order + "%dI" % width, line)
        rows.append([((p & rmask) >> rs, (p & gmask) >> gs, (p & bmask) >> bs) for p in px])
    return width, height, rows


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    tolerance = float(sys.argv[3]) if len(sys.argv) > 3 else 0.001
    try:
        ww, wh, window = read_xwd(sys.argv[1])
        pw, ph, shown = read_png(sys.argv[2])
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print("compare: cannot read: %s" % e)
        return 2
    if (ww, wh) != (pw, ph):
        print("compare: the window is %dx%d, the picture %dx%d" % (ww, wh, pw, ph))
        return 1
    differing = 0
    for y in range(wh):
        for a, b in zip(window[y], shown[y]):
            if max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > 2:
                differing += 1
    share = differing / float(ww * wh)
    print("compare: %d of %d pixels differ (%.4f%%)" % (differing, ww * wh, share * 100))
    return 0 if share <= tolerance else 1


if __name__ == "__main__":
    sys.exit(main())
