#!/usr/bin/env python3
"""Draws the cursor-shape icons of the property editor as 32x32 PNG files.

Each shape is a black figure with a one-pixel white rim, built from a few
polygons, thick segments and rings. Run it from this folder to regenerate
the committed pictures; it needs nothing beyond the Python standard library.
"""
import math
import struct
import zlib

SIZE = 32


class Canvas:
    def __init__(self):
        self.mask = [[False] * SIZE for _ in range(SIZE)]

    def polygon(self, points):
        for y in range(SIZE):
            for x in range(SIZE):
                if inside(points, x + 0.5, y + 0.5):
                    self.mask[y][x] = True

    def segment(self, a, b, width=2.0):
        for y in range(SIZE):
            for x in range(SIZE):
                if distance_to_segment((x + 0.5, y + 0.5), a, b) <= width / 2.0:
                    self.mask[y][x] = True

    def ring(self, centre, radius, width=2.0):
        for y in range(SIZE):
            for x in range(SIZE):
                d = math.hypot(x + 0.5 - centre[0], y + 0.5 - centre[1])
                if abs(d - radius) <= width / 2.0:
                    self.mask[y][x] = True

    def disc(self, centre, radius):
        for y in range(SIZE):
            for x in range(SIZE):
                if math.hypot(x + 0.5 - centre[0], y + 0.5 - centre[1]) <= radius:
                    self.mask[y][x] = True

    def rect(self, x0, y0, x1, y1):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])

    def arrow_head(self, tip, direction, length=6.0, half_width=4.0):
        dx, dy = direction
        norm = math.hypot(dx, dy)
        dx, dy = dx / norm, dy / norm
        base = (tip[0] - dx * length, tip[1] - dy * length)
        left = (base[0] - dy * half_width, base[1] + dx * half_width)
        right = (base[0] + dy * half_width, base[1] - dx * half_width)
        self.polygon([tip, left, right])

    def double_arrow(self, a, b):
        self.segment(a, b, 2.0)
        self.arrow_head(a, (a[0] - b[0], a[1] - b[1]))
        self.arrow_head(b, (b[0] - a[0], b[1] - a[1]))

    def pixels(self):
        rows = []
        for y in range(SIZE):
            row = bytearray([0])  # filter byte: none
            for x in range(SIZE):
                if self.mask[y][x]:
                    row += bytes((0, 0, 0, 255))
                elif self.rim(x, y):
                    row += bytes((255, 255, 255, 255))
                else:
                    row += bytes((0, 0, 0, 0))
            rows.append(bytes(row))
        return b"".join(rows)

    def rim(self, x, y):
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if 0 <= nx < SIZE and 0 <= ny < SIZE and self.mask[ny][nx]:
                    return True
        return False


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def distance_to_segment(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    vx, vy = bx - ax, by - ay
    length2 = vx * vx + vy * vy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / length2))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def write_png(name, canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    data += chunk(b"IDAT", zlib.compress(canvas.pixels(), 9)) + chunk(b"IEND", b"")
    with open(name, "wb") as out:
        out.write(data)


ARROW = [(4, 2), (4, 24), (9, 19), (13, 28), (16, 27), (12, 18), (19, 18)]


def arrow(c):
    c.polygon(ARROW)


def small_arrow(c):
    c.polygon([(p[0] * 0.7 + 1, p[1] * 0.7 + 1) for p in ARROW])


def uparrow(c):
    c.arrow_head((16, 3), (0, -1), 9, 7)
    c.segment((16, 10), (16, 29), 3)


def cross(c):
    c.segment((16, 4), (16, 28), 2)
    c.segment((4, 16), (28, 16), 2)


def hourglass(c, x0, y0, w, h):
    c.rect(x0, y0, x0 + w, y0 + 2)
    c.rect(x0, y0 + h - 2, x0 + w, y0 + h)
    mid_x, mid_y = x0 + w / 2.0, y0 + h / 2.0
    c.polygon([(x0 + 1, y0 + 2), (x0 + w - 1, y0 + 2), (mid_x + 1, mid_y), (x0 + w - 1, y0 + h - 2),
               (x0 + 1, y0 + h - 2), (mid_x - 1, mid_y)])


def wait(c):
    hourglass(c, 8, 3, 16, 26)


def ibeam(c):
    c.segment((16, 6), (16, 26), 2)
    c.segment((11, 5), (21, 5), 2)
    c.segment((11, 27), (21, 27), 2)


def sizev(c):
    c.double_arrow((16, 3), (16, 29))


def sizeh(c):
    c.double_arrow((3, 16), (29, 16))


def sizef(c):
    c.double_arrow((5, 5), (27, 27))


def sizeb(c):
    c.double_arrow((27, 5), (5, 27))


def sizeall(c):
    c.double_arrow((16, 2), (16, 30))
    c.double_arrow((2, 16), (30, 16))


def vsplit(c):
    c.rect(4, 14, 28, 15)
    c.rect(4, 17, 28, 18)
    c.segment((16, 5), (16, 12), 2)
    c.arrow_head((16, 3), (0, -1), 5, 4)
    c.segment((16, 20), (16, 27), 2)
    c.arrow_head((16, 29), (0, 1), 5, 4)


def hsplit(c):
    c.rect(14, 4, 15, 28)
    c.rect(17, 4, 18, 28)
    c.segment((5, 16), (12, 16), 2)
    c.arrow_head((3, 16), (-1, 0), 5, 4)
    c.segment((20, 16), (27, 16), 2)
    c.arrow_head((29, 16), (1, 0), 5, 4)


def palm(c):
    c.polygon([(8, 16), (24, 16), (24, 24), (20, 29), (12, 29), (8, 24)])


def hand(c):
    palm(c)
    c.rect(11, 3, 14, 17)    # pointing finger
    c.rect(15, 11, 18, 17)
    c.rect(19, 12, 22, 17)
    c.segment((5, 15), (9, 20), 3)  # thumb


def forbidden(c):
    c.ring((16, 16), 11, 3)
    c.segment((8, 24), (24, 8), 3)


def openhand(c):
    palm(c)
    c.rect(9, 6, 11, 17)
    c.rect(13, 4, 15, 17)
    c.rect(17, 5, 19, 17)
    c.rect(21, 8, 23, 17)
    c.segment((4, 14), (9, 20), 2.5)


def closedhand(c):
    c.polygon([(8, 12), (24, 12), (24, 24), (20, 28), (12, 28), (8, 24)])
    for x in (9, 13, 17, 21):
        c.disc((x + 1, 12), 2)


def whatsthis(c):
    small_arrow(c)
    c.ring((23, 15), 4, 2)
    c.segment((23, 19), (23, 23), 2)
    c.disc((23, 27), 1.3)


def busy(c):
    small_arrow(c)
    hourglass(c, 18, 14, 11, 16)


ICONS = {
    "cursor-arrow.png": arrow,
    "cursor-uparrow.png": uparrow,
    "cursor-cross.png": cross,
    "cursor-wait.png": wait,
    "cursor-ibeam.png": ibeam,
    "cursor-sizev.png": sizev,
    "cursor-sizeh.png": sizeh,
    "cursor-sizef.png": sizef,
    "cursor-sizeb.png": sizeb,
    "cursor-sizeall.png": sizeall,
    "cursor-vsplit.png": vsplit,
    "cursor-hsplit.png": hsplit,
    "cursor-hand.png": hand,
    "cursor-forbidden.png": forbidden,
    "cursor-openhand.png": openhand,
    "cursor-closedhand.png": closedhand,
    "cursor-whatsthis.png": whatsthis,
    "cursor-busy.png": busy,
}

if __name__ == "__main__":
    for file_name, draw in ICONS.items():
        canvas = Canvas()
        draw(canvas)
        write_png(file_name, canvas)
