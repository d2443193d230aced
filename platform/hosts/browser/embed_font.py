#!/usr/bin/env python3
"""embed_font.py FONT SCRIPT: writes a script for the page that carries FONT gzip-compressed, as
base64 text in Module.alcohol75Font; the page unpacks it with the browser's DecompressionStream.
The output depends on the font's bytes alone (no time stamp), so rebuilds give the same page."""
import base64
import gzip
import sys


def main():
    font, script = sys.argv[1:3]
    with open(font, "rb") as source:
        packed = gzip.compress(source.read(), compresslevel=9, mtime=0)
    with open(script, "w", encoding="ascii") as out:
        out.write("Module.alcohol75Font = '%s';\n" % base64.b64encode(packed).decode("ascii"))


if __name__ == "__main__":
    main()
