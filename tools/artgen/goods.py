"""Foods, chests, gold, diamonds, magic balls, the old trees and the
explore houses: the pieces that are collected, opened or thrown."""

import math

from plants import blossom_head, fern_frond
from shapes import blade, canopy, cluster, fruit, leaf, sparkle, starshape, stem, trunk
from style import DETAIL, FINE, ISLAND, LINE, P, darker, lighter, outlined, piece, shadow, shine
from svg import blob, mix, poly, pts, regular, smooth, star


# ---- foods, one per island -----------------------------------------------

def hay_bale(doc):
    hay = P["hay"]
    doc.rect(18, 46, 64, 38, hay, outlined(hay), LINE, r=8)
    for x in (30, 42, 54, 66):
        doc.line(x, 48, x - 2, 82, darker(hay, 0.2), FINE)
    for x in (34, 66):
        doc.rect(x - 3, 45, 6, 40, P["brown"], outlined(P["brown"]), LINE * 0.7)
    doc.rect(22, 49, 20, 5, lighter(hay, 0.35), r=2)
    for x, a in ((24, -30), (50, 10), (74, 30)):
        blade(doc, x, 47, a, 10, 1.8, lighter(hay, 0.1), bend=2, line=LINE * 0.6)


def fresh_leaves(doc):
    for a, c in ((-40, P["leaf_dark"]), (40, P["jungle"]), (0, P["leaf"])):
        leaf(doc, 50, 84, a, 46, 14, c, curl=4)
    doc.line(50, 84, 50, 90, P["bark"], DETAIL * 1.5)


def mango_fruit(doc):
    c = P["mango"]
    doc.path("M34,40 C56,26 84,46 76,70 C70,88 40,88 30,72 C22,60 24,46 34,40 Z", c, outlined(c), LINE)
    doc.path("M60,46 C72,54 74,66 68,76 C62,82 50,84 42,82 C60,76 66,62 60,46 Z", P["orange"], opacity=0.8)
    doc.path("M34,40 C40,36 44,38 44,40 C36,48 34,56 32,62 C26,54 28,44 34,40 Z", "#f2d75a", opacity=0.8)
    doc.ellipse(40, 50, 4, 6, lighter(c, 0.6), transform="rotate(-30 40 50)")
    stem(doc, 40, 38, 42, 28, P["bark"], 2.4)
    leaf(doc, 42, 30, 60, 20, 6, P["leaf"])


def acorns(doc):
    from plants import acorn
    for x, y, s in ((36, 66, 1.6), (64, 66, 1.6), (50, 50, 1.7)):
        acorn(doc, x, y, s)
    leaf(doc, 50, 84, 70, 24, 8, P["moss"])


def millet_sheaf(doc):
    from plants import millet_head
    gold = P["straw"]
    for x, lean in ((40, -14), (46, -6), (52, 2), (58, 10), (64, 16)):
        stem(doc, 50, 84, x + lean * 0.3, 36, P["olive"], 2, bend=lean * 0.2)
        millet_head(doc, x + lean * 0.3, 38, lean * 1.5, gold, 0.95)
    doc.rect(40, 66, 20, 7, P["ruby"], outlined(P["ruby"]), LINE * 0.7, r=2)


def bamboo_stalks(doc):
    from plants import cane
    for x, h, tilt in ((40, 60, -12), (52, 64, 0), (62, 56, 12)):
        doc.open("rotate(%d %d 84)" % (tilt, x))
        cane(doc, x, 84, h, "#7fc24a", 4.6, leaves=False)
        doc.close()
    doc.rect(34, 66, 34, 7, P["ruby"], outlined(P["ruby"]), LINE * 0.7, r=2)
    leaf(doc, 60, 30, 50, 16, 5, P["leaf"])


def fish(doc):
    c = "#6fb7e8"
    doc.path("M14,60 C30,38 62,38 76,58 C62,78 30,80 14,60 Z", c, outlined(c), LINE)
    doc.polygon([(74, 58), (92, 44), (88, 58), (92, 72)], darker(c, 0.12), outlined(c), LINE)
    doc.path("M20,62 C34,72 58,72 72,60 C58,76 32,78 20,62 Z", lighter(c, 0.5))
    doc.circle(28, 55, 4.5, P["white"], outlined(c), FINE)
    doc.circle(29, 55, 2.2, P["ink"])
    for x in (40, 50, 60):
        doc.stroke("M%s Q%s %s" % (pts([(x, 48)]), pts([(x + 4, 58)]), pts([(x, 68)])), darker(c, 0.2), FINE)
    doc.polygon([(44, 42), (56, 32), (60, 44)], darker(c, 0.1), outlined(c), LINE * 0.7)


def apples(doc):
    fruit(doc, 34, 66, 15, P["apple"], P["leaf"])
    fruit(doc, 64, 66, 15, "#d8392f", P["leaf"])
    fruit(doc, 50, 44, 15, P["apple"], P["leaf"])


def fern_leaves(doc):
    for a, c in ((-30, "#4f9f4a"), (30, "#3f8f40"), (0, "#5fb056")):
        fern_frond(doc, 50, 86, a, 56, c, 8)
    doc.rect(42, 76, 16, 6, P["straw"], outlined(P["straw"]), LINE * 0.7, r=2)


def nectar(doc):
    glass = "#f7e2a0"
    doc.path("M30,44 L70,44 L74,82 Q50,90 26,82 Z", glass, outlined(P["gold_deep"]), LINE)
    doc.path("M31,56 L69,56 L72,80 Q50,88 28,80 Z", P["gold"], opacity=0.9)
    doc.rect(28, 34, 44, 12, P["pink"], outlined(P["pink"]), LINE, r=3)
    doc.path("M28,40 Q34,50 40,40 Q46,50 52,40 Q58,50 64,40 Q68,48 72,40", "none", outlined(P["pink"]), LINE * 0.7)
    shine(doc, 36, 64, 3, 8, 0.6)
    blossom_head(doc, 68, 30, 9, P["rose"])


def rainbow_berries(doc):
    colours = ["#e5413a", "#f39a2b", "#ffd84a", "#5cb85c", "#3f8fe0", "#8a63c9"]
    spots = ((32, 70), (50, 74), (68, 70), (40, 56), (60, 56), (50, 40))
    for (x, y), c in zip(spots, colours):
        fruit(doc, x, y, 10, c)
    leaf(doc, 50, 34, -30, 16, 6, P["leaf"])
    leaf(doc, 50, 34, 30, 16, 6, P["leaf"])
    sparkle(doc, 78, 36, 5)


FOODS = {1: hay_bale, 2: fresh_leaves, 3: mango_fruit, 4: acorns, 5: millet_sheaf, 6: bamboo_stalks, 7: fish,
         8: apples, 9: fern_leaves, 10: nectar, 11: rainbow_berries}


def food(island):
    doc = piece("Food %d" % island)
    shadow(doc, rx=34)
    FOODS[island](doc)
    return doc


# ---- chests --------------------------------------------------------------

CHESTS = [("Wooden", P["wood"], "#8d6a4a", None), ("Silver", "#8fa3b8", P["silver"], None),
          ("Golden", "#c98a2a", P["gold"], None), ("Magic", P["magic_deep"], P["gold"], P["magic"])]


def chest(level):
    name, box, bands, glow = CHESTS[level - 1]
    doc = piece("%s chest" % name)
    if glow:
        doc.circle(50, 56, 44, glow, opacity=0.25)
        doc.circle(50, 56, 34, glow, opacity=0.25)
    shadow(doc, rx=38)
    doc.rect(16, 52, 68, 34, box, outlined(box), LINE, r=4)
    doc.path("M16,54 L16,40 Q50,18 84,40 L84,54 Z", lighter(box, 0.12), outlined(box), LINE)
    for x in (26, 74):
        doc.rect(x - 4, 30 if x else 0, 8, 56, bands, outlined(bands), LINE * 0.8)
    doc.rect(15, 50, 70, 6, bands, outlined(bands), LINE * 0.8)
    doc.rect(43, 46, 14, 16, bands, outlined(bands), LINE * 0.8, r=3)
    doc.circle(50, 53, 2.6, outlined(bands))
    doc.rect(48.8, 53, 2.4, 5, outlined(bands))
    if level == 1:
        for y in (62, 72):
            doc.line(18, y, 82, y, darker(box, 0.25), FINE)
    if level >= 2:
        doc.circle(26, 70, 2, lighter(bands, 0.5))
        doc.circle(74, 70, 2, lighter(bands, 0.5))
    if level >= 3:
        doc.polygon(regular(50, 72, 5, 4), P["ruby"], outlined(P["ruby"]), LINE * 0.6)
        sparkle(doc, 80, 28, 5)
    if level >= 4:
        starshape(doc, 50, 36, 6, P["yellow"], line=LINE * 0.6)
        sparkle(doc, 18, 30, 5)
        sparkle(doc, 86, 50, 4)
    return doc


# ---- gold and diamonds: more and more of them ------------------------------

def coin(doc, cx, cy, r=11.0, tilt=1.0):
    c = P["gold"]
    doc.ellipse(cx, cy + 2.5, r, r * tilt, P["gold_deep"], outlined(c), LINE * 0.85)
    doc.ellipse(cx, cy, r, r * tilt, c, outlined(c), LINE * 0.85)
    doc.ellipse(cx, cy, r * 0.62, r * 0.62 * tilt, "none", darker(c, 0.18), FINE)
    if tilt > 0.7:
        starshape(doc, cx, cy, r * 0.38, darker(c, 0.1), line=0.01)
    doc.ellipse(cx - r * 0.4, cy - r * 0.45 * tilt, r * 0.22, r * 0.14, P["white"], opacity=0.8)


def stack(doc, cx, base, n, r=11.0):
    for i in range(n):
        coin(doc, cx, base - i * 5, r, 0.42)


def gold(level):
    doc = piece("Gold %d" % level)
    shadow(doc, rx=22 + level * 3)
    if level == 1:
        coin(doc, 50, 56, 22)
    elif level == 2:
        coin(doc, 38, 62, 17)
        coin(doc, 62, 50, 17)
    elif level == 3:
        stack(doc, 34, 80, 3, 13)
        coin(doc, 62, 58, 18)
    elif level == 4:
        stack(doc, 30, 80, 4, 12)
        stack(doc, 56, 80, 6, 12)
        coin(doc, 76, 72, 11)
    elif level == 5:
        bag = "#b98a4a"
        doc.path("M26,84 C16,60 34,44 42,42 L58,42 C66,44 84,60 74,84 Z", bag, outlined(bag), LINE)
        doc.path("M40,42 L36,30 Q50,36 64,30 L60,42 Z", bag, outlined(bag), LINE)
        doc.rect(38, 40, 24, 5, P["ruby"], outlined(P["ruby"]), LINE * 0.7, r=2)
        coin(doc, 50, 66, 12)
        stack(doc, 80, 86, 2, 9)
        coin(doc, 22, 80, 9)
    elif level == 6:
        pot = "#5a4a4a"
        for x, y in ((38, 40), (50, 34), (62, 40), (44, 30), (58, 30)):
            coin(doc, x, y, 9)
        doc.path("M18,44 L82,44 L76,80 Q50,92 24,80 Z", pot, outlined(pot), LINE)
        doc.rect(14, 40, 72, 9, darker(pot, 0.1), outlined(pot), LINE, r=4)
        shine(doc, 30, 58, 3, 8, 0.35)
        sparkle(doc, 80, 24, 5)
    else:
        pile = [(30, 80), (44, 80), (58, 80), (72, 80), (36, 68), (50, 68), (64, 68), (43, 56), (57, 56), (50, 44)]
        for x, y in pile:
            coin(doc, x, y, 10.5)
        doc.path("M34,36 L38,24 L44,32 L50,20 L56,32 L62,24 L66,36 Z", P["gold"], outlined(P["gold"]), LINE)
        doc.circle(50, 30, 2.4, P["ruby"])
        sparkle(doc, 82, 30, 6)
        sparkle(doc, 18, 44, 4)
    return doc


def gem(doc, cx, cy, r, colour=None):
    c = colour or P["sky"]
    top = [(cx - r, cy - r * 0.25), (cx - r * 0.55, cy - r * 0.75), (cx + r * 0.55, cy - r * 0.75),
           (cx + r, cy - r * 0.25)]
    doc.polygon(top + [(cx, cy + r)], c, outlined(c), LINE * max(0.6, min(1.0, r / 14)))
    doc.polygon([(cx - r, cy - r * 0.25), (cx + r, cy - r * 0.25), (cx, cy + r)], darker(c, 0.12))
    doc.polygon([(cx - r * 0.55, cy - r * 0.75), (cx - r * 0.15, cy - r * 0.25), (cx - r, cy - r * 0.25)],
                lighter(c, 0.5))
    doc.polygon([(cx - r * 0.15, cy - r * 0.25), (cx, cy + r), (cx - r, cy - r * 0.25)], lighter(c, 0.25))
    doc.line(cx - r, cy - r * 0.25, cx + r, cy - r * 0.25, outlined(c), FINE)


def diamond(level):
    doc = piece("Diamond %d" % level)
    shadow(doc, rx=20 + level * 3)
    if level == 1:
        gem(doc, 50, 52, 24)
    elif level == 2:
        gem(doc, 36, 60, 17)
        gem(doc, 62, 50, 19)
    elif level == 3:
        gem(doc, 32, 66, 15)
        gem(doc, 68, 66, 15)
        gem(doc, 50, 46, 19)
    elif level == 4:
        for x, y, r in ((28, 72, 12), (50, 74, 13), (72, 72, 12), (38, 52, 14), (62, 52, 14)):
            gem(doc, x, y, r)
        sparkle(doc, 50, 28, 6)
    elif level == 5:
        bag = "#5f7fc4"
        doc.path("M26,84 C16,60 34,46 42,44 L58,44 C66,46 84,60 74,84 Z", bag, outlined(bag), LINE)
        for x, y in ((40, 38), (54, 34), (62, 42)):
            gem(doc, x, y, 9)
        doc.rect(38, 42, 24, 5, P["gold"], outlined(P["gold"]), LINE * 0.7, r=2)
        gem(doc, 50, 68, 11)
    elif level == 6:
        bowl = "#f0e6ff"
        for x, y in ((34, 42), (48, 36), (62, 42), (42, 30), (56, 28)):
            gem(doc, x, y, 10)
        doc.path("M14,48 L86,48 Q80,84 50,86 Q20,84 14,48 Z", bowl, outlined("#8a63c9"), LINE)
        doc.path("M20,56 L80,56", "none", "#8a63c9", DETAIL)
        sparkle(doc, 84, 22, 5)
    else:
        big = P["diamond"]
        gem(doc, 50, 50, 34, big)
        for x, y in ((20, 78), (80, 78)):
            gem(doc, x, y, 10)
        sparkle(doc, 82, 20, 7)
        sparkle(doc, 16, 30, 5)
    return doc


# ---- magic balls: bigger, brighter, with more stars ----------------------

def magic(level):
    doc = piece("Magic ball %d" % level)
    shadow(doc, rx=24 + level * 3)
    colours = ["#7fc7ff", "#9f7fff", P["magic"], "#ff7fcf", "#ffb13f"]
    c = colours[level - 1]
    r = 18 + level * 2.6
    cy = 54 - level
    if level >= 3:  # a stand
        stand = P["gold"] if level >= 4 else P["wood"]
        doc.path("M%s L%s L%s L%s Z" % (pts([(50 - r * 0.5, cy + r * 0.8)]), pts([(50 + r * 0.5, cy + r * 0.8)]),
                                       pts([(50 + r * 0.7, 86)]), pts([(50 - r * 0.7, 86)])), stand, outlined(stand), LINE)
    if level >= 5:
        for side in (-1, 1):
            d = "M%s Q%s %s Q%s %s Z" % (pts([(50 + side * r * 0.7, cy)]), pts([(50 + side * (r + 22), cy - 26)]),
                                        pts([(50 + side * (r + 16), cy + 4)]), pts([(50 + side * (r + 8), cy + 6)]),
                                        pts([(50 + side * r * 0.7, cy + 6)]))
            doc.path(d, P["white"], outlined("#c0d8f0"), LINE)
    doc.circle(50, cy, r + 6, c, opacity=0.25)
    doc.circle(50, cy, r, c, outlined(c), LINE)
    doc.path("M%s A%s %s 0 0 0 %s Z" % (pts([(50 - r, cy)]), r, r, pts([(50 + r, cy)])), darker(c, 0.15))
    doc.stroke("M%s Q%s %s" % (pts([(50 - r * 0.7, cy + r * 0.2)]), pts([(50, cy - r * 0.6)]),
                              pts([(50 + r * 0.7, cy + r * 0.1)])), lighter(c, 0.5), DETAIL * 1.2)
    shine(doc, 50 - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.15, 0.9)
    for k in range(level):
        a = math.radians(-90 + k * 360 / max(1, level) + 20)
        starshape(doc, 50 + math.cos(a) * r * 0.45, cy + math.sin(a) * r * 0.45, 3 + level * 0.5, P["yellow"],
                  line=LINE * 0.4)
    if level >= 2:
        sparkle(doc, 50 + r + 4, cy - r, 4 + level)
    return doc


# ---- the old trees that are sold ------------------------------------------

def old_tree(n):
    doc = piece("Tree %d" % n)
    shadow(doc, rx=40)
    if n == 1:
        trunk(doc, 50, 88, 40, 14, 8, "#6b4a2a")
        doc.ellipse(50, 66, 4, 6, "#3b2a1e")
        for a, x in ((-40, 40), (40, 60)):
            doc.stroke("M%s L%s" % (pts([(x, 50)]), pts([(x + (x - 50) * 1.6, 32)])), outlined("#6b4a2a"), 8)
            doc.stroke("M%s L%s" % (pts([(x, 50)]), pts([(x + (x - 50) * 1.6, 32)])), "#6b4a2a", 5)
        canopy(doc, 50, 30, 40, 22, "#6f9a3a", seed=23, lumps=10)
    elif n == 2:
        trunk(doc, 50, 88, 50, 9, 6, P["bark"])
        canopy(doc, 50, 38, 42, 34, P["leaf_dark"], seed=29, lumps=12)
    else:
        trunk(doc, 50, 88, 74, 6, 5, P["bark"])
        pine = P["pine"]
        for i, (w, y) in enumerate(((40, 76), (33, 58), (25, 40), (16, 24))):
            doc.polygon([(50 - w, y), (50, y - 26), (50 + w, y)], pine, outlined(pine), LINE)
            doc.path("M%s Q%s %s Q%s %s Q%s %s L%s Z" % (
                pts([(50 - w * 0.75, y - 6)]), pts([(50 - w * 0.4, y - 2)]), pts([(50 - w * 0.2, y - 8)]),
                pts([(50, y - 3)]), pts([(50 + w * 0.25, y - 9)]), pts([(50 + w * 0.5, y - 3)]),
                pts([(50 + w * 0.62, y - 10)]), pts([(50, y - 24)])), P["white"])
        doc.polygon(star(50, 4, 0, 0, 5), P["white"])
    return doc


# ---- explore houses ---------------------------------------------------------

def explore_box(n):
    doc = piece("Explore %d" % n)
    shadow(doc, rx=40)
    if n == 1:  # explorer's camp: a tent, a flag and a fire
        doc.polygon([(14, 84), (44, 36), (74, 84)], "#5fa36b", outlined("#5fa36b"), LINE)
        doc.polygon([(36, 84), (44, 62), (52, 84)], outlined("#5fa36b"))
        doc.line(44, 36, 44, 18, P["ink"], DETAIL)
        doc.polygon([(44, 18), (60, 23), (44, 28)], P["red"], outlined(P["red"]), LINE * 0.7)
        for x0, x1 in ((72, 88), (88, 72)):
            doc.line(x0, 86, x1, 78, P["bark"], 4)
        doc.path("M80,78 Q72,68 80,56 Q88,68 80,78 Z", P["orange"], outlined(P["orange"]), LINE * 0.7)
        doc.path("M80,77 Q76,70 80,64 Q84,70 80,77 Z", P["yellow"])
    elif n == 2:  # energy spring: a stone basin with a bolt of light
        doc.ellipse(50, 76, 38, 12, P["stone"], outlined(P["stone"]), LINE)
        doc.ellipse(50, 72, 30, 8, P["water"], outlined(P["water"]), LINE * 0.7)
        doc.path("M50,70 Q40,40 50,20 Q60,40 50,70 Z", "#bff0ff", outlined(P["sea"]), LINE * 0.7)
        doc.polygon([(54, 22), (40, 48), (50, 48), (44, 70), (62, 40), (52, 40), (58, 22)], "#9be55a",
                    outlined("#9be55a"), LINE * 0.8)
    else:  # lucky well
        stone = "#b9b2a6"
        doc.rect(22, 52, 56, 32, stone, outlined(stone), LINE)
        for y, off in ((60, 0), (68, 7), (76, 0)):
            for x in range(24 + off, 78, 14):
                doc.line(x, y - 8, x, y, darker(stone, 0.2), FINE)
            doc.line(23, y, 77, y, darker(stone, 0.2), FINE)
        doc.ellipse(50, 52, 28, 7, "#3f8fc0", outlined(stone), LINE)
        for x in (26, 74):
            doc.rect(x - 3, 22, 6, 32, P["wood"], outlined(P["wood"]), LINE * 0.8)
        doc.polygon([(16, 26), (50, 8), (84, 26)], P["red"], outlined(P["red"]), LINE)
        doc.rect(40, 30, 20, 8, P["wood_light"], outlined(P["wood"]), LINE * 0.7)
        coin(doc, 66, 44, 6)
        sparkle(doc, 80, 40, 5)
    return doc


def drawings():
    out = {}
    for island in FOODS:
        out["Food_%d" % island] = food(island)
    for level in range(1, 5):
        out["Chest_%d" % level] = chest(level)
    for level in range(1, 8):
        out["Gold_%d" % level] = gold(level)
        out["Diamond_%d" % level] = diamond(level)
    for level in range(1, 6):
        out["Magic_%d" % level] = magic(level)
    for n in (1, 2, 3):
        out["Tree_%d" % n] = old_tree(n)
        out["ExploreBox_%d" % n] = explore_box(n)
    return out
