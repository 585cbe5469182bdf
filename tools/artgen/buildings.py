"""The building chains: a tent grows into a hut, a cabin, a cottage, a house,
a farmhouse, a villa, a manor, a mansion, a tower house and a chateau. Every
island builds the same ladder under its own roof colour."""

from style import DETAIL, FINE, ISLAND, LINE, P, darker, lighter, outlined, piece, shadow
from svg import mix, poly, pts


def wall(doc, x, y, w, h, colour):
    doc.rect(x, y, w, h, colour, outlined(colour), LINE)
    doc.rect(x + LINE / 2, y + h - 5, w - LINE, 3.5, darker(colour, 0.1))


def roof(doc, points, colour, rows=3):
    doc.polygon(points, colour, outlined(colour), LINE)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    top, bottom = min(ys), max(ys)
    for k in range(1, rows + 1):
        y = top + (bottom - top) * k / (rows + 1)
        # the width of the roof at this height, from its outline
        left, right = _span(points, y)
        if right - left > 6:
            doc.line(left + 2.5, y, right - 2.5, y, darker(colour, 0.18), FINE)
    doc.line(min(xs) + 3, bottom - 1, max(xs) - 3, bottom - 1, lighter(colour, 0.3), FINE)


def _span(points, y):
    hits = []
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        if (y0 - y) * (y1 - y) < 0:
            hits.append(x0 + (x1 - x0) * (y - y0) / (y1 - y0))
    return (min(hits), max(hits)) if len(hits) >= 2 else (0, 0)


def door(doc, x, y, w, h, colour):
    r = w / 2
    d = "M%s L%s A%s %s 0 0 1 %s L%s Z" % (pts([(x, y + h)]), pts([(x, y + r)]), r, r, pts([(x + w, y + r)]),
                                         pts([(x + w, y + h)]))
    doc.path(d, colour, outlined(colour), LINE * 0.85)
    doc.line(x + w / 2, y + 3, x + w / 2, y + h - 1, darker(colour, 0.25), FINE)
    doc.circle(x + w * 0.72, y + h * 0.6, 1.1, P["yellow"])


def window(doc, x, y, w, h, frame=P["cream"], arch=False):
    glass = "#9fd8f2"
    if arch:
        r = w / 2
        d = "M%s L%s A%s %s 0 0 1 %s L%s Z" % (pts([(x, y + h)]), pts([(x, y + r)]), r, r, pts([(x + w, y + r)]),
                                             pts([(x + w, y + h)]))
        doc.path(d, glass, outlined(frame), LINE * 0.75)
    else:
        doc.rect(x, y, w, h, glass, outlined(frame), LINE * 0.75)
    doc.line(x + w / 2, y + 1, x + w / 2, y + h - 1, frame, FINE * 1.2)
    doc.line(x + 1, y + h * 0.55, x + w - 1, y + h * 0.55, frame, FINE * 1.2)
    doc.rect(x + 1.5, y + 1.5, w * 0.25, h * 0.3, P["white"], opacity=0.55)


def chimney(doc, x, y, w, h, colour=P["clay"]):
    doc.rect(x, y, w, h, colour, outlined(colour), LINE * 0.85)
    doc.rect(x - 1.5, y - 2, w + 3, 3.5, darker(colour, 0.12), outlined(colour), LINE * 0.6)


def flag(doc, x, y_base, height, colour):
    doc.line(x, y_base, x, y_base - height, P["ink"], DETAIL)
    top = y_base - height
    doc.polygon([(x, top), (x + 11, top + 3.5), (x, top + 7)], colour, outlined(colour), LINE * 0.6)


def tower(doc, x, y, w, h, wall_colour, roof_colour, cone=16.0):
    doc.rect(x, y, w, h, wall_colour, outlined(wall_colour), LINE)
    roof(doc, [(x - 3, y + 1), (x + w / 2, y - cone), (x + w + 3, y + 1)], roof_colour, rows=1)
    window(doc, x + w / 2 - 3, y + h * 0.3, 6, 9, arch=True)


def tent(c):
    doc = piece("Tent")
    shadow(doc, rx=34)
    cloth = lighter(c, 0.25)
    doc.polygon([(16, 84), (50, 30), (84, 84)], cloth, outlined(c), LINE)
    doc.polygon([(50, 30), (62, 84), (84, 84)], c, outlined(c), LINE)
    doc.polygon([(41, 84), (50, 56), (59, 84)], outlined(c))
    doc.line(28, 66, 72, 66, darker(cloth, 0.12), FINE)
    doc.line(50, 30, 50, 22, P["ink"], DETAIL)
    flag(doc, 50, 24, 8, P["yellow"])
    doc.line(16, 84, 10, 88, P["ink"], FINE)
    doc.line(84, 84, 90, 88, P["ink"], FINE)
    return doc


def hut(c):
    doc = piece("Hut")
    shadow(doc, rx=34)
    mud = "#c99a66"
    doc.path("M24,84 L24,58 Q50,50 76,58 L76,84 Z", mud, outlined(mud), LINE)
    for x, y in ((30, 70), (64, 64), (44, 78), (68, 78)):
        doc.ellipse(x, y, 3, 1.8, darker(mud, 0.12))
    door(doc, 43, 64, 14, 20, c)
    straw = P["straw"]
    doc.path("M14,62 Q50,10 86,62 Q50,54 14,62 Z", straw, outlined(straw), LINE)
    for x in (30, 40, 50, 60, 70):
        doc.line(x, 57, 50 + (x - 50) * 0.35, 26, darker(straw, 0.2), FINE)
    doc.path("M44,22 Q50,14 56,22 Z", c, outlined(c), LINE * 0.7)
    return doc


def cabin(c):
    doc = piece("Cabin")
    shadow(doc, rx=36)
    logs = P["wood"]
    doc.rect(20, 52, 60, 33, logs, outlined(logs), LINE)
    for y in (59, 66, 73, 80):
        doc.line(21.5, y, 78.5, y, darker(logs, 0.22), DETAIL * 0.8)
    for y in (55.5, 62.5, 69.5, 76.5):
        doc.circle(21, y, 3, P["wood_light"], outlined(logs), FINE)
        doc.circle(79, y, 3, P["wood_light"], outlined(logs), FINE)
    door(doc, 44, 63, 13, 22, darker(logs, 0.25))
    window(doc, 27, 60, 11, 10)
    window(doc, 63, 60, 11, 10)
    roof(doc, [(12, 55), (50, 24), (88, 55)], c, rows=2)
    return doc


def cottage(c):
    doc = piece("Cottage")
    shadow(doc, rx=38)
    plaster = P["cream"]
    chimney(doc, 64, 22, 8, 18)
    wall(doc, 18, 50, 64, 35, plaster)
    for x, y in ((24, 76), (72, 56), (34, 54)):
        doc.rect(x, y, 6, 3.5, P["stone"], outlined(P["stone"]), FINE)
    door(doc, 44, 62, 13, 23, darker(c, 0.2))
    window(doc, 25, 60, 12, 11, frame=darker(c, 0.1))
    window(doc, 63, 60, 12, 11, frame=darker(c, 0.1))
    doc.rect(24, 71, 14, 3.5, P["wood"], outlined(P["wood"]), FINE)
    for x in (27, 31, 35):
        doc.circle(x, 70, 2, P["rose"])
    roof(doc, [(10, 53), (30, 26), (70, 26), (90, 53)], c, rows=2)
    return doc


def house(c):
    doc = piece("House")
    shadow(doc, rx=38)
    walls = "#f3e3c3"
    chimney(doc, 66, 14, 8, 18)
    wall(doc, 22, 36, 56, 49, walls)
    doc.line(23.5, 60, 76.5, 60, darker(walls, 0.15), DETAIL)
    door(doc, 44, 64, 12, 21, darker(c, 0.2))
    for x, y in ((28, 42), (62, 42), (28, 66), (62, 66)):
        window(doc, x, y, 10, 11, frame=darker(c, 0.1))
    window(doc, 45, 42, 10, 11, frame=darker(c, 0.1))
    roof(doc, [(14, 39), (50, 12), (86, 39)], c, rows=2)
    return doc


def farmhouse(c):
    doc = piece("Farmhouse")
    shadow(doc, rx=42)
    barn = "#c0453a" if c != ISLAND[1] else "#b5763a"
    # the barn beside the house
    doc.rect(58, 50, 30, 35, barn, outlined(barn), LINE)
    doc.polygon([(55, 52), (73, 34), (91, 52)], darker(barn, 0.2), outlined(barn), LINE)
    doc.rect(65, 64, 16, 21, P["cream"], outlined(P["cream"]), LINE * 0.7)
    doc.line(65, 64, 81, 85, outlined(P["cream"]), FINE * 1.3)
    doc.line(81, 64, 65, 85, outlined(P["cream"]), FINE * 1.3)
    doc.circle(73, 45, 3, P["cream"], outlined(P["cream"]), FINE)
    walls = "#f3e3c3"
    wall(doc, 12, 44, 44, 41, walls)
    door(doc, 28, 64, 12, 21, darker(c, 0.2))
    window(doc, 16, 52, 9, 10, frame=darker(c, 0.1))
    window(doc, 43, 52, 9, 10, frame=darker(c, 0.1))
    roof(doc, [(6, 47), (34, 20), (62, 47)], c, rows=2)
    doc.rect(4, 76, 10, 9, P["hay"], outlined(P["hay"]), LINE * 0.7)
    return doc


def villa(c):
    doc = piece("Villa")
    shadow(doc, rx=44)
    walls = "#fbf0dc"
    wall(doc, 10, 44, 80, 41, walls)
    roof(doc, [(4, 47), (18, 28), (82, 28), (96, 47)], c, rows=1)
    # a porch with columns under a small pediment
    doc.polygon([(32, 56), (50, 44), (68, 56)], lighter(c, 0.2), outlined(c), LINE * 0.8)
    doc.rect(32, 56, 36, 4, walls, outlined(walls), LINE * 0.7)
    for x in (34, 46, 54, 66):
        doc.rect(x - 1.8, 60, 3.6, 25, P["white"], outlined(walls), LINE * 0.6)
    door(doc, 44, 66, 12, 19, darker(c, 0.2))
    for x in (14, 24, 70, 80):
        window(doc, x - 3, 62, 8, 12, frame=darker(c, 0.1), arch=True)
    for x in (20, 40, 60, 80):
        doc.rect(x - 3.5, 32, 7, 8, "#9fd8f2", outlined(c), LINE * 0.6)
    doc.rect(6, 82, 6, 4, P["leaf"], outlined(P["leaf"]), FINE)
    doc.rect(88, 82, 6, 4, P["leaf"], outlined(P["leaf"]), FINE)
    return doc


def manor(c):
    doc = piece("Manor")
    shadow(doc, rx=46)
    walls = "#efe0c4"
    for x in (6, 70):  # wings
        wall(doc, x, 50, 24, 35, walls)
        roof(doc, [(x - 3, 53), (x + 12, 38), (x + 27, 53)], darker(c, 0.08), rows=1)
        window(doc, x + 7, 60, 10, 12, frame=darker(c, 0.1))
    wall(doc, 28, 34, 44, 51, walls)
    chimney(doc, 60, 10, 7, 16)
    roof(doc, [(22, 37), (50, 12), (78, 37)], c, rows=2)
    doc.circle(50, 27, 4.5, "#9fd8f2", outlined(c), LINE * 0.6)
    door(doc, 43, 64, 14, 21, darker(c, 0.2))
    for x in (32, 60):
        window(doc, x, 42, 8, 12, frame=darker(c, 0.1), arch=True)
        window(doc, x, 66, 8, 12, frame=darker(c, 0.1), arch=True)
    window(doc, 46, 42, 8, 12, frame=darker(c, 0.1), arch=True)
    doc.rect(36, 84, 28, 2.5, P["stone"])
    return doc


def mansion(c):
    doc = piece("Mansion")
    shadow(doc, rx=46)
    walls = "#f6e9cf"
    wall(doc, 8, 30, 84, 55, walls)
    for y in (48, 66):
        doc.line(9.5, y, 90.5, y, darker(walls, 0.16), DETAIL)
    roof(doc, [(3, 33), (16, 14), (84, 14), (97, 33)], c, rows=1)
    for x in (26, 50, 74):  # dormers
        doc.polygon([(x - 6, 22), (x, 14), (x + 6, 22)], darker(c, 0.12), outlined(c), LINE * 0.6)
        doc.rect(x - 4, 22, 8, 8, "#9fd8f2", outlined(walls), LINE * 0.6)
    for row, y in enumerate((35, 52, 70)):
        for x in (13, 25, 37, 57, 69, 81):
            if row == 2 and x in (37, 57):
                continue
            window(doc, x, y, 7, 10, frame=darker(c, 0.1), arch=row == 0)
    doc.rect(40, 62, 20, 4, lighter(c, 0.15), outlined(c), LINE * 0.6)
    door(doc, 43, 66, 14, 19, darker(c, 0.2))
    doc.rect(38, 84, 24, 3, P["stone"], outlined(P["stone"]), FINE)
    for x in (6, 94):
        doc.circle(x, 80, 5, P["leaf"], outlined(P["leaf"]), LINE * 0.6)
    return doc


def tower_house(c):
    doc = piece("Tower House")
    shadow(doc, rx=46)
    walls = "#f3e3c3"
    stone = "#d9d2c4"
    wall(doc, 30, 44, 60, 41, walls)
    roof(doc, [(24, 47), (60, 20), (96, 47)], c, rows=2)
    door(doc, 54, 64, 12, 21, darker(c, 0.2))
    for x in (36, 74):
        window(doc, x, 52, 10, 11, frame=darker(c, 0.1))
        window(doc, x, 68, 10, 11, frame=darker(c, 0.1))
    # a round stone tower with a pointed roof
    doc.rect(8, 30, 24, 55, stone, outlined(stone), LINE)
    for y in (40, 52, 64, 76):
        doc.line(9.5, y, 30.5, y, darker(stone, 0.15), FINE)
    roof(doc, [(4, 32), (20, 2), (36, 32)], darker(c, 0.1), rows=2)
    flag(doc, 20, 6, 6, P["yellow"])
    window(doc, 16, 42, 8, 12, arch=True)
    window(doc, 16, 62, 8, 12, arch=True)
    return doc


def chateau(c):
    doc = piece("Chateau")
    shadow(doc, rx=47)
    stone = "#ece3d2"
    wall(doc, 20, 40, 60, 45, stone)
    for x in (22, 32, 42, 52, 62, 72):  # battlements
        doc.rect(x, 34, 6, 7, stone, outlined(stone), LINE * 0.8)
    roof(doc, [(30, 41), (50, 14), (70, 41)], c, rows=2)
    flag(doc, 50, 16, 9, P["yellow"])
    for x in (3, 79):
        doc.rect(x, 30, 18, 55, stone, outlined(stone), LINE)
        roof(doc, [(x - 3, 32), (x + 9, 4), (x + 21, 32)], darker(c, 0.08), rows=2)
        window(doc, x + 5, 42, 8, 12, arch=True)
        window(doc, x + 5, 62, 8, 12, arch=True)
        flag(doc, x + 9, 8, 6, lighter(c, 0.3))
    door(doc, 41, 60, 18, 25, darker(c, 0.25))
    for x in (27, 66):
        window(doc, x, 50, 7, 11, frame=darker(c, 0.1), arch=True)
    doc.rect(36, 84, 28, 3, P["stone"], outlined(P["stone"]), FINE)
    return doc


LADDER = [tent, hut, cabin, cottage, house, farmhouse, villa, manor, mansion, tower_house, chateau]


def drawings(levels):
    """levels: island -> the number of building levels in its chain."""
    out = {}
    for island, count in levels.items():
        for level in range(1, count + 1):
            out["Build_%d_%d" % (island, level)] = LADDER[level - 1](ISLAND[island])
    return out
