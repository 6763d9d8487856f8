#!/usr/bin/python3
"""Reads a search.idx file and prints the hits of the words that begin with a prefix.

usage: searchidx.py FILE PREFIX
One line per hit, in file order: word, url, title, occurrences, high|normal.
"""
import struct
import sys


def u32(data, at):
    return struct.unpack_from(">I", data, at)[0]


def cstring(data, at):
    end = data.index(b"\0", at)
    return data[at:end], end + 1


def lookup(data, prefix):
    if data[:4] != b"QVXS":
        raise SystemExit("not a search index")
    key = prefix.encode().lower()  # ASCII letters only, as the index does
    if len(key) < 2:
        raise SystemExit("a prefix needs two bytes")
    at = u32(data, 4 + 4 * (key[0] * 256 + key[1]))
    hits = []
    while at:
        word, at = cstring(data, at)
        if not word:
            break
        record = u32(data, at)
        at += 4
        if not word.startswith(key):
            continue
        for i in range(u32(data, record)):
            url_at, freq = struct.unpack_from(">II", data, record + 4 + 8 * i)
            title, url_at = cstring(data, url_at)
            url, _ = cstring(data, url_at)
            hits.append((word.decode(), url.decode(), title.decode(), freq >> 1,
                         "high" if freq & 1 else "normal"))
    return hits


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    for hit in lookup(data, sys.argv[2]):
        print("\t".join(str(x) for x in hit))


if __name__ == "__main__":
    main()
