#!/usr/bin/env python3
"""find_picture.py SCREEN PICTURE: prints "X Y", where PICTURE lies pixel for pixel inside SCREEN
(the first place from the top), or ends with status 1 when it is nowhere. Both are image files
that ImageMagick's convert reads."""
import subprocess
import sys


def read_rgb(path):
    """Width, height and the RGB bytes of a picture, through a binary PPM."""
    data = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4][-width * height * 3:]


def row(pixels, width, y, x=0, count=None):
    start = (y * width + x) * 3
    return pixels[start:start + (count if count is not None else width - x) * 3]


def find(screen, picture):
    screen_width, screen_height, screen_pixels = screen
    width, height, pixels = picture
    first = row(pixels, width, 0)
    for y in range(screen_height - height + 1):
        line = row(screen_pixels, screen_width, y)
        at = line.find(first)
        while at >= 0:
            x = at // 3
            if at % 3 == 0 and all(
                row(screen_pixels, screen_width, y + r, x, width) == row(pixels, width, r)
                for r in range(1, height)
            ):
                return x, y
            at = line.find(first, at + 1)
    return None


def main():
    found = find(read_rgb(sys.argv[1]), read_rgb(sys.argv[2]))
    if found is None:
        return 1
    print(*found)
    return 0


if __name__ == "__main__":
    sys.exit(main())
