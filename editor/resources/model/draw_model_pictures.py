#!/usr/bin/env python3
"""Draws the pictures the editor reads from its folder "Model" beside the program.

    python3 editor/resources/model/draw_model_pictures.py

- "wall_small1.png" to "wall_small5.png", "floor_small1.png" to "floor_small5.png":
  the built-in wall and floor textures of indoor scenes (and their button icons);
- "outdoorterrain_0.png" to "outdoorterrain_11.png": the terrain textures offered for
  painting outdoor terrain;
- "water.jpg" (the default water texture) and "water_001.png" to "water_003.png"
  (the water presets);
- "shiqiang.png": the stone of the tunnel layer every new terrain gets.

Each is 64 x 64 and seamless, so that it repeats across walls, floors, terrain and
water. The pictures are written beside this script and staged into the program's
"Model" folder by the build, where the editor's resource manager script registers
each as a texture resource under its own name; they are committed, run the script
again after changing it. Standard library only: PNG through draw_icons' Canvas, the one JPEG through the
small baseline encoder below.
"""

import functools
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "images"))
from draw_icons import Canvas  # noqa: E402

SIZE = 64


# Seamless value noise: a lattice that repeats every `period` cells, smoothly
# interpolated, summed over a few octaves.


@functools.lru_cache(maxsize=None)
def lattice(seed, period):
    state = seed * 2654435761 % 4294967296 or 1
    values = []
    for _ in range(period * period):
        state = (state * 1103515245 + 12345) % 2147483648
        values.append(state / 2147483648.0)
    return values


def noise(x, y, seed, period):
    values = lattice(seed, period)
    cell = SIZE / period
    gx, gy = x / cell, y / cell
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - x0, gy - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return values[(j % period) * period + (i % period)]

    top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx
    bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx
    return top + (bottom - top) * sy


def turbulence(x, y, seed, octaves=3):
    total, weight, period = 0.0, 0.0, 4
    for octave in range(octaves):
        amplitude = 0.5**octave
        total += noise(x, y, seed + octave, period) * amplitude
        weight += amplitude
        period *= 2
    return total / weight


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def paint(canvas, colour_at):
    """Sets every pixel from colour_at(x, y), opaque."""
    for y in range(SIZE):
        for x in range(SIZE):
            r, g, b = colour_at(x + 0.5, y + 0.5)
            canvas.pixels[y * SIZE + x] = [max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)), 1.0]


def textured(dark, light, seed, octaves=3):
    return lambda x, y: mix(dark, light, turbulence(x, y, seed, octaves))


# Walls.


def bricks(c, mortar, colours, rows=4):
    c.rect(0, 0, SIZE, SIZE, mortar)
    course = SIZE // rows
    length = 2 * course
    for row in range(rows):
        shift = 0 if row % 2 == 0 else -course
        for column in range(SIZE // length + 1):
            x = shift + column * length
            colour = colours[(row + column) % len(colours)]
            for offset in (0, SIZE):
                c.rect(x + offset + 1, row * course + 1, length - 3, course - 3, colour, radius=1.0)


def wall_bricks(c):
    bricks(c, (196, 190, 178), [(170, 92, 70), (182, 104, 78), (160, 86, 66), (176, 98, 72)])


def wall_plaster(c):
    paint(c, textured((214, 206, 190), (236, 230, 218), 11))


def wall_stone(c):
    paint(c, textured((120, 122, 126), (168, 170, 172), 21, 4))
    for y in (0, 21, 42):
        c.rect(0, y, SIZE, 1.5, (84, 86, 90))
    for row, y in enumerate((0, 21, 42)):
        for x in ((10, 42) if row % 2 == 0 else (26, 58)):
            c.rect(x, y, 1.5, 21, (84, 86, 90))


def wall_panels(c):
    c.rect(0, 0, SIZE, SIZE, (132, 96, 62))
    for x in (0, 32):
        c.rect(x + 3, 3, 26, 58, (154, 114, 76), radius=2.0)
        c.frame(x + 3, 3, 26, 58, 1.5, (110, 80, 50), radius=2.0)


def wall_tiles(c):
    c.rect(0, 0, SIZE, SIZE, (200, 204, 206))
    for row in range(4):
        for column in range(4):
            shade = (150, 186, 206) if (row + column) % 2 == 0 else (176, 206, 222)
            c.rect(column * 16 + 1, row * 16 + 1, 14, 14, shade)


# Floors.


def floor_boards(c):
    c.rect(0, 0, SIZE, SIZE, (96, 70, 44))
    colours = [(150, 112, 72), (162, 122, 80), (140, 104, 66), (156, 118, 76)]
    for board in range(4):
        joint = (board * 23) % SIZE
        for top in (joint - SIZE, joint):
            c.rect(board * 16 + 1, top + 1, 14, SIZE - 2, colours[board])


def floor_checker(c):
    for row in range(4):
        for column in range(4):
            shade = (230, 226, 216) if (row + column) % 2 == 0 else (60, 62, 68)
            c.rect(column * 16, row * 16, 16, 16, shade)


def floor_flagstones(c):
    paint(c, textured((132, 120, 104), (176, 164, 146), 31, 4))
    for y in (0, 32):
        c.rect(0, y, SIZE, 1.5, (90, 82, 72))
    for x, y in ((0, 0), (40, 0), (20, 32), (52, 32)):
        c.rect(x, y, 1.5, 32, (90, 82, 72))


def floor_carpet(c):
    paint(c, textured((120, 36, 40), (150, 52, 56), 41))
    c.frame(4, 4, 56, 56, 3, (196, 160, 72))


def floor_parquet(c):
    c.rect(0, 0, SIZE, SIZE, (104, 74, 46))
    for row in range(4):
        for column in range(4):
            x, y = column * 16, row * 16
            colour = (176, 130, 84) if (row + column) % 2 == 0 else (158, 114, 72)
            for strip in range(3):
                if (row + column) % 2 == 0:
                    c.rect(x + 1, y + 1 + strip * 5, 14, 4, colour)
                else:
                    c.rect(x + 1 + strip * 5, y + 1, 4, 14, colour)


# Terrain.


def terrain(dark, light, seed, octaves=3):
    return lambda c: paint(c, textured(dark, light, seed, octaves))


def terrain_pebbles(c):
    paint(c, textured((118, 104, 86), (150, 136, 116), 71))
    for i in range(14):
        x, y = (i * 37) % SIZE, (i * 23 + 7) % SIZE
        c.ellipse(x, y, 3 + i % 3, 2 + i % 2, (170, 164, 154))


def terrain_cracked(c):
    paint(c, textured((176, 146, 104), (204, 176, 132), 81))
    c.stroke([(0, 20), (18, 26), (30, 14), (48, 22), (64, 20)], 1.2, (120, 96, 64))
    c.stroke([(30, 14), (34, 40), (22, 64)], 1.2, (120, 96, 64))
    c.stroke([(34, 40), (58, 46)], 1.2, (120, 96, 64))


def paving(mortar, colours, rows):
    return lambda c: bricks(c, mortar, colours, rows)


# In the order of the captions the new-scene dialog gives them: "Brick-1" to "Brick-4"
# (0 to 3), "Rock-1" to "Rock-3" (4 to 6), "Land-1" to "Land-3" (7 to 9), "Grass-1"
# (10, the new scene's base) and "Grass-2" (11).
TERRAINS = [
    paving((150, 140, 126), [(168, 84, 62), (156, 76, 58), (178, 96, 70)], 8),  # red paving
    paving((120, 120, 118), [(150, 150, 146), (134, 134, 130), (164, 162, 156)], 8),  # grey cobbles
    paving((170, 150, 110), [(206, 176, 112), (196, 164, 100), (216, 188, 126)], 8),  # yellow paving
    paving((60, 54, 50), [(104, 84, 70), (94, 76, 64), (116, 94, 78)], 4),  # dark bricks
    terrain((110, 110, 112), (160, 160, 162), 103, 4),  # rock
    terrain((70, 64, 62), (100, 92, 88), 109, 4),  # dark stone
    terrain_pebbles,
    terrain((96, 70, 46), (138, 104, 72), 102),  # earth
    terrain((90, 78, 66), (118, 104, 90), 107),  # mud
    terrain_cracked,
    terrain((62, 112, 44), (104, 156, 70), 101),  # grass
    terrain((46, 84, 36), (78, 118, 54), 106, 4),  # moss
]


# The stone of a terrain's tunnel walls ("shiqiang", a stone wall).
def tunnel_stone(c):
    bricks(c, (70, 70, 74), [(124, 120, 114), (110, 106, 100), (136, 130, 122)], rows=4)


# Water.


def water(deep, light, seed):
    def colour_at(x, y):
        ripple = 0.5 + 0.5 * math.sin(2 * math.pi * (x / SIZE * 2 + turbulence(x, y, seed) * 1.5))
        return mix(deep, light, 0.6 * turbulence(x, y, seed + 5) + 0.4 * ripple)

    return lambda c: paint(c, colour_at)


WATERS = [
    water((30, 80, 120), (90, 150, 190), 201),
    water((20, 96, 104), (80, 170, 170), 211),
    water((40, 60, 110), (110, 130, 190), 221),
]


# Baseline JPEG (YCbCr 4:4:4, the standard tables of the JPEG standard's annex K).

LUMA_QUANT = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]  # fmt: skip
CHROMA_QUANT = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
] + [99] * 32  # fmt: skip
ZIGZAG = [
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
]  # fmt: skip
DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = (
    [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D],
    bytes.fromhex(
        "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435"
        "363738393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798"
        "999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4"
        "f5f6f7f8f9fa"
    ),
)
AC_CHROMA = (
    [0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77],
    bytes.fromhex(
        "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a26272829"
        "2a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495"
        "969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3"
        "f4f5f6f7f8f9fa"
    ),
)


def huffman_codes(table):
    counts, symbols = table
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.bits = 0
        self.count = 0

    def put(self, value, length):
        for shift in range(length - 1, -1, -1):
            self.bits = (self.bits << 1) | ((value >> shift) & 1)
            self.count += 1
            if self.count == 8:
                self.out.append(self.bits)
                if self.bits == 0xFF:
                    self.out.append(0)  # byte stuffing
                self.bits = self.count = 0

    def flush(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)


def magnitude(value):
    size = abs(value).bit_length()
    return size, value if value >= 0 else value + (1 << size) - 1


COSINES = [[math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]


def dct(block):
    result = [0.0] * 64
    for v in range(8):
        for u in range(8):
            total = 0.0
            for y in range(8):
                row = block[y * 8 : y * 8 + 8]
                cu = COSINES[u]
                total += COSINES[v][y] * sum(row[x] * cu[x] for x in range(8))
            scale = (math.sqrt(0.5) if u == 0 else 1.0) * (math.sqrt(0.5) if v == 0 else 1.0)
            result[v * 8 + u] = 0.25 * scale * total
    return result


def jpeg(canvas):
    width, height = canvas.width, canvas.height
    planes = [[0.0] * (width * height) for _ in range(3)]
    for i, (r, g, b, _) in enumerate(canvas.pixels):
        planes[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128
        planes[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b
        planes[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b
    quants = [LUMA_QUANT, CHROMA_QUANT, CHROMA_QUANT]
    tables = [
        (huffman_codes(DC_LUMA), huffman_codes(AC_LUMA)),
        (huffman_codes(DC_CHROMA), huffman_codes(AC_CHROMA)),
        (huffman_codes(DC_CHROMA), huffman_codes(AC_CHROMA)),
    ]
    writer = BitWriter()
    previous = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            for plane in range(3):
                block = [planes[plane][(by + y) * width + bx + x] for y in range(8) for x in range(8)]
                coefficients = dct(block)
                zz = [int(round(coefficients[ZIGZAG[k]] / quants[plane][ZIGZAG[k]])) for k in range(64)]
                dc_codes, ac_codes = tables[plane]
                size, bits = magnitude(zz[0] - previous[plane])
                previous[plane] = zz[0]
                writer.put(*dc_codes[size])
                writer.put(bits, size)
                run = 0
                for k in range(1, 64):
                    if zz[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        writer.put(*ac_codes[0xF0])
                        run -= 16
                    size, bits = magnitude(zz[k])
                    writer.put(*ac_codes[(run << 4) | size])
                    writer.put(bits, size)
                    run = 0
                if run:
                    writer.put(*ac_codes[0x00])
    writer.flush()

    def segment(marker, data):
        return struct.pack(">HH", marker, len(data) + 2) + data

    def quant_table(index, table):
        return bytes([index]) + bytes(table[ZIGZAG[k]] for k in range(64))

    def huffman_table(kind, table):
        counts, symbols = table
        return bytes([kind]) + bytes(counts) + bytes(symbols)

    header = b"\xff\xd8" + segment(0xFFE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    header += segment(0xFFDB, quant_table(0, LUMA_QUANT) + quant_table(1, CHROMA_QUANT))
    header += segment(
        0xFFC0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])
    )
    header += segment(
        0xFFC4,
        huffman_table(0x00, DC_LUMA)
        + huffman_table(0x10, AC_LUMA)
        + huffman_table(0x01, DC_CHROMA)
        + huffman_table(0x11, AC_CHROMA),
    )
    header += segment(0xFFDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    return header + bytes(writer.out) + b"\xff\xd9"


PICTURES = (
    [("wall_small%d.png" % (i + 1), draw) for i, draw in enumerate(
        [wall_bricks, wall_plaster, wall_stone, wall_panels, wall_tiles])]
    + [("floor_small%d.png" % (i + 1), draw) for i, draw in enumerate(
        [floor_boards, floor_checker, floor_flagstones, floor_carpet, floor_parquet])]
    + [("outdoorterrain_%d.png" % i, draw) for i, draw in enumerate(TERRAINS)]
    + [("water_%03d.png" % (i + 1), draw) for i, draw in enumerate(WATERS)]
    + [("shiqiang.png", tunnel_stone)]
)  # fmt: skip


def main():
    for name, draw in PICTURES:
        canvas = Canvas(SIZE, SIZE)
        draw(canvas)
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(canvas.png())
    canvas = Canvas(SIZE, SIZE)
    WATERS[0](canvas)
    with open(os.path.join(HERE, "water.jpg"), "wb") as out:
        out.write(jpeg(canvas))


if __name__ == "__main__":
    main()
