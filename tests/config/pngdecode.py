#!/usr/bin/env python3
"""Decodes a PNG file on its own (zlib only) and prints what the image tests check:

    size W H
    type COLOURTYPE BITDEPTH
    plte R,G,B R,G,B ...      (when there is a palette)
    trns A A ...              (when there is a transparency chunk)
    pixels HEX                (the unfiltered rows, filter bytes removed)

Any damage (signature, chunk CRC, missing chunks, bad filter) is reported on
standard error with exit status 1.
"""
import struct
import sys
import zlib


def fail(text):
    sys.stderr.write("pngdecode: " + text + "\n")
    sys.exit(1)


def main(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("bad signature")
    pos, chunks = 8, []
    while pos < len(data):
        if pos + 12 > len(data):
            fail("truncated chunk")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            fail("bad CRC in " + kind.decode("latin-1"))
        chunks.append((kind, body))
        pos += 12 + length
    if not chunks or chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
        fail("IHDR must come first and IEND last")
    w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if interlace:
        fail("interlaced images are not handled")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    if depth != 8:
        fail("only 8-bit samples are handled")
    bpp = channels
    print("size %d %d" % (w, h))
    print("type %d %d" % (ctype, depth))
    for kind, body in chunks:
        if kind == b"PLTE":
            print("plte " + " ".join("%d,%d,%d" % tuple(body[i:i + 3]) for i in range(0, len(body), 3)))
        elif kind == b"tRNS":
            print("trns " + " ".join(str(b) for b in body))
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = w * bpp
    if len(raw) != h * (stride + 1):
        fail("image data has %d bytes, expected %d" % (len(raw), h * (stride + 1)))
    out, prev = bytearray(), bytearray(stride)
    for y in range(h):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 0:
                pred = 0
            elif ftype == 1:
                pred = a
            elif ftype == 2:
                pred = b
            elif ftype == 3:
                pred = (a + b) // 2
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            else:
                fail("bad filter type %d" % ftype)
            line[i] = (line[i] + pred) & 0xFF
        out += line
        prev = line
    print("pixels " + out.hex())


if __name__ == "__main__":
    main(sys.argv[1])
