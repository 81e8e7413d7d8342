#!/usr/bin/env python3
"""Draws the editor's icons, title-bar buttons and logo into this folder.

    python3 editor/resources/images/draw_icons.py

Every picture is made here from simple shapes (polygons, circles, rings, strokes),
antialiased by sampling each pixel 4 x 4 times, and written as PNG with the
standard library only; the window icon "lumora.ico" holds 16 and 32 pixel
pictures. The files are committed; run the script again after changing it.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = 4

# The palette.
INK = (52, 58, 70)
GREY = (150, 155, 162)
LIGHT = (226, 230, 236)
WHITE = (255, 255, 255)
BLUE = (52, 120, 210)
SKY = (120, 180, 240)
GREEN = (56, 160, 82)
RED = (210, 60, 50)
ORANGE = (236, 150, 40)
YELLOW = (246, 200, 70)
BROWN = (150, 100, 60)
PALE_BLUE = (214, 228, 253)


class Canvas:
    """An RGBA picture painted with shapes given as inside(x, y) tests."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, inside, colour, box=None, alpha=1.0):
        x0, y0, x1, y1 = box if box else (0, 0, self.width, self.height)
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1)))
        step = 1.0 / SAMPLES
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside(x + (sx + 0.5) * step, y + (sy + 0.5) * step):
                            hits += 1
                if hits:
                    self._blend(x, y, colour, alpha * hits / (SAMPLES * SAMPLES))

    def _blend(self, x, y, colour, coverage):
        pixel = self.pixels[y * self.width + x]
        out_alpha = coverage + pixel[3] * (1.0 - coverage)
        for i in range(3):
            pixel[i] = (colour[i] * coverage + pixel[i] * pixel[3] * (1.0 - coverage)) / out_alpha
        pixel[3] = out_alpha

    def rows(self):
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                r, g, b, a = self.pixels[y * self.width + x]
                row += bytes((round(r), round(g), round(b), round(a * 255)))
            yield bytes(row)

    def png(self):
        raw = b"".join(b"\x00" + row for row in self.rows())

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")

    # Shapes.

    def polygon(self, points, colour, alpha=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(px, py):
            crossings = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    crossings = not crossings
                j = i
            return crossings

        self.fill(inside, colour, (min(xs), min(ys), max(xs) + 1, max(ys) + 1), alpha)

    def rect(self, x, y, w, h, colour, radius=0.0, alpha=1.0):
        def inside(px, py):
            if not (x <= px <= x + w and y <= py <= y + h):
                return False
            cx = min(max(px, x + radius), x + w - radius)
            cy = min(max(py, y + radius), y + h - radius)
            return (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius

        self.fill(inside, colour, (x, y, x + w + 1, y + h + 1), alpha)

    def frame(self, x, y, w, h, width, colour, radius=0.0):
        def inside(px, py):
            def within(ax, ay, aw, ah, ar):
                if not (ax <= px <= ax + aw and ay <= py <= ay + ah):
                    return False
                cx = min(max(px, ax + ar), ax + aw - ar)
                cy = min(max(py, ay + ar), ay + ah - ar)
                return (px - cx) ** 2 + (py - cy) ** 2 <= ar * ar

            inner_radius = max(0.0, radius - width)
            return within(x, y, w, h, radius) and not within(
                x + width, y + width, w - 2 * width, h - 2 * width, inner_radius
            )

        self.fill(inside, colour, (x, y, x + w + 1, y + h + 1))

    def ellipse(self, cx, cy, rx, ry, colour, alpha=1.0):
        self.fill(
            lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0,
            colour,
            (cx - rx, cy - ry, cx + rx + 1, cy + ry + 1),
            alpha,
        )

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self.ellipse(cx, cy, r, r, colour, alpha)

    def ring(self, cx, cy, r, width, colour, start=None, end=None):
        """A ring of the given width; with start and end (degrees, counter-clockwise
        from the right, y up) only that arc of it."""

        def inside(px, py):
            d = math.hypot(px - cx, py - cy)
            if not (r - width / 2 <= d <= r + width / 2):
                return False
            if start is None:
                return True
            angle = math.degrees(math.atan2(cy - py, px - cx)) % 360
            return (angle - start) % 360 <= (end - start) % 360

        self.fill(inside, colour, (cx - r - width, cy - r - width, cx + r + width + 1, cy + r + width + 1))

    def stroke(self, points, width, colour, alpha=1.0):
        """A polyline with round joins and caps."""
        segments = list(zip(points, points[1:]))

        def near(px, py):
            for (ax, ay), (bx, by) in segments:
                dx, dy = bx - ax, by - ay
                length = dx * dx + dy * dy
                t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
                if (px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2 <= (width / 2) ** 2:
                    return True
            return False

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.fill(near, colour, (min(xs) - width, min(ys) - width, max(xs) + width + 1, max(ys) + width + 1), alpha)

    def arrow_head(self, tip, direction, size, colour):
        dx, dy = direction
        length = math.hypot(dx, dy)
        dx, dy = dx / length, dy / length
        back = (tip[0] - dx * size, tip[1] - dy * size)
        left = (back[0] - dy * size * 0.7, back[1] + dx * size * 0.7)
        right = (back[0] + dy * size * 0.7, back[1] - dx * size * 0.7)
        self.polygon([tip, left, right], colour)


# A 5 x 7 pixel font for the logo.
GLYPHS = {
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
}


def text(canvas, x, y, word, scale, colour):
    for letter in word:
        for row, bits in enumerate(GLYPHS[letter]):
            for column, bit in enumerate(bits):
                if bit == "1":
                    canvas.rect(x + column * scale, y + row * scale, scale - 0.01, scale - 0.01, colour)
        x += 6 * scale


# Pictures shared by several icons.


def document(c, x, y, w, h, fill=WHITE):
    fold = w * 0.3
    c.polygon([(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)], INK)
    c.polygon(
        [(x + 1.5, y + 1.5), (x + w - fold, y + 1.5), (x + w - 1.5, y + fold), (x + w - 1.5, y + h - 1.5), (x + 1.5, y + h - 1.5)],
        fill,
    )
    c.polygon([(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)], GREY)


def plus(c, cx, cy, size, colour=GREEN):
    c.circle(cx, cy, size, WHITE)
    c.circle(cx, cy, size - 1.2, colour)
    arm = size * 0.55
    c.stroke([(cx - arm, cy), (cx + arm, cy)], 2.2, WHITE)
    c.stroke([(cx, cy - arm), (cx, cy + arm)], 2.2, WHITE)


def curved_arrow(c, clockwise, colour):
    # Half a ring over the top, with the head at the end the arrow turns to.
    c.ring(16, 18, 9, 3.2, colour, 0, 180)
    if clockwise:
        c.arrow_head((25, 24), (0, 1), 6, colour)
    else:
        c.arrow_head((7, 24), (0, 1), 6, colour)


def wall(c, colour, mortar):
    c.rect(3, 8, 26, 17, colour, 1.5)
    for y in (13.5, 19.5):
        c.stroke([(3, y), (29, y)], 1.2, mortar)
    for x, y0, y1 in ((11, 8, 13.5), (21, 8, 13.5), (7, 13.5, 19.5), (16, 13.5, 19.5), (25, 13.5, 19.5), (11, 19.5, 25), (21, 19.5, 25)):
        c.stroke([(x, y0), (x, y1)], 1.2, mortar)


def scale_picture(c, highlighted):
    if highlighted:
        c.rect(1, 1, 30, 30, PALE_BLUE, 4)
    c.frame(4, 12, 16, 16, 2, INK)
    c.stroke([(12, 20), (26, 6)], 2.4, BLUE)
    c.polygon([(27.5, 4.5), (27.5, 13), (19, 4.5)], BLUE)


def focus_picture(c, colour):
    c.ring(16, 16, 9, 2.4, colour)
    c.circle(16, 16, 2.6, colour)
    for a, b in (((16, 2), (16, 9)), ((16, 23), (16, 30)), ((2, 16), (9, 16)), ((23, 16), (30, 16))):
        c.stroke([a, b], 2.4, colour)


# The icons, by file name.


def newproject(c):
    document(c, 5, 3, 18, 24)
    plus(c, 23, 23, 7)


def openproject(c):
    c.polygon([(3, 8), (12, 8), (14, 11), (26, 11), (26, 26), (3, 26)], BROWN)
    c.polygon([(3, 26), (8, 15), (30, 15), (25, 26)], YELLOW)


def saveproject(c):
    c.rect(4, 4, 24, 24, BLUE, 2.5)
    c.rect(9, 4, 14, 9, WHITE)
    c.rect(18, 5.5, 3, 6, INK)
    c.rect(8, 17, 16, 11, LIGHT)
    c.stroke([(11, 21), (21, 21)], 1.2, GREY)
    c.stroke([(11, 24.5), (21, 24.5)], 1.2, GREY)


def cut(c):
    c.stroke([(9, 4), (21, 22)], 2.4, GREY)
    c.stroke([(23, 4), (11, 22)], 2.4, GREY)
    c.ring(9, 24, 4.2, 2.4, RED)
    c.ring(23, 24, 4.2, 2.4, RED)


def copy(c):
    document(c, 4, 3, 15, 19, LIGHT)
    document(c, 13, 10, 15, 19)


def paste(c):
    c.rect(5, 5, 20, 24, BROWN, 2)
    c.rect(10, 2.5, 10, 5, GREY, 1.5)
    document(c, 13, 11, 15, 18)


def delete(c):
    c.stroke([(7, 7), (25, 25)], 4.5, RED)
    c.stroke([(25, 7), (7, 25)], 4.5, RED)


def cancel(c):
    curved_arrow(c, False, BLUE)


def retracement(c):
    curved_arrow(c, True, BLUE)


def select(c):
    pointer = [(9, 3), (9, 26), (14.5, 20.5), (18.5, 29), (22, 27.5), (18, 19), (25.5, 19)]
    c.polygon(pointer, INK)
    inner = [(10.8, 7.5), (10.8, 21.8), (15, 17.6), (19.3, 26.6), (19.9, 26.3), (15.6, 17.3), (21.2, 17.3)]
    c.polygon(inner, WHITE)


def moveentity(c):
    c.stroke([(16, 5), (16, 27)], 2.4, INK)
    c.stroke([(5, 16), (27, 16)], 2.4, INK)
    for tip, direction in (((16, 2), (0, -1)), ((16, 30), (0, 1)), ((2, 16), (-1, 0)), ((30, 16), (1, 0))):
        c.arrow_head(tip, direction, 6, BLUE)


def rotateentity(c):
    c.ring(16, 16, 10, 2.8, BLUE, 120, 60)
    c.arrow_head((24.5, 7.5), (1, 1.1), 6.5, BLUE)
    c.circle(16, 16, 3, INK)


def scalenormal(c):
    scale_picture(c, False)


def scale(c):
    scale_picture(c, True)


def focus(c):
    focus_picture(c, BLUE)


def focusdis(c):
    focus_picture(c, GREY)


def materialbase(c):
    c.circle(16, 16, 12, BLUE)
    c.circle(14, 14, 8.5, SKY)
    c.circle(12, 12, 4, WHITE, 0.85)


def database(c):
    c.rect(6, 8, 20, 17, BLUE)
    c.ellipse(16, 25, 10, 3.5, BLUE)
    c.ellipse(16, 8, 10, 3.5, SKY)
    c.ring(16, 14, 10, 1.2, WHITE, 200, 340)
    for y in (15, 20.5):
        c.stroke([(6.5, y), (25.5, y)], 1.1, WHITE, 0.7)


def logicaleditor(c):
    c.stroke([(10, 9), (10, 23), (22, 23)], 1.8, GREY)
    c.stroke([(10, 16), (22, 16)], 1.8, GREY)
    c.rect(4, 4, 12, 8, BLUE, 2)
    c.rect(18, 12, 11, 8, GREEN, 2)
    c.rect(18, 19.5, 11, 8, ORANGE, 2)


def play(c):
    c.circle(16, 16, 13, GREEN)
    c.polygon([(12, 9), (12, 23), (23.5, 16)], WHITE)


def collision(c):
    c.circle(11, 17, 8, SKY, 0.9)
    c.circle(21, 15, 8, BLUE, 0.8)
    c.polygon([(16, 4), (18, 10), (24, 9), (19.5, 13), (16, 16), (14, 12), (9, 11), (13.5, 9)], ORANGE)


def newindoorscene(c):
    c.polygon([(2, 15), (14, 4), (26, 15)], RED)
    c.rect(5, 14, 18, 14, LIGHT)
    c.frame(5, 14, 18, 14, 1.5, INK)
    c.rect(11, 19, 6, 9, BROWN)
    plus(c, 24, 23, 7)


def newoutdoorscene(c):
    c.circle(22, 8, 4.5, YELLOW)
    c.polygon([(1, 27), (11, 10), (17, 19), (20, 15), (29, 27)], GREEN)
    c.polygon([(11, 10), (8.2, 14.8), (13.8, 14.8)], WHITE)
    plus(c, 24, 23, 7, BLUE)


def shadow(c):
    c.ellipse(18, 26, 11, 3, GREY, 0.8)
    c.circle(11, 12, 7, YELLOW)
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        c.stroke([(11 + 9 * math.cos(a), 12 + 9 * math.sin(a)), (11 + 11.5 * math.cos(a), 12 + 11.5 * math.sin(a))], 1.6, ORANGE)


def camera(c):
    c.rect(3, 9, 26, 18, INK, 3)
    c.rect(10, 6, 9, 5, INK, 1.5)
    c.circle(16, 18, 6.5, WHITE)
    c.circle(16, 18, 4.5, BLUE)
    c.circle(24.5, 12.5, 1.4, ORANGE)


def noeditAirWall(c):
    wall(c, LIGHT, GREY)


def editAirWall(c):
    wall(c, SKY, BLUE)
    c.stroke([(5, 29), (27, 29)], 2, BLUE)


def rolestart(c):
    c.stroke([(9, 4), (9, 29)], 2.4, INK)
    c.polygon([(10, 5), (26, 10), (10, 16)], RED)
    c.ellipse(9, 29, 6, 1.8, GREY)


def trigger(c):
    c.polygon([(18, 2), (7, 18), (15, 18), (12, 30), (25, 12), (17, 12), (21, 2)], ORANGE)


# Entity kind buttons of the entity panel, 32 x 32.


def staticEntity(c):
    c.polygon([(16, 4), (28, 10), (16, 16), (4, 10)], SKY)
    c.polygon([(4, 10), (16, 16), (16, 29), (4, 23)], BLUE)
    c.polygon([(28, 10), (16, 16), (16, 29), (28, 23)], INK)


def dynaminEntity(c):
    c.circle(16, 7, 4, ORANGE)
    c.stroke([(16, 11), (16, 20)], 3, INK)
    c.stroke([(8, 14), (16, 13), (24, 16)], 2.4, INK)
    c.stroke([(16, 20), (10, 29)], 2.6, INK)
    c.stroke([(16, 20), (23, 28)], 2.6, INK)


def lightEntity(c):
    c.circle(16, 13, 8, YELLOW)
    c.rect(12, 21, 8, 6, GREY, 1.5)
    c.stroke([(13, 29), (19, 29)], 1.6, INK)


def ParticleEntity(c):
    for x, y, r in [(9, 22, 3.5), (16, 14, 4.5), (23, 20, 3), (12, 8, 2.5), (22, 7, 2), (17, 26, 2.5)]:
        c.circle(x, y, r, ORANGE if r > 3 else YELLOW)


def effectEntity(c):
    c.polygon([(16, 3), (19, 12), (29, 12), (21, 18), (24, 28), (16, 22), (8, 28), (11, 18), (3, 12), (13, 12)], SKY)
    c.circle(16, 16, 4, WHITE)


def startpointEntity(c):
    rolestart(c)


def cameraEntity(c):
    camera(c)


def triggerEntity(c):
    trigger(c)


def airwallEntity(c):
    editAirWall(c)


def waypointEntity(c):
    c.stroke([(7, 24), (16, 10), (25, 22)], 1.8, YELLOW)
    for x, y in [(7, 24), (16, 10), (25, 22)]:
        c.polygon([(x - 4, y + 4), (x + 4, y + 4), (x, y - 5)], BLUE)


KIND_ICONS = [
    staticEntity, dynaminEntity, lightEntity, ParticleEntity, effectEntity,
    startpointEntity, cameraEntity, triggerEntity, airwallEntity, waypointEntity,
]


# Title-bar buttons, 20 x 20.


def title_min(c, background=None):
    if background:
        c.rect(0, 0, 20, 20, background)
    c.stroke([(5, 13), (15, 13)], 1.6, INK)


def title_min_pressed(c):
    title_min(c, PALE_BLUE)


def title_max(c):
    c.frame(4.5, 4.5, 11, 11, 1.4, INK)
    c.rect(4.5, 4.5, 11, 2.5, INK)


def title_restore(c):
    c.frame(7, 3.5, 9.5, 9.5, 1.3, INK)
    c.rect(3.5, 7, 9.5, 9.5, WHITE)
    c.frame(3.5, 7, 9.5, 9.5, 1.3, INK)


def title_close(c, background=None, colour=INK):
    if background:
        c.rect(0, 0, 20, 20, background)
    c.stroke([(5.5, 5.5), (14.5, 14.5)], 1.6, colour)
    c.stroke([(14.5, 5.5), (5.5, 14.5)], 1.6, colour)


def title_close_pressed(c):
    title_close(c, RED, WHITE)


def emblem(c, size):
    """The program's emblem: a white "L" and a yellow diamond on a blue rounded square."""
    unit = size / 32.0
    c.rect(1 * unit, 1 * unit, 30 * unit, 30 * unit, BLUE, 6 * unit)
    c.rect(9 * unit, 7 * unit, 5 * unit, 19 * unit, WHITE)
    c.rect(9 * unit, 21 * unit, 15 * unit, 5 * unit, WHITE)
    c.polygon([(22 * unit, 5 * unit), (26 * unit, 10 * unit), (22 * unit, 15 * unit), (18 * unit, 10 * unit)], YELLOW)


def veltanesandboxtitle(c):
    c.rect(0, 0, 15, 15, BLUE, 3)
    c.rect(4, 3, 2.5, 9, WHITE)
    c.rect(4, 9.5, 7, 2.5, WHITE)
    c.polygon([(11, 2), (13, 4.5), (11, 7), (9, 4.5)], YELLOW)
    text(c, 20, 0.5, "LUMORA", 2, INK)


ICONS = [
    newproject, openproject, saveproject, cut, copy, paste, delete, cancel, retracement, select,
    moveentity, rotateentity, scalenormal, scale, focus, focusdis, materialbase, database,
    logicaleditor, play, collision, newindoorscene, newoutdoorscene, shadow, camera,
    noeditAirWall, editAirWall, rolestart, trigger,
]
TITLE_BUTTONS = [title_min, title_min_pressed, title_max, title_restore, title_close, title_close_pressed]


def write(name, canvas):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(canvas.png())


def bmp_icon_entry(canvas):
    """One picture of an ICO file: a 32-bit DIB (bottom-up BGRA) and its AND mask."""
    w, h = canvas.width, canvas.height
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = list(canvas.rows())
    colour = b"".join(
        bytes(b for i in range(0, len(row), 4) for b in (row[i + 2], row[i + 1], row[i], row[i + 3])) for row in reversed(rows)
    )
    mask_row = ((w + 31) // 32) * 4
    return header + colour + bytes(mask_row * h)


def write_ico(name, canvases):
    entries = [bmp_icon_entry(c) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for canvas, data in zip(canvases, entries):
        out += struct.pack("<BBBBHHII", canvas.width % 256, canvas.height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(out + b"".join(entries))


def main():
    for draw in ICONS:
        canvas = Canvas(32, 32)
        draw(canvas)
        write(draw.__name__ + ".png", canvas)
    for draw in KIND_ICONS:
        canvas = Canvas(32, 32)
        draw(canvas)
        write(draw.__name__ + ".png", canvas)
    for draw in TITLE_BUTTONS:
        canvas = Canvas(20, 20)
        draw(canvas)
        write(draw.__name__ + ".png", canvas)
    logo = Canvas(145, 15)
    veltanesandboxtitle(logo)
    write("veltanesandboxtitle.png", logo)
    pictures = []
    for size in (16, 32):
        canvas = Canvas(size, size)
        emblem(canvas, size)
        pictures.append(canvas)
    write_ico("lumora.ico", pictures)


# The scene dock's two page buttons: the common scenes and the battle scenes.


def commonscene(c):
    c.polygon([(3, 26), (12, 11), (18, 20), (21, 16), (29, 26)], GREEN)
    c.circle(23, 8, 3.5, YELLOW)
    c.frame(2, 3, 28, 25, 1.5, INK, 2)


def battlescene(c):
    c.stroke([(7, 7), (25, 25)], 2.6, GREY)
    c.stroke([(25, 7), (7, 25)], 2.6, GREY)
    c.stroke([(5, 11), (11, 5)], 2.4, BROWN)
    c.stroke([(21, 5), (27, 11)], 2.4, BROWN)
    c.polygon([(16, 14), (22, 17), (21, 24), (16, 28), (11, 24), (10, 17)], RED)
    c.frame(2, 3, 28, 25, 1.5, INK, 2)


ICONS += [commonscene, battlescene]


# The outdoor tool panel: its four page buttons, the paint actions, the sculpt actions,
# the brush shapes and styles, and adding and removing water.


def hills(c, colour=GREEN):
    c.polygon([(2, 27), (11, 12), (17, 20), (21, 15), (30, 27)], colour)


def waves(c, y, colour=BLUE, width=2.2):
    c.stroke([(3, y), (8, y - 3), (13, y), (18, y - 3), (23, y), (28, y - 3)], width, colour)


def minus(c, cx, cy, size, colour=RED):
    c.circle(cx, cy, size, WHITE)
    c.circle(cx, cy, size - 1.2, colour)
    arm = size * 0.55
    c.stroke([(cx - arm, cy), (cx + arm, cy)], 2.2, WHITE)


def material(c):
    for i, colour in enumerate((BROWN, GREEN, SKY, YELLOW)):
        c.rect(4 + (i % 2) * 12, 4 + (i // 2) * 12, 11, 11, colour, 1.5)
    c.frame(3, 3, 26, 26, 1.5, INK, 2)


def mountain(c):
    hills(c)
    c.polygon([(11, 12), (13.5, 16), (8.6, 16)], WHITE)
    c.frame(2, 3, 28, 25, 1.5, INK, 2)


def water(c):
    c.rect(3, 5, 26, 22, SKY, 3)
    for y in (12, 18, 24):
        waves(c, y, WHITE, 1.8)


def skylight(c):
    c.rect(3, 3, 26, 26, SKY, 3)
    c.circle(16, 15, 5, YELLOW)
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        c.stroke([(16 + 7.5 * math.cos(a), 15 + 7.5 * math.sin(a)), (16 + 10 * math.cos(a), 15 + 10 * math.sin(a))], 1.6, YELLOW)


def material_add(c):
    c.rect(3, 3, 20, 20, BROWN, 2)
    c.rect(6, 6, 14, 14, GREEN, 1.5)
    plus(c, 23, 23, 7)


def material_delete(c):
    c.rect(3, 3, 20, 20, BROWN, 2)
    c.rect(6, 6, 14, 14, GREEN, 1.5)
    minus(c, 23, 23, 7)


def hill_raise(c):
    hills(c)
    c.stroke([(24, 12), (24, 3)], 2.4, INK)
    c.arrow_head((24, 2), (0, -1), 6, INK)


def hill_down(c):
    hills(c)
    c.stroke([(24, 2), (24, 10)], 2.4, INK)
    c.arrow_head((24, 12), (0, 1), 6, INK)


def hill_flat(c):
    c.polygon([(2, 27), (2, 20), (30, 20), (30, 27)], GREEN)
    c.stroke([(4, 12), (28, 12)], 2.2, INK)
    c.stroke([(4, 7), (28, 7)], 1.2, GREY)


def hill_algin(c):
    hills(c)
    c.stroke([(2, 17), (30, 17)], 2.0, RED)


def hill_dig(c):
    c.polygon([(2, 16), (10, 16), (13, 24), (19, 24), (22, 16), (30, 16), (30, 28), (2, 28)], BROWN)
    c.stroke([(16, 4), (16, 14)], 2.4, INK)
    c.arrow_head((16, 16), (0, 1), 6, INK)


def hill_wave(c):
    c.polygon([(2, 28), (2, 18), (8, 12), (14, 18), (20, 12), (26, 18), (30, 15), (30, 28)], GREEN)


def outdoorCircle(c):
    c.ring(16, 16, 11, 3, INK)


def outdoorSquare(c):
    c.frame(5, 5, 22, 22, 3, INK)


def outdoorDiamond(c):
    c.polygon([(16, 3), (29, 16), (16, 29), (3, 16)], INK)
    c.polygon([(16, 7.5), (24.5, 16), (16, 24.5), (7.5, 16)], WHITE)


def outdoorSolid(c):
    c.circle(16, 16, 11, INK)


def outdoorHollow(c):
    for r, alpha in ((11, 0.25), (8, 0.5), (5, 0.8)):
        c.circle(16, 16, r, INK, alpha)


def water_add(c):
    c.rect(3, 5, 20, 18, SKY, 2)
    waves(c, 12, WHITE, 1.6)
    waves(c, 18, WHITE, 1.6)
    plus(c, 23, 23, 7)


def water_remove(c):
    c.rect(3, 5, 20, 18, SKY, 2)
    waves(c, 12, WHITE, 1.6)
    waves(c, 18, WHITE, 1.6)
    minus(c, 23, 23, 7)


ICONS += [
    material, mountain, water, skylight, material_add, material_delete, hill_raise, hill_down, hill_flat, hill_algin,
    hill_dig, hill_wave, outdoorCircle, outdoorSquare, outdoorDiamond, outdoorSolid, outdoorHollow, water_add, water_remove,
]


if __name__ == "__main__":
    main()
