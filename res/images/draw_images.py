#!/usr/bin/env python3
"""Draws the program's own icons and banner as XPM files beside this script:
the application icons (128, 141), the banner bitmap (145) and the four
message-box icons. Run it again after changing a drawing."""
import math
import os

FACE = (192, 192, 192)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
NAVY = (0, 0, 128)
BLUE = (0, 64, 192)
RED = (208, 0, 0)
YELLOW = (255, 224, 0)
ORANGE = (240, 160, 32)

# A 5x7 pixel font of the letters the drawings use.
GLYPHS = {
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
}


class Picture:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def rect(self, x0, y0, x1, y1, color):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, color)

    def disc(self, cx, cy, r, color):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, color)

    def ring(self, cx, cy, r0, r1, color):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r0 <= d <= r1:
                    self.put(x, y, color)

    def text(self, x, y, letters, scale, color, gap=1):
        for letter in letters:
            for row, bits in enumerate(GLYPHS[letter]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, color)
            x += (5 + gap) * scale

    def tag(self, x, y, w, h, color):
        """A parameter tag: a label with a cut corner and a hole."""
        for row in range(h):
            cut = max(0, h // 2 - row, row - (h - 1 - h // 2))
            self.rect(x + cut, y + row, x + w, y + row + 1, color)
        self.disc(x + h // 2 + 1, y + h / 2, 1.5, WHITE)

    def save(self, name):
        colors = sorted({c for row in self.pixels for c in row})
        codes = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
        key = {c: codes[i] for i, c in enumerate(colors)}
        ident = name.replace("-", "_").replace(".xpm", "")
        lines = ["/* XPM */", "static char *%s[] = {" % ident,
                 '"%d %d %d 1",' % (self.width, self.height, len(colors))]
        lines += ['"%s c #%02X%02X%02X",' % (key[c], *c) for c in colors]
        rows = ['"%s"' % "".join(key[c] for c in row) for row in self.pixels]
        lines.append(",\n".join(rows))
        lines.append("};")
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), "w") as out:
            out.write("\n".join(lines) + "\n")


def app_icon(with_tag):
    p = Picture(32, 32, FACE)
    p.rect(1, 1, 31, 31, BLUE)
    p.ring(16, 15, 7, 10.5, WHITE)
    for i in range(6):  # the tail of the Q
        p.rect(18 + i, 19 + i, 22 + i, 21 + i, WHITE)
    if with_tag:
        p.tag(20, 24, 11, 7, YELLOW)
    return p


def banner():
    p = Picture(559, 42, WHITE)
    p.text(12, 7, "QUORVEL", 4, BLUE)
    for i in range(9):
        p.tag(200 + i * 38, 13, 30, 16, [BLUE, ORANGE, NAVY][i % 3])
    p.rect(0, 40, 559, 42, BLUE)
    return p


def box_icon(kind):
    p = Picture(32, 32, FACE)
    if kind == "error":
        p.disc(16, 16, 14.5, RED)
        for i in range(-7, 8):
            for t in (-1, 0, 1):
                p.put(16 + i + t, 16 + i, WHITE)
                p.put(16 + i + t, 15 - i, WHITE)
    elif kind == "warning":
        for row in range(28):
            half = row // 2 + 1
            p.rect(16 - half, 2 + row, 16 + half, 3 + row, YELLOW)
        p.text(11, 9, "!", 2, BLACK)
    else:
        p.disc(16, 16, 14.5, BLACK)
        p.disc(16, 16, 13.5, WHITE)
        p.text(11, 9, "?" if kind == "question" else "i", 2, BLUE)
    return p


if __name__ == "__main__":
    app_icon(False).save("icon-128.xpm")
    app_icon(True).save("icon-141.xpm")
    banner().save("bitmap-145.xpm")
    for kind in ("error", "question", "warning", "information"):
        box_icon(kind).save("msgbox-%s.xpm" % kind)
