#!/usr/bin/env python3
"""Draws the program icon, an orb of digits ringed by petals: orbisk-SIZE.png from 16 to 256
pixels (the Qt window takes 16 and 32, an installed copy all of them as its desktop icon) and
orbisk.ico with 16, 32, 48, 64 and 256 pixel images (both Windows programs; the largest is stored
as PNG, as Windows takes it).

Standard library only: shapes are supersampled for smooth edges, the digits come from a 3 x 5
pixel font scaled by whole pixels so that they stay crisp at every size. Run from this folder to
regenerate the images.
"""

import math
import struct
import zlib

DIGITS = {
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "2": ["##.", "..#", ".#.", "#..", "###"],
}

PETAL_COLOURS = [(255, 157, 46), (255, 208, 64)]
ORB_LIGHT = (127, 214, 255)
ORB_DARK = (27, 79, 168)
DIGIT_COLOUR = (255, 255, 255)
SAMPLES = 8


def blend(under, over, alpha):
    """Paints `over` with coverage `alpha` onto the RGBA pixel `under`."""
    r, g, b, a = under
    out_a = alpha + a * (1 - alpha)
    if out_a == 0:
        return (0, 0, 0, 0)
    mix = [(over[k] * alpha + under[k] * a * (1 - alpha)) / out_a for k in range(3)]
    return (mix[0], mix[1], mix[2], out_a)


def coverage(x, y, cx, cy, r):
    """Share of the pixel (x, y) that the circle covers."""
    inside = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px = x + (sx + 0.5) / SAMPLES
            py = y + (sy + 0.5) / SAMPLES
            if (px - cx) ** 2 + (py - cy) ** 2 <= r * r:
                inside += 1
    return inside / (SAMPLES * SAMPLES)


def draw(size, orb_r, petal_r, petal_ring, text, digit_scale):
    c = size / 2
    pixels = [[(0, 0, 0, 0) for _ in range(size)] for _ in range(size)]

    def circle(cx, cy, r, colour_at):
        rows = range(max(0, int(cy - r) - 1), min(size, int(cy + r) + 2))
        columns = range(max(0, int(cx - r) - 1), min(size, int(cx + r) + 2))
        for y in rows:
            for x in columns:
                cov = coverage(x, y, cx, cy, r)
                if cov > 0:
                    pixels[y][x] = blend(pixels[y][x], colour_at(x + 0.5, y + 0.5), cov)

    for k in range(8):
        angle = k * math.pi / 4 + math.pi / 8
        colour = PETAL_COLOURS[k % 2]
        circle(c + petal_ring * math.cos(angle), c + petal_ring * math.sin(angle), petal_r,
               lambda x, y, colour=colour: colour)

    def orb_colour(x, y):
        # Lit from the top left.
        d = math.hypot(x - (c - orb_r * 0.45), y - (c - orb_r * 0.45)) / (orb_r * 1.6)
        t = min(1.0, d)
        return tuple(ORB_LIGHT[k] * (1 - t) + ORB_DARK[k] * t for k in range(3))

    circle(c, c, orb_r, orb_colour)

    glyph_w = 3 * digit_scale
    gap = digit_scale
    width = len(text) * glyph_w + (len(text) - 1) * gap
    left = int(round(c - width / 2))
    top = int(round(c - 5 * digit_scale / 2))
    for n, ch in enumerate(text):
        for row, line in enumerate(DIGITS[ch]):
            for col, mark in enumerate(line):
                if mark != "#":
                    continue
                for dy in range(digit_scale):
                    for dx in range(digit_scale):
                        x = left + n * (glyph_w + gap) + col * digit_scale + dx
                        y = top + row * digit_scale + dy
                        pixels[y][x] = blend(pixels[y][x], DIGIT_COLOUR, 1.0)
    return pixels


def png_bytes(pixels):
    size = len(pixels)
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes([round(r), round(g), round(b), round(a * 255)])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_png(path, pixels):
    with open(path, "wb") as f:
        f.write(png_bytes(pixels))


def write_ico(path, images):
    """An .ico of 32-bit images with alpha, each stored as a bottom-up DIB and its AND mask, but
    for the 256-pixel one, which Windows takes as PNG (and which would be 256 KiB as a DIB)."""
    entries = bytearray()
    bodies = bytearray()
    offset = 6 + 16 * len(images)
    for pixels in images:
        size = len(pixels)
        if size >= 256:
            body = png_bytes(pixels)
        else:
            mask_row = ((size + 31) // 32) * 4
            body = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
            for row in reversed(pixels):
                for r, g, b, a in row:
                    body += bytes([round(b), round(g), round(r), round(a * 255)])
            body += bytes(mask_row * size)  # the alpha channel decides; the mask shows everything
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body), offset)
        bodies += body
        offset += len(body)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)))
        f.write(entries)
        f.write(bodies)


# Per size: the orb's radius, a petal's radius, the radius of the petals' ring, and the pixels
# of one dot of the digit font.
SIZES = {
    16: (5.6, 1.9, 6.0, 1),
    24: (7.875, 2.775, 9.0, 1),
    32: (10.5, 3.7, 12.0, 2),
    48: (15.75, 5.55, 18.0, 3),
    64: (21.0, 7.4, 24.0, 4),
    128: (42.0, 14.8, 48.0, 8),
    256: (84.0, 29.6, 96.0, 16),
}
ICO_SIZES = [16, 32, 48, 64, 256]

if __name__ == "__main__":
    images = {size: draw(size, *SIZES[size][:3], "72", SIZES[size][3]) for size in SIZES}
    for size, pixels in images.items():
        write_png(f"orbisk-{size}.png", pixels)
    write_ico("orbisk.ico", [images[size] for size in ICO_SIZES])
