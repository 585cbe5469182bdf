"""The witch who guards the clouds, her star and her hit, and the explore
cat and its monster."""

import math

from animals import cheeks, eye, smile
from shapes import cluster, leaf, sparkle, starshape
from style import DETAIL, FINE, LINE, P, darker, lighter, outlined
from svg import Svg, pts, smooth, star

SKIN = "#a8d88a"
ROBE = "#8e4fc2"
HAT = "#5b2d8a"


def witch(doc, broom=True):
    """The witch on a 100 x 125 drawing: hat, face, robe, and her broom."""
    doc.ellipse(50, 118, 30, 5, P["shadow"], opacity=0.22)
    if broom:
        doc.line(8, 104, 92, 78, P["wood"], 5)
        doc.polygon([(84, 68), (98, 74), (100, 92), (86, 88)], P["straw"], outlined(P["straw"]), LINE)
    doc.path("M50,50 C70,54 78,92 80,112 L20,112 C22,92 30,54 50,50 Z", ROBE, outlined(ROBE), LINE)
    doc.path("M50,60 C60,64 64,92 64,112 L36,112 C36,92 40,64 50,60 Z", darker(ROBE, 0.15))
    for side in (-1, 1):
        doc.stroke("M%s Q%s %s" % (pts([(50 + side * 14, 64)]), pts([(50 + side * 26, 78)]),
                                  pts([(50 + side * 22, 92)])), outlined(ROBE), 11)
        doc.stroke("M%s Q%s %s" % (pts([(50 + side * 14, 64)]), pts([(50 + side * 26, 78)]),
                                  pts([(50 + side * 22, 92)])), ROBE, 8)
        doc.circle(50 + side * 22, 94, 4.5, SKIN, outlined(SKIN), LINE * 0.7)
    doc.rect(36, 76, 28, 6, P["gold"], outlined(P["gold"]), LINE * 0.7, r=2)
    # head and hair
    for side in (-1, 1):
        doc.path("M%s Q%s %s" % (pts([(50 + side * 12, 30)]), pts([(50 + side * 24, 46)]),
                                pts([(50 + side * 18, 60)])), "none", outlined("#e2774a"), 9)
        doc.path("M%s Q%s %s" % (pts([(50 + side * 12, 30)]), pts([(50 + side * 24, 46)]),
                                pts([(50 + side * 18, 60)])), "none", "#e2774a", 6)
    doc.circle(50, 40, 15, SKIN, outlined(SKIN), LINE)
    eye(doc, 44, 39, 2.8)
    eye(doc, 56, 39, 2.8)
    doc.polygon([(49, 41), (58, 47), (50, 47)], darker(SKIN, 0.15), outlined(SKIN), FINE)
    doc.stroke("M43,50 Q50,54 57,50", P["ink"], FINE * 1.3)
    cheeks(doc, 40, 60, 46, 2.4)
    # the hat
    doc.path("M24,28 L52,-2 Q58,-6 60,2 L74,28 Z", HAT, outlined(HAT), LINE)
    doc.ellipse(50, 28, 30, 6, HAT, outlined(HAT), LINE)
    doc.rect(34, 20, 32, 6, P["gold"], outlined(P["gold"]), LINE * 0.6)
    starshape(doc, 50, 23, 4, P["yellow"], line=0.01)


def witch_doc(w, h, title, broom=True):
    """The witch centred on a drawing of w x h pixels (its height 125 units)."""
    width = 125.0 * w / h
    doc = Svg(w, h, title, view=(width, 125))
    doc.open("translate(%s 0)" % round((width - 100) / 2, 2))
    witch(doc, broom)
    doc.close()
    return doc


def cat():
    doc = Svg(120, 120, "Cat", view=(100, 100))
    fur = "#f2a960"
    doc.ellipse(50, 88, 28, 6, P["shadow"], opacity=0.22)
    doc.path(smooth([(66, 84), (86, 78), (90, 58), (84, 50), (80, 62), (70, 72)]), fur, outlined(fur), LINE)
    doc.ellipse(50, 68, 20, 20, fur, outlined(fur), LINE)
    doc.ellipse(50, 72, 11, 13, lighter(fur, 0.5))
    for side in (-1, 1):
        doc.polygon([(50 + side * 6, 30), (50 + side * 18, 14), (50 + side * 20, 34)], fur, outlined(fur), LINE)
        doc.polygon([(50 + side * 10, 30), (50 + side * 17, 20), (50 + side * 18, 32)], P["pink"])
        doc.ellipse(50 + side * 9, 86, 7, 4, fur, outlined(fur), LINE * 0.8)
    doc.ellipse(50, 40, 19, 16, fur, outlined(fur), LINE)
    eye(doc, 43, 39, 3)
    eye(doc, 57, 39, 3)
    doc.polygon([(47, 45), (53, 45), (50, 48)], P["pink"])
    smile(doc, 50, 49, 3)
    for side in (-1, 1):
        for dy in (-1, 2):
            doc.line(50 + side * 9, 46 + dy, 50 + side * 20, 44 + dy * 2, darker(fur, 0.4), 1)
    doc.rect(36, 54, 28, 5, P["ruby"], outlined(P["ruby"]), LINE * 0.6, r=2)
    doc.circle(50, 60, 3, P["gold"], outlined(P["gold"]), FINE)
    return doc


def monster():
    doc = Svg(180, 200, "Monster", view=(90, 100))
    body = "#6b3d99"
    doc.ellipse(45, 94, 34, 5, P["shadow"], opacity=0.22)
    for side in (-1, 1):
        doc.polygon([(45 + side * 10, 30), (45 + side * 22, 6), (45 + side * 24, 32)], body, outlined(body), LINE)
    doc.path(smooth([(12, 92), (8, 56), (20, 30), (45, 22), (70, 30), (82, 56), (78, 92)]), body, outlined(body), LINE)
    doc.path(smooth([(26, 90), (24, 62), (45, 50), (66, 62), (64, 90)]), lighter(body, 0.25))
    for x in (34, 56):
        doc.circle(x, 46, 8, P["white"], outlined(body), LINE * 0.7)
        doc.circle(x + 1, 47, 4, P["ink"])
    doc.path("M30,64 Q45,76 60,64 Z", P["ink"])
    doc.polygon([(36, 65), (40, 65), (38, 70)], P["white"])
    doc.polygon([(50, 65), (54, 65), (52, 70)], P["white"])
    for x in (26, 64):
        doc.ellipse(x, 94, 9, 4, darker(body, 0.2), outlined(body), LINE * 0.7)
    return doc


def drawings():
    out = {
        "Witch": witch_doc(160, 200, "Witch"),
        "Witch_Body": witch_doc(150, 200, "Witch", broom=False),
        "Cat": cat(),
        "Monster": monster(),
    }
    # The witch's star and the flash of a hit.
    starred = Svg(36, 36, "Witch's star", view=(100, 100))
    starshape(starred, 50, 52, 46, "#ffe566", line=LINE * 1.4)
    out["Witch_Star"] = starred
    hit = Svg(90, 110, "Hit", view=(90, 110))
    hit.polygon(star(45, 55, 44, 18, 7), "#ff7a3d", outlined("#ff7a3d"), LINE)
    hit.polygon(star(45, 55, 24, 10, 7, -70), "#ffd84a")
    out["Witch_Hit"] = hit
    return out
