"""The activity animals: a dragon from its egg, a lion from a cub, a bird
from its egg to a trio of songbirds, a raccoon from a kit to its chief, and
each chain's golden gift. Growth shows the level."""

import math

from animals import cheeks, eye, smile
from shapes import cluster, leaf, sparkle, starshape
from style import DETAIL, FINE, LINE, P, darker, lighter, outlined, piece, shadow, shine
from svg import pts, smooth

GOLD = "#f2c232"


def egg(doc, colour, spots, cracked=False):
    shadow(doc, rx=24)
    doc.path("M50,26 C68,26 74,56 72,68 C70,82 30,82 28,68 C26,56 32,26 50,26 Z", colour, outlined(colour), LINE)
    for x, y, r in ((42, 46, 4), (58, 56, 5), (46, 66, 3.5), (60, 40, 3)):
        doc.circle(x, y, r, spots)
    shine(doc, 41, 38, 4, 7)
    if cracked:
        doc.stroke("M30,56 L38,50 L44,58 L52,48 L58,58 L66,50 L71,56", outlined(colour), DETAIL)


def nest(doc):
    straw = "#c99a55"
    doc.path("M18,70 Q50,98 82,70 Q50,80 18,70 Z", straw, outlined(straw), LINE)
    for x in (26, 38, 50, 62, 74):
        doc.line(x - 6, 74, x + 6, 80, darker(straw, 0.2), FINE)


# ---- dragon ----------------------------------------------------------------

def dragon(doc, s, colour, wings=0.0, crown=False):
    belly = lighter(colour, 0.45)
    cx, ground = 50, 86
    shadow(doc, rx=20 + 16 * s)
    if wings:
        for side in (-1, 1):
            w = [(cx + side * 8 * s, ground - 40 * s), (cx + side * 30 * wings, ground - 66 * s),
                 (cx + side * 42 * wings, ground - 50 * s), (cx + side * 30 * wings, ground - 44 * s),
                 (cx + side * 14 * s, ground - 30 * s)]
            doc.polygon(w, lighter(colour, 0.15), outlined(colour), LINE)
    doc.path("M%s Q%s %s" % (pts([(cx + 12 * s, ground - 8 * s)]), pts([(cx + 34 * s, ground - 2 * s)]),
                              pts([(cx + 36 * s, ground - 20 * s)])), "none", outlined(colour), 8 * s + 2)
    doc.path("M%s Q%s %s" % (pts([(cx + 12 * s, ground - 8 * s)]), pts([(cx + 34 * s, ground - 2 * s)]),
                              pts([(cx + 36 * s, ground - 20 * s)])), "none", colour, 8 * s)
    doc.polygon([(cx + 33 * s, ground - 20 * s), (cx + 40 * s, ground - 30 * s), (cx + 42 * s, ground - 18 * s)],
                P["orange"], outlined(P["orange"]), LINE * 0.7)
    doc.ellipse(cx, ground - 18 * s, 18 * s, 20 * s, colour, outlined(colour), LINE)
    doc.ellipse(cx, ground - 15 * s, 11 * s, 14 * s, belly)
    for side in (-1, 1):
        doc.ellipse(cx + side * 10 * s, ground - 2 * s, 6 * s, 3.5 * s, colour, outlined(colour), LINE * 0.8)
    hy = ground - 46 * s
    for side in (-1, 1):
        doc.polygon([(cx + side * 6 * s, hy - 10 * s), (cx + side * 10 * s, hy - 22 * s),
                     (cx + side * 13 * s, hy - 8 * s)], P["cream"], outlined(P["cream"]), LINE * 0.7)
    doc.ellipse(cx, hy, 16 * s, 14 * s, colour, outlined(colour), LINE)
    doc.ellipse(cx, hy + 6 * s, 9 * s, 6 * s, belly)
    eye(doc, cx - 6 * s, hy - 2 * s, 3 * s)
    eye(doc, cx + 6 * s, hy - 2 * s, 3 * s)
    for x in (-3, 3):
        doc.circle(cx + x * s, hy + 5 * s, 1 * s, darker(colour, 0.4))
    cheeks(doc, cx - 11 * s, cx + 11 * s, hy + 4 * s, 2.4 * s)
    if crown:
        doc.path("M%s L%s L%s L%s L%s L%s L%s Z" % (
            pts([(cx - 9, hy - 12 * s)]), pts([(cx - 10, hy - 22 * s)]), pts([(cx - 4, hy - 16 * s)]),
            pts([(cx, hy - 24 * s)]), pts([(cx + 4, hy - 16 * s)]), pts([(cx + 10, hy - 22 * s)]),
            pts([(cx + 9, hy - 12 * s)])), P["gold"], outlined(P["gold"]), LINE * 0.8)
        sparkle(doc, 84, 22, 6)
        sparkle(doc, 16, 36, 4)


def dragon_stage(level):
    doc = piece("Dragon %s" % level, 120)
    green = "#5fbf6a"
    if level == 1:
        egg(doc, "#bfe8a8", "#6fbf5a")
    elif level == 2:
        egg(doc, "#bfe8a8", "#6fbf5a", cracked=True)
        doc.ellipse(50, 40, 12, 11, green, outlined(green), LINE)
        eye(doc, 46, 39, 2.4)
        eye(doc, 54, 39, 2.4)
        doc.path("M30,56 L38,50 L44,58 L52,48 L58,58 L66,50 L71,56 L70,70 Q50,82 30,70 Z", "#bfe8a8",
                 outlined("#bfe8a8"), LINE)
    elif level == 3:
        dragon(doc, 0.72, green)
    elif level == 4:
        dragon(doc, 0.85, green, wings=0.7)
    elif level == 5:
        dragon(doc, 0.95, "#3fae8f", wings=1.05)
    else:
        dragon(doc, 0.95, GOLD, wings=1.05, crown=True)
    return doc


# ---- lion ------------------------------------------------------------------

def lion(doc, s, mane, crown=False, laurel=False, cape=False):
    fur = "#f0b860"
    cx, ground = 50, 86
    shadow(doc, rx=20 + 16 * s)
    if cape:
        doc.path("M%s Q%s %s L%s Z" % (pts([(cx - 14 * s, ground - 34 * s)]), pts([(cx - 30 * s, ground)]),
                                      pts([(cx, ground)]), pts([(cx + 14 * s, ground - 34 * s)])), P["ruby"],
                 outlined(P["ruby"]), LINE)
    doc.path("M%s Q%s %s" % (pts([(cx + 14 * s, ground - 8 * s)]), pts([(cx + 32 * s, ground - 6 * s)]),
                              pts([(cx + 30 * s, ground - 26 * s)])), "none", outlined(fur), 5 * s + 2)
    doc.path("M%s Q%s %s" % (pts([(cx + 14 * s, ground - 8 * s)]), pts([(cx + 32 * s, ground - 6 * s)]),
                              pts([(cx + 30 * s, ground - 26 * s)])), "none", fur, 5 * s)
    doc.circle(cx + 30 * s, ground - 28 * s, 4 * s, "#b5652a", outlined("#b5652a"), LINE * 0.7)
    doc.ellipse(cx, ground - 16 * s, 17 * s, 17 * s, fur, outlined(fur), LINE)
    doc.ellipse(cx, ground - 12 * s, 10 * s, 11 * s, lighter(fur, 0.4))
    for side in (-1, 1):
        doc.ellipse(cx + side * 9 * s, ground - 2 * s, 6 * s, 3.5 * s, fur, outlined(fur), LINE * 0.8)
    hy = ground - 40 * s
    if mane:
        n = 12
        ring = []
        for k in range(n * 2):
            a = math.radians(k * 180 / n)
            r = (15 + 9 * mane) * s * (1.0 if k % 2 == 0 else 0.82)
            ring.append((cx + math.cos(a) * r, hy + math.sin(a) * r))
        doc.path(smooth(ring, True, 0.4), "#b5652a", outlined("#b5652a"), LINE)
        if laurel:
            for k in range(8):
                a = math.radians(200 + k * 18)
                leaf(doc, cx + math.cos(a) * (20 + 9 * mane) * s, hy + math.sin(a) * (20 + 9 * mane) * s,
                     k * 18 - 60, 8, 3, P["leaf"], vein=False, line=LINE * 0.6)
    else:
        for side in (-1, 1):
            doc.circle(cx + side * 10 * s, hy - 10 * s, 4.5 * s, fur, outlined(fur), LINE * 0.8)
    doc.ellipse(cx, hy, 14 * s, 13 * s, fur, outlined(fur), LINE)
    doc.ellipse(cx, hy + 6 * s, 7.5 * s, 5 * s, lighter(fur, 0.5))
    doc.path("M%s L%s L%s Z" % (pts([(cx - 3 * s, hy + 3 * s)]), pts([(cx + 3 * s, hy + 3 * s)]),
                                pts([(cx, hy + 6 * s)])), "#7a3f2a")
    eye(doc, cx - 5.5 * s, hy - 2 * s, 2.8 * s)
    eye(doc, cx + 5.5 * s, hy - 2 * s, 2.8 * s)
    smile(doc, cx, hy + 7 * s, 3 * s)
    if crown:
        doc.path("M%s L%s L%s L%s L%s L%s L%s Z" % (
            pts([(cx - 10, hy - 13 * s)]), pts([(cx - 11, hy - 24 * s)]), pts([(cx - 4, hy - 18 * s)]),
            pts([(cx, hy - 27 * s)]), pts([(cx + 4, hy - 18 * s)]), pts([(cx + 11, hy - 24 * s)]),
            pts([(cx + 10, hy - 13 * s)])), P["gold"], outlined(P["gold"]), LINE * 0.8)
        doc.circle(cx, hy - 17 * s, 2, P["ruby"])
        sparkle(doc, 84, 20, 6)


def lion_stage(level):
    doc = piece("Lion %s" % level, 120)
    if level == 1:
        lion(doc, 0.6, 0)
    elif level == 2:
        lion(doc, 0.7, 0)
    elif level == 3:
        lion(doc, 0.8, 0.35)
    elif level == 4:
        lion(doc, 0.9, 0.75)
    elif level == 5:
        lion(doc, 0.98, 1.05, laurel=True)
    else:
        lion(doc, 0.98, 1.05, crown=True, cape=True)
    return doc


# ---- bird ------------------------------------------------------------------

def bird(doc, cx, ground, s, colour, wing=None, beak_open=False, tail=None):
    wing = wing or darker(colour, 0.15)
    if tail:
        for k, c in enumerate(tail):
            leaf(doc, cx - 8 * s, ground - 12 * s, 230 + k * 14, 16 * s, 4 * s, c, vein=False, line=LINE * 0.7)
    doc.ellipse(cx, ground - 14 * s, 14 * s, 13 * s, colour, outlined(colour), LINE)
    doc.ellipse(cx + 2 * s, ground - 10 * s, 8 * s, 7 * s, lighter(colour, 0.4))
    leaf(doc, cx - 4 * s, ground - 16 * s, 230, 14 * s, 5 * s, wing, vein=False, line=LINE * 0.8)
    eye(doc, cx + 5 * s, ground - 20 * s, 2.6 * s)
    if beak_open:
        doc.polygon([(cx + 11 * s, ground - 19 * s), (cx + 19 * s, ground - 22 * s), (cx + 12 * s, ground - 16 * s)],
                    P["orange"], outlined(P["orange"]), LINE * 0.6)
        doc.polygon([(cx + 11 * s, ground - 15 * s), (cx + 18 * s, ground - 12 * s), (cx + 12 * s, ground - 17 * s)],
                    P["orange"], outlined(P["orange"]), LINE * 0.6)
    else:
        doc.polygon([(cx + 11 * s, ground - 19 * s), (cx + 19 * s, ground - 16 * s), (cx + 11 * s, ground - 13 * s)],
                    P["orange"], outlined(P["orange"]), LINE * 0.6)
    for x in (-3, 3):
        doc.line(cx + x * s, ground - 2 * s, cx + x * s, ground + 1, P["orange"], DETAIL)


def note(doc, x, y, colour):
    doc.ellipse(x, y, 3.4, 2.6, colour, transform="rotate(-20 %s %s)" % (x, y))
    doc.line(x + 3, y - 1, x + 3, y - 12, colour, FINE * 1.3)
    doc.line(x + 3, y - 12, x + 8, y - 9, colour, FINE * 1.3)


def bird_stage(level):
    doc = piece("Bird %s" % level, 120)
    blue = "#5aa9e6"
    if level == 1:
        shadow(doc, rx=30)
        nest(doc)
        doc.ellipse(50, 62, 12, 15, "#bfe3f5", outlined("#bfe3f5"), LINE)
        for x, y in ((46, 58), (54, 66), (50, 52)):
            doc.circle(x, y, 1.8, "#7fb0d0")
        shine(doc, 46, 56, 2.5, 4)
    elif level == 2:
        shadow(doc, rx=30)
        doc.circle(50, 58, 14, P["yellow"], outlined(P["yellow"]), LINE)
        eye(doc, 45, 55, 2.4)
        eye(doc, 55, 55, 2.4)
        doc.polygon([(47, 60), (53, 60), (50, 64)], P["orange"], outlined(P["orange"]), LINE * 0.6)
        nest(doc)
    elif level == 3:
        shadow(doc, rx=26)
        bird(doc, 48, 84, 1.0, "#8fc7ee")
    elif level == 4:
        shadow(doc, rx=30)
        bird(doc, 46, 84, 1.25, blue, beak_open=True)
        note(doc, 78, 40, P["ink"])
        note(doc, 86, 26, P["ink"])
    elif level == 5:
        shadow(doc, rx=42)
        doc.stroke("M8,80 L92,76", outlined(P["bark"]), 8)
        doc.stroke("M8,80 L92,76", P["bark"], 5)
        for x, c in ((24, "#f07a7a"), (50, blue), (76, P["yellow"])):
            bird(doc, x, 78, 0.85, c, beak_open=x == 50)
        note(doc, 60, 28, P["ink"])
    else:
        shadow(doc, rx=36)
        bird(doc, 46, 84, 1.35, "#f07aa0", wing="#8a63c9",
             tail=["#e5413a", "#f39a2b", "#ffd84a", "#5cb85c", "#3f8fe0"])
        sparkle(doc, 84, 24, 6)
        sparkle(doc, 18, 30, 4)
    return doc


# ---- raccoon ---------------------------------------------------------------

def raccoon(doc, s, fur="#8f8a92", sash=False, medal=False, golden=False):
    cx, ground = 50, 86
    shadow(doc, rx=20 + 16 * s)
    tail = [(cx + 12 * s, ground - 6 * s), (cx + 30 * s, ground - 18 * s), (cx + 34 * s, ground - 36 * s),
            (cx + 26 * s, ground - 30 * s), (cx + 14 * s, ground - 16 * s)]
    doc.path(smooth(tail), fur, outlined(fur), LINE)
    for t in (0.45, 0.75):
        x = cx + 12 * s + 20 * s * t
        y = ground - 6 * s - 28 * s * t
        doc.circle(x, y, 4 * s, darker(fur, 0.45))
    doc.ellipse(cx, ground - 16 * s, 16 * s, 17 * s, fur, outlined(fur), LINE)
    doc.ellipse(cx, ground - 12 * s, 9 * s, 11 * s, lighter(fur, 0.45))
    if sash:
        doc.path("M%s L%s L%s L%s Z" % (pts([(cx - 14 * s, ground - 28 * s)]), pts([(cx - 8 * s, ground - 30 * s)]),
                                       pts([(cx + 15 * s, ground - 8 * s)]), pts([(cx + 10 * s, ground - 4 * s)])),
                 P["ruby"], outlined(P["ruby"]), LINE * 0.7)
    if medal:
        doc.circle(cx - 4 * s, ground - 18 * s, 4.5 * s, P["gold"], outlined(P["gold"]), LINE * 0.7)
        starshape(doc, cx - 4 * s, ground - 18 * s, 2.8 * s, lighter(P["gold"], 0.3), line=0.01)
    for side in (-1, 1):
        doc.ellipse(cx + side * 9 * s, ground - 2 * s, 6 * s, 3.5 * s, darker(fur, 0.3), outlined(fur), LINE * 0.8)
    hy = ground - 42 * s
    for side in (-1, 1):
        doc.polygon([(cx + side * 5 * s, hy - 9 * s), (cx + side * 12 * s, hy - 18 * s),
                     (cx + side * 14 * s, hy - 5 * s)], fur, outlined(fur), LINE * 0.8)
    doc.path("M%s Q%s %s Q%s %s Q%s %s Z" % (pts([(cx - 16 * s, hy)]), pts([(cx - 10 * s, hy - 14 * s)]),
                                            pts([(cx, hy - 13 * s)]), pts([(cx + 10 * s, hy - 14 * s)]),
                                            pts([(cx + 16 * s, hy)]), pts([(cx, hy + 16 * s)]),
                                            pts([(cx - 16 * s, hy)])),
             fur, outlined(fur), LINE)
    doc.path("M%s Q%s %s Q%s %s Q%s %s Z" % (pts([(cx - 14 * s, hy - 1 * s)]), pts([(cx - 7 * s, hy - 7 * s)]),
                                            pts([(cx, hy - 2 * s)]), pts([(cx + 7 * s, hy - 7 * s)]),
                                            pts([(cx + 14 * s, hy - 1 * s)]), pts([(cx, hy + 5 * s)]),
                                            pts([(cx - 14 * s, hy - 1 * s)])),
             "#3b3340")
    doc.ellipse(cx, hy + 6 * s, 6 * s, 5 * s, P["white"])
    doc.ellipse(cx, hy + 4.5 * s, 2.2 * s, 1.6 * s, P["ink"])
    eye(doc, cx - 6 * s, hy - 2.5 * s, 2.6 * s)
    eye(doc, cx + 6 * s, hy - 2.5 * s, 2.6 * s)
    if golden:
        sparkle(doc, 84, 22, 6)
        sparkle(doc, 16, 34, 4)


def raccoon_stage(level):
    doc = piece("Raccoon %s" % level, 120)
    if level <= 4:
        raccoon(doc, 0.55 + 0.12 * level)
    elif level == 5:
        raccoon(doc, 1.0, sash=True, medal=True)
    else:
        raccoon(doc, 1.0, fur=GOLD, medal=True, golden=True)
    return doc


STAGES = {1: dragon_stage, 2: lion_stage, 3: bird_stage, 4: raccoon_stage}


def drawings():
    out = {}
    for activity, draw in STAGES.items():
        for level in range(1, 6):
            out["ActAnimal_%d_%d" % (activity, level)] = draw(level)
        out["ActAnimal_%d_Gift" % activity] = draw(6)
    return out
