"""The eleven palaces, each in its island's colour and manner: a keep with a
great door between two towers, roofed as the island builds (cones, domes,
pagodas, spires), its banners and its crop over the door. A locked palace
is the same drawing through the grey material."""

import math

from buildings import door, flag, roof, window
from plants import blossom_head
from shapes import leaf, sparkle, starshape
from style import DETAIL, FINE, ISLAND, LINE, P, darker, lighter, outlined, piece, shadow
from svg import pts, regular

# island -> (wall colour, roof manner, its emblem)
MANNER = {
    1: ("#f3e6c8", "cone", "hay"), 2: ("#e4d9b8", "dome", "leaf"), 3: ("#fbe6dc", "dome", "shell"),
    4: ("#d9b98f", "cone", "acorn"), 5: ("#ecd39c", "flat", "sun"), 6: ("#f1e4c4", "pagoda", "bamboo"),
    7: ("#e8f6fd", "spire", "snow"), 8: ("#d7c3a2", "cone", "pine"), 9: ("#8a7a72", "flat", "flame"),
    10: ("#fbe9f1", "dome", "flower"), 11: ("#efe6fb", "spire", "star"),
}


def tower_roof(doc, x, w, top, manner, colour, tall=1.0):
    """The roof of a tower standing from x to x + w whose wall starts at
    `top`; answers the height of its peak."""
    cx = x + w / 2
    if manner == "cone":
        peak = top - w * 1.25 * tall
        roof(doc, [(x - 3, top + 1), (cx, peak), (x + w + 3, top + 1)], colour, rows=2)
        return peak
    if manner == "spire":
        peak = top - w * 1.9 * tall
        roof(doc, [(x - 2, top + 1), (cx, peak), (x + w + 2, top + 1)], colour, rows=3)
        sparkle(doc, cx, peak, 4)
        return peak
    elif manner == "dome":
        r = w / 2 + 3
        doc.path("M%s A%s %s 0 0 1 %s Z" % (pts([(cx - r, top + 1)]), r, r * 1.15, pts([(cx + r, top + 1)])),
                 colour, outlined(colour), LINE)
        doc.ellipse(cx - r * 0.35, top - r * 0.55, r * 0.22, r * 0.3, lighter(colour, 0.4))
        doc.line(cx, top - r * 1.15, cx, top - r * 1.15 - 6, P["ink"], DETAIL)
        doc.circle(cx, top - r * 1.15 - 7, 2.2, P["gold"])
        return top - r * 1.15 - 8
    if manner == "pagoda":
        for k in range(3):
            y = top - k * 8
            half = w / 2 + 6 - k * 3
            doc.path("M%s Q%s %s L%s L%s Q%s %s Z" % (
                pts([(cx - half - 3, y - 4)]), pts([(cx - half, y - 2)]), pts([(cx - half + 3, y - 8)]),
                pts([(cx + half - 3, y - 8)]), pts([(cx + half + 3, y - 4)]), pts([(cx, y + 2)]),
                pts([(cx - half - 3, y - 4)])), colour, outlined(colour), LINE * 0.9)
        doc.line(cx, top - 24, cx, top - 30, P["ink"], DETAIL)
        return top - 30
    for k in range(3):  # flat: battlements
        doc.rect(x + k * w / 3 + 0.5, top - 6, w / 3 - 1.5, 7, colour, outlined(colour), LINE * 0.8)
    return top - 6


def emblem(doc, cx, cy, kind, colour):
    if kind == "hay":
        doc.rect(cx - 7, cy - 5, 14, 10, P["hay"], outlined(P["hay"]), LINE * 0.7, r=2)
    elif kind == "leaf":
        leaf(doc, cx, cy + 6, 0, 14, 5, P["jungle"])
    elif kind == "shell":
        for k in range(5):
            leaf(doc, cx, cy + 5, -60 + k * 30, 11, 3.5, P["coral"], vein=False, line=LINE * 0.6)
    elif kind == "acorn":
        from plants import acorn
        acorn(doc, cx, cy, 0.9)
    elif kind == "sun":
        doc.circle(cx, cy, 5, P["yellow"], outlined(P["yellow"]), LINE * 0.6)
        for k in range(8):
            a = math.radians(k * 45)
            doc.line(cx + math.cos(a) * 7, cy + math.sin(a) * 7, cx + math.cos(a) * 10, cy + math.sin(a) * 10,
                     P["gold_deep"], FINE)
    elif kind == "bamboo":
        doc.rect(cx - 2.5, cy - 8, 5, 16, "#7fc24a", outlined("#7fc24a"), LINE * 0.6)
        doc.line(cx - 2.5, cy, cx + 2.5, cy, outlined("#7fc24a"), FINE)
    elif kind == "snow":
        for k in range(3):
            a = math.radians(k * 60)
            doc.line(cx - math.cos(a) * 8, cy - math.sin(a) * 8, cx + math.cos(a) * 8, cy + math.sin(a) * 8,
                     P["sea"], DETAIL)
    elif kind == "pine":
        doc.polygon([(cx - 7, cy + 7), (cx, cy - 9), (cx + 7, cy + 7)], P["pine"], outlined(P["pine"]), LINE * 0.6)
    elif kind == "flame":
        doc.path("M%s Q%s %s Q%s %s Z" % (pts([(cx, cy + 7)]), pts([(cx - 9, cy)]), pts([(cx, cy - 10)]),
                                         pts([(cx + 9, cy)]), pts([(cx, cy + 7)])), P["orange"],
                 outlined(P["orange"]), LINE * 0.6)
    elif kind == "flower":
        blossom_head(doc, cx, cy, 8, P["rose"])
    else:
        starshape(doc, cx, cy, 8, P["yellow"], line=LINE * 0.6)


def palace(island):
    wall, manner, mark = MANNER[island]
    c = ISLAND[island]
    doc = piece("Palace %d" % island, 200)
    shadow(doc, cx=50, cy=90, rx=46, ry=7)
    # the terrace it stands on
    doc.rect(8, 80, 84, 10, P["stone"], outlined(P["stone"]), LINE, r=2)
    doc.rect(36, 84, 28, 6, lighter(P["stone"], 0.3))
    # side towers
    for x in (8, 74):
        doc.rect(x, 46, 18, 36, wall, outlined(wall), LINE)
        window(doc, x + 5, 54, 8, 11, arch=True)
        window(doc, x + 5, 68, 8, 9, arch=True)
        tower_roof(doc, x, 18, 46, manner, darker(c, 0.06))
    # the keep
    doc.rect(26, 40, 48, 42, wall, outlined(wall), LINE)
    for x in (28, 38, 48, 58, 66):
        doc.rect(x, 34, 6, 7, wall, outlined(wall), LINE * 0.8)
    # the middle tower over the door
    doc.rect(40, 28, 20, 14, wall, outlined(wall), LINE)
    peak = tower_roof(doc, 40, 20, 28, manner if manner != "flat" else "cone", c, tall=0.75)
    flag(doc, 50, peak + 1, 8, lighter(c, 0.3))
    doc.circle(50, 35, 4.5, "#9fd8f2", outlined(c), LINE * 0.7)
    # banners
    for x in (30, 64):
        doc.path("M%s L%s L%s L%s L%s Z" % (pts([(x, 45)]), pts([(x + 6, 45)]), pts([(x + 6, 62)]),
                                           pts([(x + 3, 58)]), pts([(x, 62)])), c, outlined(c), LINE * 0.7)
    door(doc, 40, 60, 20, 22, darker(c, 0.3))
    emblem(doc, 50, 50, mark, c)
    if island == 9:  # lava glows under the volcano palace
        for x in (14, 86):
            doc.ellipse(x, 86, 6, 2.5, P["orange"], opacity=0.9)
    if island == 11:
        for k, colour in enumerate(("#e5413a", "#f39a2b", "#ffd84a", "#5cb85c", "#3f8fe0")):
            r = 46 - k * 3
            doc.stroke("M%s A%s %s 0 0 1 %s" % (pts([(50 - r, 40)]), r, r * 0.62, pts([(50 + r, 40)])), colour, 2.4,
                       opacity=0.85)
    if island == 10:
        for x in (14, 30, 70, 86):
            blossom_head(doc, x, 82, 4, P["pink"])
    return doc


def drawings():
    return {"Palace_%d" % i: palace(i) for i in MANNER}
