#!/usr/bin/env python3
"""Draws the default wall and floor textures of indoor scenes.

    python3 editor/resources/texture/draw_textures.py

"wall_small1.png" (resource 100040) is a wall of light bricks, "floor_small1.png"
(resource 100041) a floor of wooden boards; both 64 x 64 and seamless, so that they
repeat across walls and floors. They are written as the editor's resources
(texture/png/<id>.png beside this script) and as the sample project's, whose resource
root lists the editor's resources too. The files are committed; run the script again
after changing it.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "images"))
from draw_icons import Canvas  # noqa: E402

SIZE = 64
FOLDERS = [
    os.path.join(HERE, "png"),
    os.path.join(HERE, "..", "..", "..", "samples", "harbour", "resources", "texture", "png"),
]

MORTAR = (196, 190, 178)
BRICKS = [(170, 92, 70), (182, 104, 78), (160, 86, 66), (176, 98, 72)]
BOARDS = [(150, 112, 72), (162, 122, 80), (140, 104, 66), (156, 118, 76)]
SEAM = (96, 70, 44)


def wall(c):
    """Four courses of bricks, every second one shifted by half a brick."""
    c.rect(0, 0, SIZE, SIZE, MORTAR)
    course = SIZE // 4
    for row in range(4):
        shift = 0 if row % 2 == 0 else -course
        for column in range(3):
            x = shift + column * 2 * course
            colour = BRICKS[(row + column) % len(BRICKS)]
            # A brick cut at the edge continues on the other side.
            for offset in (0, SIZE):
                c.rect(x + offset + 1, row * course + 1, 2 * course - 3, course - 3, colour, radius=1.0)


def floor(c):
    """Four boards across, their joints staggered, with a seam between them."""
    c.rect(0, 0, SIZE, SIZE, SEAM)
    width = SIZE // 4
    for board in range(4):
        joint = (board * 23) % SIZE
        colour = BOARDS[board % len(BOARDS)]
        for top in (joint - SIZE, joint):
            c.rect(board * width + 1, top + 1, width - 2, SIZE - 2, colour)


TEXTURES = [(100040, wall), (100041, floor)]


def main():
    for resource, draw in TEXTURES:
        canvas = Canvas(SIZE, SIZE)
        draw(canvas)
        for folder in FOLDERS:
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "%d.png" % resource), "wb") as out:
                out.write(canvas.png())


if __name__ == "__main__":
    main()
