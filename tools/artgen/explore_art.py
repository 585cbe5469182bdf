"""The explore lands: their boxes (magic, shears, gifts, roses, pines,
lanterns, the cat), their obstacles (weeds, stones, trees, deposits,
resources, springs, energy sources, cursed objects and houses, thorns,
bridges), the ground, the decorations, the curses and the level pictures."""

import math

from characters import cat
from goods import coin, gem
from plants import blossom_head, seed_in_soil, sprout_in_soil
from resources import rock
from shapes import blade, canopy, cluster, droplet, fruit, leaf, soil, sparkle, starshape, stem, trunk
from style import DETAIL, FINE, LINE, P, darker, lighter, outlined, piece, shadow, shine
from svg import Svg, blob, mix, pts, regular, smooth, star

# ---- boxes -------------------------------------------------------------------


def magic_item(level):
    doc = piece("Magic %d" % level)
    shadow(doc, rx=20 + level * 5)
    c = P["magic"]
    if level == 1:
        for x, y, r in ((40, 66, 6), (56, 60, 8), (48, 74, 5), (62, 74, 4)):
            doc.circle(x, y, r, c, outlined(c), LINE * 0.7)
        sparkle(doc, 66, 44, 6)
    elif level == 2:
        gem(doc, 50, 58, 22, c)
    elif level == 3:
        doc.circle(50, 54, 26, c, outlined(c), LINE)
        shine(doc, 42, 44, 7, 5)
        starshape(doc, 54, 58, 8, P["yellow"], line=LINE * 0.5)
    else:
        doc.path("M20,72 L16,36 L34,52 L50,28 L66,52 L84,36 L80,72 Z", P["gold"], outlined(P["gold"]), LINE)
        doc.rect(20, 70, 60, 12, P["gold_deep"], outlined(P["gold"]), LINE, r=3)
        for x in (34, 50, 66):
            gem(doc, x, 76, 5, c)
        sparkle(doc, 84, 24, 6)
    return doc


def shears(level):
    doc = piece("Shears %d" % level)
    shadow(doc, rx=30)
    metal = ["#a37a58", P["iron"], P["silver"], P["gold"], P["magic"]][level - 1]
    handle = ["#7a5230", P["leaf_dark"], P["sapphire"], P["ruby"], P["violet"]][level - 1]
    for side in (-1, 1):
        doc.open("rotate(%d 50 56)" % (side * 16))
        doc.polygon([(46, 56), (50, 12), (54, 56)], metal, outlined(metal), LINE)
        doc.circle(50, 72, 10, "none", outlined(handle), 8)
        doc.circle(50, 72, 10, "none", handle, 5)
        doc.close()
    doc.circle(50, 56, 3.5, P["gold"], outlined(P["gold"]), FINE)
    if level >= 4:
        sparkle(doc, 74, 20, 5)
    return doc


def gift(level):
    doc = piece("Gift %d" % level)
    shadow(doc, rx=24 + level * 3)
    red, gold_ = P["ruby"], P["gold"]
    if level == 1:
        doc.path("M24,76 Q20,50 38,40 L76,40 Q62,52 66,76 Z", "#7fc7ff", outlined("#7fc7ff"), LINE)
        for x in (36, 48, 60):
            starshape(doc, x, 58, 4, P["white"], line=0.01)
    elif level == 2:
        doc.stroke("M20,70 Q36,40 50,60 Q64,80 80,50", outlined(red), 9)
        doc.stroke("M20,70 Q36,40 50,60 Q64,80 80,50", red, 6)
    elif level == 3:
        doc.path("M28,84 L32,44 L68,44 L72,84 Z", P["pink"], outlined(P["pink"]), LINE)
        doc.path("M40,44 Q40,30 50,30 Q60,30 60,44", "none", outlined(P["pink"]), 4)
        starshape(doc, 50, 64, 8, P["white"], line=0.01)
    else:
        w = 28 if level == 4 else 36
        top = 46 if level == 4 else 36
        doc.rect(50 - w, top, w * 2, 86 - top, red, outlined(red), LINE, r=3)
        doc.rect(50 - w - 4, top - 10, w * 2 + 8, 12, lighter(red, 0.15), outlined(red), LINE, r=3)
        doc.rect(45, top - 10, 10, 96 - top, gold_, outlined(gold_), LINE * 0.7)
        leaf(doc, 50, top - 10, -55, 18, 8, gold_, vein=False)
        leaf(doc, 50, top - 10, 55, 18, 8, gold_, vein=False)
        if level == 5:
            sparkle(doc, 86, 24, 6)
            sparkle(doc, 14, 34, 4)
    return doc


def rose(level):
    doc = piece("Rose %d" % level)
    red = "#e0344f"
    if level == 1:
        seed_in_soil(doc, "#6b3f22", rx=9, ry=7)
    elif level == 2:
        sprout_in_soil(doc, P["leaf"], leaves=2, height=26)
    elif level == 3:
        shadow(doc, rx=26)
        soil(doc)
        stem(doc, 50, 78, 50, 40, P["leaf_dark"], 2.8)
        leaf(doc, 50, 62, -55, 15, 5, P["leaf"])
        doc.path("M50,26 C58,32 57,42 50,44 C43,42 42,32 50,26 Z", red, outlined(red), LINE)
    else:
        heads = {4: [(50, 34, 14)], 5: [(36, 40, 11), (64, 40, 11), (50, 28, 12)], 6: [(50, 34, 16)]}[level]
        shadow(doc, rx=30)
        if level == 5:
            doc.path("M30,86 L40,54 L60,54 L70,86 Z", "#f6e7c6", outlined("#c89a55"), LINE)
            doc.rect(40, 58, 20, 6, P["ruby"], outlined(P["ruby"]), LINE * 0.7, r=2)
        else:
            soil(doc)
            stem(doc, 50, 80, 50, 40, P["leaf_dark"], 3)
            leaf(doc, 50, 64, -55, 16, 5.5, P["leaf"])
            leaf(doc, 50, 58, 55, 14, 5, P["leaf"])
        for x, y, r in heads:
            doc.circle(x, y, r, red, outlined(red), LINE)
            doc.stroke("M%s Q%s %s Q%s %s" % (pts([(x - r * 0.5, y)]), pts([(x, y - r * 0.7)]), pts([(x + r * 0.5, y)]),
                                             pts([(x, y + r * 0.5)]), pts([(x - r * 0.2, y)])), darker(red, 0.3), DETAIL)
        if level == 6:
            doc.path("M20,86 Q50,100 80,86 L76,60 Q50,50 24,60 Z", "#dff3fb", outlined("#7fb8e6"), LINE, opacity=0.5)
            sparkle(doc, 80, 22, 6)
            sparkle(doc, 20, 30, 4)
    return doc


def pine_tree(doc, cx, base, height, colour, snow=False):
    tiers = 3 if height > 40 else 2
    for k in range(tiers):
        w = height * (0.5 - k * 0.12)
        y = base - 6 - k * height * 0.26
        doc.polygon([(cx - w, y), (cx, y - height * 0.42), (cx + w, y)], colour, outlined(colour), LINE)
        if snow:
            doc.path("M%s Q%s %s Q%s %s L%s Z" % (pts([(cx - w * 0.5, y - height * 0.2)]), pts([(cx - w * 0.2, y - height * 0.16)]),
                                                 pts([(cx, y - height * 0.22)]), pts([(cx + w * 0.25, y - height * 0.15)]),
                                                 pts([(cx + w * 0.5, y - height * 0.2)]), pts([(cx, y - height * 0.42)])),
                     P["white"])


def pine(level):
    doc = piece("Pine %d" % level)
    green = P["pine"]
    if level == 1:
        shadow(doc, rx=22)
        cone = P["wood"]
        doc.ellipse(50, 62, 13, 20, cone, outlined(cone), LINE)
        for y in (52, 62, 72):
            doc.stroke("M38,%d Q50,%d 62,%d" % (y, y + 5, y), darker(cone, 0.3), DETAIL)
    elif level == 2:
        shadow(doc, rx=26)
        doc.stroke("M30,80 L70,40", outlined(P["bark"]), 7)
        doc.stroke("M30,80 L70,40", P["bark"], 4)
        for t in (0.3, 0.5, 0.7, 0.9):
            x, y = 30 + 40 * t, 80 - 40 * t
            leaf(doc, x, y, -20, 12, 2, green, vein=False, line=LINE * 0.6)
            leaf(doc, x, y, 110, 12, 2, green, vein=False, line=LINE * 0.6)
    else:
        height = {3: 34, 4: 46, 5: 62, 6: 66, 7: 68, 8: 76}[level]
        shadow(doc, rx=14 + height * 0.4)
        trunk(doc, 50, 88, 80, 5, 4, P["bark"])
        pine_tree(doc, 50, 86, height, green, snow=level >= 5)
        if level >= 6:
            for x, y, c in ((40, 60, P["ruby"]), (60, 56, P["gold"]), (50, 44, P["sky"]), (44, 72, P["gold"]),
                            (58, 74, P["ruby"])):
                doc.circle(x, y, 3.4, c, outlined(c), FINE)
            starshape(doc, 50, 86 - height * 0.95, 7, P["yellow"], line=LINE * 0.6)
        if level >= 7:
            doc.circle(50, 56, 40, P["yellow"], opacity=0.12)
            sparkle(doc, 82, 28, 5)
        if level == 8:
            for x in (24, 76):
                doc.rect(x - 7, 76, 14, 10, P["ruby"], outlined(P["ruby"]), LINE * 0.7, r=2)
            sparkle(doc, 18, 36, 5)
    return doc


def lantern_body(doc, cx, cy, w, h, colour):
    doc.rect(cx - w * 0.3, cy - h / 2 - 4, w * 0.6, 5, P["gold"], outlined(P["gold"]), LINE * 0.6)
    doc.ellipse(cx, cy, w / 2, h / 2, colour, outlined(colour), LINE)
    for k in (-1, 0, 1):
        doc.ellipse(cx + k * w * 0.22, cy, w * 0.12 if k else w * 0.04, h / 2 - 1, "none", darker(colour, 0.2), FINE)
    doc.rect(cx - w * 0.3, cy + h / 2 - 1, w * 0.6, 5, P["gold"], outlined(P["gold"]), LINE * 0.6)
    doc.line(cx, cy + h / 2 + 4, cx, cy + h / 2 + 12, P["gold"], DETAIL)


def lantern(level):
    doc = piece("Lantern %d" % level)
    red = P["ruby"]
    shadow(doc, rx=20 + level * 2.5)
    if level == 1:
        doc.polygon([(30, 70), (44, 50), (66, 56), (60, 78)], "#f2e8d6", outlined("#c8b89a"), LINE)
    elif level == 2:
        doc.rect(26, 40, 48, 40, red, outlined(red), LINE)
        doc.polygon([(60, 40), (74, 40), (74, 54)], lighter(red, 0.3))
    elif level == 3:
        doc.rect(26, 36, 48, 48, red, outlined(red), LINE)
        doc.polygon(star(50, 60, 16, 7, 6), P["cream"])
    elif level in (4, 5):
        lantern_body(doc, 50, 56, 28 if level == 4 else 40, 32 if level == 4 else 44, red)
    elif level == 6:
        lantern_body(doc, 32, 56, 30, 34, red)
        lantern_body(doc, 68, 56, 30, 34, red)
    elif level == 7:
        doc.stroke("M8,24 Q50,44 92,24", P["ink"], DETAIL)
        for x, y in ((24, 44), (50, 52), (76, 44)):
            lantern_body(doc, x, y, 20, 24, red)
    elif level == 8:
        lantern_body(doc, 50, 54, 44, 48, P["gold"])
        sparkle(doc, 80, 22, 6)
    else:
        lantern_body(doc, 50, 56, 46, 50, red)
        doc.stroke("M28,40 Q40,30 50,38 Q60,46 72,36", P["gold"], 4)
        doc.circle(72, 36, 4, P["gold"], outlined(P["gold"]), FINE)
        sparkle(doc, 84, 20, 6)
        sparkle(doc, 16, 28, 4)
    return doc


# ---- obstacles ---------------------------------------------------------------

def weed(level):
    doc = piece("Weeds %d" % level)
    shadow(doc, rx=20 + level * 8)
    n = 3 + level * 3
    for k in range(n):
        x = 50 + (k - n / 2) * (6 + level)
        blade(doc, x, 84, (k - n / 2) * 8, 18 + level * 8 + (k % 3) * 4, 3, P["moss"] if k % 2 else P["olive"], bend=5)
    return doc


def obs_stone(level):
    doc = piece("Stone %d" % level)
    shadow(doc, rx=24 + level * 7)
    if level == 1:
        rock(doc, 40, 74, 12, 9, P["stone"], 1)
        rock(doc, 60, 72, 14, 10, P["stone"], 2)
    elif level == 2:
        rock(doc, 50, 64, 28, 20, P["stone"], 4, cracks=1)
    else:
        rock(doc, 50, 56, 40, 30, P["stone_dark"], 6, cracks=2, moss=True)
    return doc


def obs_tree(level):
    doc = piece("Tree %d" % level)
    shadow(doc, rx=24 + level * 7)
    height = 30 + level * 8
    trunk(doc, 50, 88, 88 - height * 0.55, 4 + level * 2, 3 + level, P["bark"])
    canopy(doc, 50, 88 - height, 14 + level * 9, 12 + level * 7, [P["leaf"], P["leaf_dark"], P["moss"]][level - 1],
           seed=level * 5, lumps=7 + level * 2)
    return doc


def mound(doc, colour=P["soil"], rx=38, cy=80):
    doc.path("M%s Q50,%s %s Z" % (pts([(50 - rx, cy + 6)]), cy - 34, pts([(50 + rx, cy + 6)])), colour,
             outlined(colour), LINE)


def deposit(box_id):
    doc = piece("Deposit %d" % box_id)
    shadow(doc, rx=40)
    if box_id == 4001:
        mound(doc)
        coin(doc, 40, 58, 7)
        gem(doc, 60, 60, 8)
        sparkle(doc, 74, 36, 5)
    elif box_id == 4002:
        doc.rect(14, 70, 72, 16, P["wood"], outlined(P["wood"]), LINE, r=3)
        soil(doc, cy=72, rx=34, ry=7)
        for x in (28, 50, 72):
            stem(doc, x, 70, x, 48, P["leaf_dark"], 2.4)
            doc.circle(x, 46, 8, P["ruby"], outlined(P["ruby"]), LINE * 0.8)
    elif box_id == 11001:
        for x, y, c in ((34, 70, P["ruby"]), (64, 70, P["sapphire"]), (50, 50, P["jade"])):
            doc.rect(x - 14, y - 12, 28, 24, c, outlined(c), LINE, r=3)
            doc.rect(x - 2.5, y - 12, 5, 24, P["gold"])
            doc.path("M%s Q%s %s L%s Z" % (pts([(x - 14, y - 12)]), pts([(x, y - 18)]), pts([(x + 14, y - 12)]),
                                          pts([(x - 14, y - 12)])), P["white"])
    elif box_id == 11002:
        doc.path("M12,78 Q10,86 20,86 L84,86", "none", outlined(P["silver"]), 6)
        doc.path("M12,78 Q10,86 20,86 L84,86", "none", P["silver"], 3.5)
        doc.rect(20, 56, 60, 20, P["ruby"], outlined(P["ruby"]), LINE, r=5)
        doc.rect(30, 38, 22, 20, P["jade"], outlined(P["jade"]), LINE, r=2)
        doc.rect(38, 38, 5, 20, P["gold"])
    else:
        stall = P["ruby"] if box_id == 12001 else P["orange"]
        doc.rect(18, 50, 64, 36, P["wood"], outlined(P["wood"]), LINE)
        doc.polygon([(10, 52), (20, 30), (80, 30), (90, 52)], stall, outlined(stall), LINE)
        for x in (22, 38, 54, 70):
            doc.rect(x, 30, 8, 22, P["white"], opacity=0.5)
        if box_id == 12001:
            for x in (32, 50, 68):
                doc.ellipse(x, 66, 6, 8, P["ruby"], outlined(P["ruby"]), LINE * 0.7)
        else:
            for x in (30, 50, 70):
                doc.rect(x - 7, 60, 14, 14, P["cream"], outlined(P["cream"]), LINE * 0.7)
    return doc


def obs_res(res_id):
    doc = piece("Resource %d" % res_id)
    shadow(doc, rx=36)
    red_leaf = "#d9533a"
    if res_id in (5001, 5003):
        if res_id == 5003:
            trunk(doc, 50, 88, 50, 7, 5, P["bark"])
            canopy(doc, 50, 38, 36, 28, red_leaf, seed=31, lumps=11)
        else:
            canopy(doc, 50, 62, 34, 22, red_leaf, seed=33, lumps=9)
    else:
        crate = P["wood"]
        rows = 1 if res_id == 5002 else 2
        for k in range(rows):
            doc.rect(22 - k * 4, 60 - k * 22, 56, 26, crate, outlined(crate), LINE)
            for x in (34, 50, 66):
                doc.rect(x - 4, 48 - k * 22, 8, 14, [P["ruby"], P["gold"], P["sapphire"]][(x // 16) % 3],
                         outlined(P["ink"]), FINE)
        sparkle(doc, 76, 24, 6)
    return doc


def perm(level):
    doc = piece("Spring %d" % level)
    shadow(doc, rx=40)
    base = [P["stone"], "#9fb8d6", P["gold"]][level - 1]
    doc.ellipse(50, 76, 38, 12, base, outlined(base), LINE)
    doc.ellipse(50, 72, 30, 8, P["water"], outlined(P["water"]), LINE * 0.7)
    if level == 1:
        doc.path("M50,70 Q42,46 50,30 Q58,46 50,70 Z", "#bff0ff", outlined(P["sea"]), LINE * 0.7)
    elif level == 2:
        for x in (38, 50, 62):
            doc.polygon([(x - 5, 70), (x, 40 - (x == 50) * 12), (x + 5, 70)], "#d9c8ff", outlined(P["amethyst"]), LINE * 0.7)
    else:
        doc.rect(44, 40, 12, 32, P["gold"], outlined(P["gold"]), LINE)
        starshape(doc, 50, 32, 12, P["yellow"], line=LINE * 0.7)
    sparkle(doc, 78, 30, 5)
    return doc


def energy_source(level):
    doc = piece("Energy %d" % level)
    shadow(doc, rx=32)
    if level == 1:
        pouch = "#b98a4a"
        doc.path("M26,84 C16,60 34,46 42,44 L58,44 C66,46 84,60 74,84 Z", pouch, outlined(pouch), LINE)
        doc.rect(38, 42, 24, 5, P["ruby"], outlined(P["ruby"]), LINE * 0.7, r=2)
        coin(doc, 50, 66, 10)
    elif level == 2:
        rock(doc, 50, 64, 32, 22, P["slate"], 3)
        doc.ellipse(50, 62, 18, 12, "#3b3340")
        gem(doc, 44, 62, 7, P["sky"])
        gem(doc, 56, 60, 6, P["sky"])
    elif level == 3:
        soil(doc)
        stem(doc, 50, 78, 50, 44, P["leaf_dark"], 3)
        leaf(doc, 50, 64, -55, 15, 5, P["leaf"])
        for k in range(6):
            a = math.radians(k * 60)
            doc.ellipse(50 + math.cos(a) * 10, 36 + math.sin(a) * 10, 7, 7, "#9be55a", outlined("#9be55a"), LINE * 0.7)
        from interface import bolt
        bolt(doc, P["yellow"], 50, 36, 0.22)
    else:
        book = P["sapphire"]
        doc.path("M18,78 L18,42 Q34,36 50,44 Q66,36 82,42 L82,78 Q66,72 50,80 Q34,72 18,78 Z", P["cream"],
                 outlined(book), LINE)
        doc.line(50, 44, 50, 80, outlined(book), DETAIL)
        for y in (52, 60, 68):
            doc.line(24, y, 44, y - 2, P["stone"], FINE)
            doc.line(56, y - 2, 76, y, P["stone"], FINE)
        sparkle(doc, 74, 28, 6)
    return doc


def cursed(doc):
    """The purple haze and eyes of a cursed thing."""
    doc.circle(50, 56, 42, P["magic_deep"], opacity=0.18)


def small(level):
    doc = piece("Cursed %d" % level)
    shadow(doc, rx=32)
    cursed(doc)
    if level == 1:
        canopy(doc, 50, 58, 28, 22, "#6b5a7a", seed=37, lumps=9)
        for x, y in ((38, 52), (60, 56), (50, 66)):
            doc.circle(x, y, 5, "#8a2a4a", outlined("#8a2a4a"), FINE)
    elif level == 2:
        doc.circle(50, 70, 18, "#e6e6f0", outlined("#9a9ab0"), LINE)
        doc.circle(50, 42, 13, "#e6e6f0", outlined("#9a9ab0"), LINE)
        doc.polygon([(50, 42), (64, 45), (50, 47)], P["orange"])
        for x in (45, 55):
            doc.circle(x, 39, 2, "#5a2a6a")
        doc.rect(38, 26, 24, 6, "#5a4a5a", r=2)
    else:
        drum = "#8a5a4a"
        doc.ellipse(50, 48, 26, 9, "#e6d8c8", outlined(drum), LINE)
        doc.path("M24,48 L24,76 Q50,88 76,76 L76,48 Q50,60 24,48 Z", drum, outlined(drum), LINE)
        for x in (32, 44, 56, 68):
            doc.line(x, 56, x + 6, 78, P["gold"], DETAIL)
    return doc


def house(level):
    doc = piece("Cursed house %d" % level, 200)
    shadow(doc, cx=50, cy=88, rx=44)
    cursed(doc)
    stone = ["#8a8098", "#8fa0b8", "#a08a6a"][level - 1]
    roof_c = ["#5a3d7a", "#4a6a8a", "#8a3a2a"][level - 1]
    doc.rect(18, 44, 64, 42, stone, outlined(stone), LINE)
    if level == 1:  # castle
        for x in (8, 76):
            doc.rect(x, 34, 16, 52, stone, outlined(stone), LINE)
            doc.polygon([(x - 3, 36), (x + 8, 12), (x + 19, 36)], roof_c, outlined(roof_c), LINE)
        doc.polygon([(24, 46), (50, 20), (76, 46)], roof_c, outlined(roof_c), LINE)
    elif level == 2:  # workshop
        doc.polygon([(12, 46), (50, 18), (88, 46)], roof_c, outlined(roof_c), LINE)
        doc.rect(64, 14, 8, 20, P["stone"], outlined(P["stone"]), LINE)
        for x in (28, 60):
            doc.rect(x, 54, 12, 12, "#4a4a6a", outlined(stone), LINE * 0.7)
    else:  # temple
        doc.polygon([(10, 46), (50, 22), (90, 46)], roof_c, outlined(roof_c), LINE)
        for x in (24, 38, 62, 76):
            doc.rect(x - 3, 48, 6, 38, lighter(stone, 0.3), outlined(stone), LINE * 0.6)
    doc.path("M40,86 L40,66 A10 10 0 0 1 60,66 L60,86 Z", "#3b2a3e", outlined(stone), LINE)
    for x in (34, 66):
        doc.circle(x, 60, 3, "#e04a8a")
    return doc


def thorn(level):
    doc = piece("Thorns %d" % level)
    colour = ["#6b4a2a", "#7fb8d0", P["magic_deep"]][level - 1]
    shadow(doc, rx=36)
    for k, (x0, x1) in enumerate(((16, 84), (20, 80), (30, 70))):
        y = 82 - k * 16
        d = "M%s Q50,%s %s" % (pts([(x0, 84)]), y - 30, pts([(x1, 84)]))
        doc.stroke(d, outlined(colour), 7)
        doc.stroke(d, colour, 4)
        for t in (0.25, 0.5, 0.75):
            x = x0 + (x1 - x0) * t
            yy = 84 - (84 - (y - 30)) * 2 * t * (1 - t) * 1.0
            doc.polygon([(x - 3, yy), (x, yy - 8), (x + 3, yy)], lighter(colour, 0.3), outlined(colour), FINE)
    return doc


def bridge(level):
    doc = Svg(200, 120, "Bridge %d" % level, view=(200, 120))
    c = P["wood"] if level == 1 else P["ice"]
    doc.path("M10,80 Q100,40 190,80 L190,96 Q100,56 10,96 Z", c, outlined(c), LINE)
    for x in range(24, 190, 18):
        y = 80 - 40 * (1 - ((x - 100) / 90) ** 2) * 0.55
        doc.line(x, y - 2, x, y + 16, darker(c, 0.2), DETAIL)
    for x in (20, 180):
        doc.rect(x - 4, 52, 8, 34, darker(c, 0.15), outlined(c), LINE * 0.8)
    doc.stroke("M20,54 Q100,20 180,54", outlined(c), 4)
    return doc


# ---- ground, decorations, curses, level pictures -----------------------------

def massif(n):
    doc = Svg(194, 114, "Explore ground %d" % n, view=(194, 114))
    colour = {1: "#8fca6a", 2: "#7fbf60", 3: "#e8f2f8", 4: "#d6e6f0", 5: "#d9ecf2", 6: "#f0e2c8"}[n]
    d = [(0, 57), (97, 0), (194, 57), (97, 114)]
    doc.polygon(d, colour)
    doc.polygon(d, "none", darker(colour, 0.08), 2)
    for x, y in ((70, 44), (110, 60), (92, 30)):
        doc.ellipse(x, y, 6, 2, darker(colour, 0.08))
    return doc


def decoration(kind, n):
    doc = piece("Decoration %s %d" % (kind, n))
    if kind == "Up":
        if n == 1:
            for x, c in ((36, P["rose"]), (52, P["yellow"]), (66, P["sky"])):
                stem(doc, x, 86, x, 62, P["leaf_dark"], 2)
                blossom_head(doc, x, 58, 7, c)
        elif n == 2:
            canopy(doc, 50, 66, 30, 20, P["leaf_dark"], seed=41, lumps=8)
        else:
            rock(doc, 50, 72, 24, 14, P["stone"], 9, moss=True)
    else:
        if n == 1:
            for k in range(5):
                blade(doc, 30 + k * 10, 86, -20 + k * 10, 16, 2.4, P["moss"], bend=3)
        elif n == 2:
            for x, y in ((36, 80), (50, 76), (64, 82)):
                rock(doc, x, y, 6, 4, P["stone"], x)
        else:
            doc.ellipse(50, 80, 30, 8, P["water"], outlined(P["water"]), LINE)
            leaf(doc, 46, 80, 80, 12, 6, P["leaf"], vein=False)
    return doc


def curse(index, big):
    size = 200 if big else 100
    doc = Svg(size, size, "Curse %d" % index, view=(100, 100))
    colour = [P["magic_deep"], "#4a6a9a"][(index - 1) % 2]
    for k, (x0, y0, x1, y1) in enumerate(((8, 90, 92, 40), (10, 40, 90, 92), (30, 96, 60, 20), (70, 96, 40, 24))):
        d = "M%s Q%s %s" % (pts([(x0, y0)]), pts([(50 + (k - 1.5) * 8, 50)]), pts([(x1, y1)]))
        doc.stroke(d, outlined(colour), 7)
        doc.stroke(d, colour, 4.4)
        for t in (0.3, 0.6):
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            doc.polygon([(x - 3, y), (x, y - 8), (x + 3, y)], lighter(colour, 0.35), outlined(colour), FINE)
    doc.circle(50, 54, 6, "#e04a8a", opacity=0.8)
    return doc


def barrier_picture(level_id):
    doc = Svg(200, 200, "Explore level %d" % level_id, view=(100, 100))
    sky = {1: "#bfe8f7", 101: "#dfeaf5", 102: "#3b3a6a"}[level_id]
    doc.rect(4, 4, 92, 92, sky, outlined("#b07c3a"), LINE, r=14)
    ground = {1: "#8fca6a", 101: "#f4f8fb", 102: "#d9ecf2"}[level_id]
    doc.path("M6,70 Q50,58 94,70 L94,82 Q94,94 82,94 L18,94 Q6,94 6,82 Z", ground)
    if level_id == 1:
        doc.rect(34, 38, 32, 34, "#e6dcc8", outlined("#8a8098"), LINE)
        for x in (28, 64):
            doc.rect(x, 30, 10, 42, "#e6dcc8", outlined("#8a8098"), LINE)
            doc.polygon([(x - 2, 32), (x + 5, 18), (x + 12, 32)], P["red"], outlined(P["red"]), LINE)
    elif level_id == 101:
        for x, h in ((30, 40), (50, 52), (70, 38)):
            pine_tree(doc, x, 74, h, P["pine"], snow=True)
    else:
        for x, y in ((30, 40), (50, 32), (70, 40)):
            lantern_body(doc, x, y, 14, 16, P["ruby"])
        for x, y in ((20, 20), (82, 18), (60, 12)):
            sparkle(doc, x, y, 3, P["yellow"])
    return doc


def reward_picture():
    doc = Svg(200, 200, "Explore reward", view=(100, 100))
    doc.circle(50, 50, 44, P["yellow"], opacity=0.25)
    from goods import chest
    inner = chest(4)
    doc.parts.extend(inner.parts)
    return doc


# ---- the items obstacles drop ------------------------------------------------


def explore_item(n):
    """An item an obstacle drops when cleared: weeds give 1-3, trees 4-6,
    stones 7-9 and the two deposits 10-11, richer as they are worth more."""
    names = {1: "Fodder", 2: "Slime", 3: "Grain", 4: "Plank", 5: "Honey", 6: "Amber", 7: "Stone chunk",
             8: "Iron ore", 9: "Magic crystal", 10: "Red leaf", 11: "Firework"}
    doc = piece(names[n])
    shadow(doc, rx=24)
    if n == 1:
        for k, a in enumerate((-36, -14, 8, 30)):
            blade(doc, 44 + k * 4, 84, a, 44, 4.5, P["lime"] if k % 2 else P["leaf"], bend=4)
        doc.rect(36, 70, 30, 8, P["straw"], outlined(P["straw"]), LINE * 0.8, r=3)
    elif n == 2:
        droplet(doc, 50, 58, 22, P["mint"])
        shine(doc, 42, 46, 5, 7)
        for x, y in ((30, 80), (70, 78)):
            doc.circle(x, y, 5, P["mint"], outlined(P["mint"]), FINE)
    elif n == 3:
        for k, a in enumerate((-20, 0, 20)):
            stem(doc, 50, 86, 50 + a * 0.9, 34, P["hay"], 2.4)
            for j in range(4):
                y = 40 + j * 9
                x = 50 + a * 0.9 * (1 - (y - 34) / 52.0)
                doc.ellipse(x - 4, y, 4, 6.5, P["straw"], outlined(P["straw"]), FINE)
                doc.ellipse(x + 4, y, 4, 6.5, P["straw"], outlined(P["straw"]), FINE)
    elif n == 4:
        for k in range(3):
            y = 48 + k * 13
            doc.rect(22 + k * 3, y, 56, 12, P["wood_light"] if k % 2 else P["wood"], outlined(P["wood"]), LINE, r=3)
            doc.line(30 + k * 3, y + 6, 70 + k * 3, y + 6, darker(P["wood"], 0.2), FINE)
    elif n == 5:
        doc.path("M30,44 L70,44 Q80,60 74,80 Q50,90 26,80 Q20,60 30,44 Z", P["mango"], outlined(P["orange"]), LINE)
        doc.rect(28, 36, 44, 10, P["wood_light"], outlined(P["wood"]), LINE, r=3)
        doc.path("M36,46 Q40,62 36,66 Q32,62 36,46 Z", lighter(P["mango"], 0.4))
        droplet(doc, 62, 62, 5, P["orange"])
    elif n == 6:
        amber = P["gold_deep"]
        doc.path(blob(50, 60, 24, 22, 7, 0.12, 23), amber, outlined(amber), LINE)
        doc.path(blob(46, 54, 13, 10, 7, 0.1, 25), lighter(amber, 0.3), opacity=0.8)
        doc.ellipse(54, 64, 4, 2.5, P["ink"])
        for side in (-1, 1):
            doc.ellipse(54 + side * 4, 61, 3, 1.6, P["white"], opacity=0.7)
        shine(doc, 40, 48, 5, 3)
    elif n == 7:
        rock(doc, 50, 64, 26, 18, P["stone"], 12, cracks=1)
    elif n == 8:
        rock(doc, 50, 66, 28, 18, P["slate"], 14)
        for x, y in ((40, 60), (58, 66), (50, 56)):
            doc.polygon(regular(x, y, 5, 4), P["iron"], outlined(P["iron"]), FINE)
            doc.polygon(regular(x - 1, y - 1, 2, 4), P["silver"])
    elif n == 9:
        for x, h, a in ((38, 30, -14), (52, 44, 0), (64, 28, 16)):
            doc.open(transform="rotate(%d %d 82)" % (a, x))
            doc.polygon([(x - 7, 82), (x - 7, 82 - h * 0.75), (x, 82 - h), (x + 7, 82 - h * 0.75), (x + 7, 82)],
                        P["amethyst"], outlined(P["amethyst"]), LINE)
            doc.polygon([(x - 7, 82 - h * 0.75), (x, 82 - h), (x, 82)], lighter(P["amethyst"], 0.35))
            doc.close()
        sparkle(doc, 72, 34, 6)
    elif n == 10:
        leaf(doc, 50, 84, 0, 52, 16, P["red"])
        leaf(doc, 48, 80, -50, 34, 11, P["coral"])
        leaf(doc, 52, 80, 50, 34, 11, P["coral"])
    else:
        body = P["ruby"]
        doc.line(50, 86, 50, 64, P["wood"], 4)
        doc.rect(40, 34, 20, 34, body, outlined(body), LINE, r=3)
        doc.polygon([(38, 36), (50, 16), (62, 36)], P["yellow"], outlined(P["yellow"]), LINE)
        doc.line(40, 50, 60, 50, P["white"], DETAIL)
        for k in range(6):
            a = math.radians(k * 60 + 30)
            sparkle(doc, 50 + math.cos(a) * 30, 28 + math.sin(a) * 16, 4, P["yellow"])
    return doc


def trail_ball():
    """The glowing ball that runs along the way to the next task."""
    doc = Svg(120, 120, "Trail ball", view=(100, 100))
    for r, o in ((46, 0.18), (38, 0.3), (30, 0.45)):
        doc.circle(50, 50, r, P["magic"], opacity=o)
    doc.circle(50, 50, 22, "#f8e7ff", outlined(P["magic"]), LINE)
    doc.circle(50, 50, 12, P["white"])
    sparkle(doc, 72, 28, 6)
    sparkle(doc, 28, 70, 4)
    return doc


def drawings():
    out = {"ExCat": cat()}
    out["ExCat"].width = out["ExCat"].height = 100
    for level in range(1, 5):
        out["ExMagic_%d" % level] = magic_item(level)
    for level in range(1, 6):
        out["ExShears_%d" % level] = shears(level)
        out["ExGift_%d" % level] = gift(level)
    for level in range(1, 7):
        out["ExRose_%d" % level] = rose(level)
    for level in range(1, 9):
        out["ExPine_%d" % level] = pine(level)
    for level in range(1, 10):
        out["ExLantern_%d" % level] = lantern(level)
    for level in (1, 2, 3):
        out["Obs_Weed_%d" % level] = weed(level)
        out["Obs_Stone_%d" % level] = obs_stone(level)
        out["Obs_Tree_%d" % level] = obs_tree(level)
        out["Obs_Perm_%d" % level] = perm(level)
        out["Obs_Small_%d" % level] = small(level)
        out["Obs_House_%d" % level] = house(level)
        out["Obs_Thorn_%d" % level] = thorn(level)
        out["Dec_Up_%d" % level] = decoration("Up", level)
        out["Dec_Down_%d" % level] = decoration("Down", level)
    for box_id in (4001, 4002, 11001, 11002, 12001, 12002):
        out["Obs_Deposit_%d" % box_id] = deposit(box_id)
    for res_id in (5001, 5002, 5003, 5004):
        out["Obs_Res_%d" % res_id] = obs_res(res_id)
    for level in (1, 2, 3, 4):
        out["Obs_Energy_%d" % level] = energy_source(level)
    out["Obs_Bridge_1"] = bridge(1)
    out["Obs_Bridge_2"] = bridge(2)
    for n in range(1, 7):
        out["Massif_%d" % n] = massif(n)
    for index in (1, 2):
        out["Curse_%d_Small" % index] = curse(index, False)
        out["Curse_%d_Big" % index] = curse(index, True)
    for level_id in (1, 101, 102):
        out["UI_pic_Barrier_%d" % level_id] = barrier_picture(level_id)
    out["UI_pic_BarrierReward"] = reward_picture()
    out["Explore_TrailBall"] = trail_ball()
    for n in range(1, 12):
        out["GeneralRes_Merge_%d" % n] = explore_item(n)
    return out
