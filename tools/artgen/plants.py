"""The eleven plant chains: a seed in the soil that grows, level by level,
into the island's own crop. Level 4 also has its growing-back look (ending
in 5) and its withered look (ending in 6)."""

import math

from shapes import (blade, bubble, canopy, fruit, leaf, regrowing, soil, sparkle, starshape, stem, trunk,
                    withered)
from style import DETAIL, FINE, LINE, P, darker, lighter, outlined, piece, shadow, shine
from svg import blob, mix, pts, star

RIPE, GROWING, WITHERED = "ripe", "growing", "withered"


def tone(colour, state):
    if state == WITHERED:
        return withered(colour)
    if state == GROWING:
        return regrowing(colour)
    return colour


def seed_in_soil(doc, colour, rx=12, ry=8.5, angle=-20, sprout=None):
    """Level 1 of most chains: a seed half in a soil mound, maybe a first tip."""
    shadow(doc, rx=30)
    soil(doc)
    doc.open("rotate(%d 50 68)" % angle)
    doc.ellipse(50, 68, rx, ry, colour, outlined(colour), LINE)
    shine(doc, 46, 64.5, rx * 0.35, ry * 0.3)
    doc.close()
    if sprout:
        leaf(doc, 53, 61, 25, 17, 5.5, sprout, vein=False)


def sprout_in_soil(doc, colour, leaves=2, height=32, stem_colour=None):
    shadow(doc, rx=30)
    soil(doc)
    top = 78 - height
    stem(doc, 50, 78, 50, top, stem_colour or darker(colour, 0.15), 3.4, bend=2)
    spread = [(-55, 21), (50, 21)] if leaves == 2 else [(-60, 19), (0, 18), (60, 19)]
    for angle, length in spread:
        leaf(doc, 50, top + 2, angle, length, 7.5, colour)


# ---- 1 grass: seed, sprout, meadow grass, hay bush ----------------------

def grass(level, state=RIPE):
    doc = piece("Grass %d" % level)
    green = P["lime"]
    if level == 1:
        seed_in_soil(doc, P["straw"], sprout=green)
    elif level == 2:
        shadow(doc, rx=30)
        soil(doc)
        for angle, length in ((-30, 28), (-8, 38), (16, 31), (34, 22)):
            blade(doc, 50, 78, angle, length, 3.8, green if angle % 16 else darker(green, 0.12))
    elif level == 3:
        shadow(doc, rx=34)
        soil(doc, rx=32)
        for i, (angle, length) in enumerate(((-50, 26), (-32, 36), (-14, 44), (4, 48), (22, 40), (40, 32), (56, 24))):
            blade(doc, 44 + i * 2, 80, angle, length, 3.6, green if i % 2 else darker(green, 0.12), bend=8)
        for x, y in ((34, 50), (64, 46)):
            doc.circle(x, y, 3.2, P["white"], outlined(P["white"]), FINE)
            doc.circle(x, y, 1.3, P["yellow"])
    else:
        # a round haystack of dry grass, a few green blades left on top
        size = {RIPE: 1.0, GROWING: 0.72, WITHERED: 0.85}[state]
        body = {RIPE: P["hay"], GROWING: regrowing(green), WITHERED: withered(P["hay"])}[state]
        shadow(doc, rx=38 * size + 2)
        top = 86 - 56 * size * (0.75 if state == WITHERED else 1.0)
        w = 36 * size
        bumps = []
        for i in range(11):
            t = i / 10
            a = math.pi * (1 - t)
            r = 1.0 + (0.05 if i % 2 else -0.03)
            bumps.append((50 + math.cos(a) * w * r, 86 - (86 - top) * math.sin(a) * r - (2 if t in (0, 1) else 0)))
        from svg import smooth
        doc.path(smooth(bumps + [(50 + w * 0.7, 88), (50 - w * 0.7, 88)], True, 0.45), body, outlined(body), LINE)
        doc.path("M%s Q50,%s %s" % (pts([(50 - w * 0.9, 80)]), 86 - (86 - top) * 0.2, pts([(50 + w * 0.9, 80)])),
                 "none", darker(body, 0.2), DETAIL)
        for i in range(6):
            x = 50 - w * 0.62 + i * w * 0.25
            doc.stroke("M%s Q%s %s" % (pts([(x, 84)]), pts([(x - 4, (86 + top) / 2)]), pts([(x + 1, top + 10 * size)])),
                       darker(body, 0.22), DETAIL)
        doc.ellipse(50 - w * 0.35, top + (86 - top) * 0.28, w * 0.25, (86 - top) * 0.1, lighter(body, 0.35))
        if state != WITHERED:
            tuft = green if state == RIPE else lighter(green, 0.1)
            for angle in (-30, -8, 14, 34):
                blade(doc, 50 + angle * 0.2, top + 6, angle, 15 * size, 2.6, tuft, bend=3, line=LINE * 0.8)
    return doc


# ---- 2 leaves: seed, sprout, shrub, leafy tree --------------------------

def broad_leaves(level, state=RIPE):
    doc = piece("Leaves %d" % level)
    green = tone(P["jungle"], state)
    if level == 1:
        seed_in_soil(doc, P["wood"], rx=8, ry=8, sprout=green)
    elif level == 2:
        sprout_in_soil(doc, green, leaves=2, height=24)
    elif level == 3:
        shadow(doc, rx=32)
        soil(doc, rx=28)
        for angle, length in ((-70, 30), (-35, 36), (0, 40), (35, 36), (70, 30)):
            leaf(doc, 50, 78, angle, length, 11, green if angle % 70 else lighter(green, 0.12), curl=4)
    else:
        size = 0.8 if state == GROWING else 1.0
        shadow(doc, rx=34)
        trunk(doc, 50, 86, 48, 7, 4, tone(P["bark"], state))
        crown = 46 + (1 - size) * 12
        spread = ((-100, 34), (-65, 40), (-30, 42), (0, 44), (30, 42), (65, 40), (100, 34))
        for i, (angle, length) in enumerate(spread):
            if state == GROWING and i in (0, 6):
                continue
            droop = 18 if state == WITHERED else 0
            a = angle + (droop if angle > 0 else -droop if angle < 0 else 0)
            leaf(doc, 50, crown, a, length * size, 12 * size, green if i % 2 else darker(green, 0.12), curl=5)
    return doc


# ---- 3 mango: pit, sprout, sapling, tree ---------------------------------

def mango(level, state=RIPE):
    doc = piece("Mango %d" % level)
    green = tone(P["leaf_dark"], state)
    if level == 1:
        seed_in_soil(doc, "#e8d4a8", rx=11, ry=7, angle=-30)
        doc.open("rotate(-30 50 70)")
        for dx in (-5, 0, 5):
            doc.line(50 + dx, 65, 50 + dx, 75, darker("#e8d4a8", 0.25), FINE)
        doc.close()
    elif level == 2:
        shadow(doc, rx=26)
        soil(doc)
        stem(doc, 50, 78, 50, 52, P["bark"], 3.0)
        for angle, colour in ((-50, "#b5493a"), (45, "#c8603f"), (5, P["leaf"])):
            leaf(doc, 50, 54, angle, 18, 5.5, colour)
    elif level == 3:
        shadow(doc, rx=28)
        soil(doc, rx=26)
        trunk(doc, 50, 80, 40, 4.5, 3, P["bark"])
        for angle, length in ((-80, 22), (-45, 26), (-10, 28), (20, 27), (55, 25), (85, 21)):
            leaf(doc, 50, 40, angle, length, 5.5, green if angle % 20 else lighter(green, 0.15))
    else:
        shadow(doc, rx=36)
        trunk(doc, 50, 86, 52, 7, 4.5, tone(P["bark"], state))
        size = 0.82 if state == GROWING else 1.0
        canopy(doc, 50, 40 + (1 - size) * 8, 38 * size, 28 * size, green, seed=3, lumps=11)
        if state == RIPE:
            for x, y in ((34, 48), (52, 56), (66, 42), (44, 32)):
                doc.ellipse(x, y, 5.5, 7, P["mango"], outlined(P["mango"]), LINE * 0.75)
                doc.ellipse(x - 1.8, y - 2.5, 1.8, 2.5, lighter(P["mango"], 0.6))
                doc.ellipse(x + 1.5, y + 2, 3, 3.5, P["orange"], opacity=0.7)
        elif state == GROWING:
            for x, y in ((38, 44), (60, 40)):
                doc.circle(x, y, 2.5, P["lime"], outlined(P["lime"]), FINE)
    return doc


# ---- 4 oak: acorn seedling, sapling, young oak, old oak ------------------

def acorn(doc, cx, cy, s=1.0):
    doc.ellipse(cx, cy + 2 * s, 6 * s, 7.5 * s, P["wood"], outlined(P["wood"]), LINE * 0.8 * s)
    doc.path("M%s Q%s %s Z" % (pts([(cx - 7.5 * s, cy - 1 * s)]), pts([(cx, cy - 9 * s)]),
                               pts([(cx + 7.5 * s, cy - 1 * s)])), P["bark"], outlined(P["bark"]), LINE * 0.8 * s)
    doc.line(cx, cy - 6 * s, cx + 1.5 * s, cy - 10 * s, outlined(P["bark"]), DETAIL * s)
    shine(doc, cx - 2 * s, cy + 1 * s, 1.6 * s, 2.2 * s)


def oak_leaf(doc, bx, by, angle, length, colour):
    leaf(doc, bx, by, angle, length, length * 0.36, colour)


def oak(level, state=RIPE):
    doc = piece("Oak %d" % level)
    green = tone(P["moss"], state)
    if level == 1:
        shadow(doc, rx=26)
        soil(doc)
        acorn(doc, 46, 70, 1.1)
        stem(doc, 52, 66, 58, 54, P["leaf_dark"], 2.2, bend=2)
        oak_leaf(doc, 58, 55, 40, 11, P["leaf"])
    elif level == 2:
        shadow(doc, rx=26)
        soil(doc)
        stem(doc, 50, 78, 50, 40, P["bark"], 3.2)
        for (y, angle) in ((62, -60), (56, 60), (46, -40), (42, 35)):
            oak_leaf(doc, 50, y, angle, 16, green)
    elif level == 3:
        shadow(doc, rx=30)
        soil(doc, rx=24)
        trunk(doc, 50, 80, 50, 5.5, 4, P["bark"])
        canopy(doc, 50, 40, 26, 22, green, seed=5, lumps=9, wobble=0.12)
    else:
        shadow(doc, rx=40)
        bark = tone(P["bark"], state)
        trunk(doc, 50, 87, 50, 11, 7, bark)
        doc.stroke("M%s Q%s %s" % (pts([(46, 58)]), pts([(36, 54)]), pts([(30, 46)])), outlined(bark), 7.5)
        doc.stroke("M%s Q%s %s" % (pts([(46, 58)]), pts([(36, 54)]), pts([(30, 46)])), bark, 5)
        if state == WITHERED:
            for x0, y0, x1, y1 in ((52, 54, 68, 40), (50, 52, 50, 30), (56, 60, 74, 56)):
                doc.stroke("M%s L%s" % (pts([(x0, y0)]), pts([(x1, y1)])), outlined(bark), 6)
                doc.stroke("M%s L%s" % (pts([(x0, y0)]), pts([(x1, y1)])), bark, 3.5)
            for x, y in ((30, 44), (66, 36), (48, 28)):
                oak_leaf(doc, x, y, 160, 9, withered(P["moss"]))
        else:
            size = 0.85 if state == GROWING else 1.0
            canopy(doc, 50, 36, 42 * size, 28 * size, green, seed=8, lumps=12, wobble=0.12)
            if state == RIPE:
                for x, y in ((32, 44), (58, 46), (70, 32), (44, 26)):
                    acorn(doc, x, y, 0.75)
    return doc


# ---- 5 millet: grains, sprout, stalk, field ------------------------------

def millet_head(doc, x, y, angle, colour, s=1.0):
    doc.open("rotate(%d %s %s)" % (angle, x, y))
    for i in range(5):
        doc.ellipse(x + (2.6 if i % 2 else -2.6) * s, y - i * 4.4 * s, 3.4 * s, 2.6 * s, colour,
                    outlined(colour), FINE)
    doc.ellipse(x, y - 22 * s, 2.6 * s, 3 * s, colour, outlined(colour), FINE)
    doc.close()


def millet(level, state=RIPE):
    doc = piece("Millet %d" % level)
    green = tone(P["olive"], state)
    gold = tone(P["straw"], state)
    if level == 1:
        shadow(doc, rx=26)
        soil(doc)
        for x, y in ((42, 72), (50, 69), (58, 72), (47, 75), (55, 75)):
            doc.ellipse(x, y, 3.4, 2.8, P["straw"], outlined(P["straw"]), FINE)
    elif level == 2:
        shadow(doc, rx=26)
        soil(doc)
        for angle, length in ((-16, 26), (0, 34), (14, 28)):
            blade(doc, 50, 78, angle, length, 2.4, P["lime"], bend=3)
    elif level == 3:
        shadow(doc, rx=28)
        soil(doc, rx=26)
        for x, lean in ((42, -6), (50, 2), (58, 8)):
            stem(doc, x, 80, x + lean, 36, green, 2.2, bend=lean * 0.3)
            blade(doc, x, 64, -40 if lean < 0 else 40, 16, 2.2, green, bend=2, line=LINE * 0.7)
            millet_head(doc, x + lean, 38, lean * 3, gold, 0.9)
    else:
        shadow(doc, rx=40)
        doc.path("M14,86 Q50,72 86,86 Z", P["soil"], outlined(P["soil"]), LINE)
        xs = (22, 32, 42, 52, 62, 72, 80)
        for i, x in enumerate(xs):
            h = 46 + (i % 3) * 6
            lean = -4 + (i % 4) * 3
            if state == WITHERED:
                stem(doc, x, 84, x + 10, 84 - h * 0.6, green, 2.2, bend=6)
                millet_head(doc, x + 10, 84 - h * 0.6, 70, gold, 0.7)
                continue
            stem(doc, x, 84, x + lean, 84 - h, green, 2.2)
            if state == RIPE:
                millet_head(doc, x + lean, 86 - h, lean * 4, gold, 0.85)
            else:
                blade(doc, x + lean, 84 - h + 6, lean * 3, 10, 2, P["lime"], bend=2, line=LINE * 0.6)
    return doc


# ---- 6 bamboo: shoot, sprout, cane, grove --------------------------------

def cane(doc, x, y_base, height, colour, w=4.5, leaves=True, seed=0):
    segments = max(2, int(height / 13))
    seg = height / segments
    for i in range(segments):
        y0 = y_base - i * seg
        doc.rect(x - w, y0 - seg, w * 2, seg, colour, outlined(colour), LINE * 0.85, r=1.5)
        doc.rect(x - w - 0.8, y0 - seg - 1.2, w * 2 + 1.6, 2.6, darker(colour, 0.15), r=1)
        doc.line(x - w * 0.4, y0 - seg + 3, x - w * 0.4, y0 - 3, lighter(colour, 0.35), FINE)
    if leaves:
        top = y_base - height
        for k, (angle, length) in enumerate(((-70, 14), (60, 16), (-30, 12))):
            if (k + seed) % 3 == 2 and height < 40:
                continue
            leaf(doc, x, top + 6 + k * 6, angle, length, 3.6, P["leaf"], vein=False, line=LINE * 0.8)


def bamboo(level, state=RIPE):
    doc = piece("Bamboo %d" % level)
    green = tone("#7fc24a", state)
    if level == 1:
        shadow(doc, rx=26)
        soil(doc)
        for i, (w, h) in enumerate(((13, 16), (10, 14), (7, 12))):
            y = 76 - i * 8
            c = mix("#c8a565", "#8fbf4a", i / 2)
            doc.path("M%s L%s L%s Z" % (pts([(50 - w, y)]), pts([(50, y - h)]), pts([(50 + w, y)])), c,
                     outlined(c), LINE * 0.9)
    elif level == 2:
        shadow(doc, rx=24)
        soil(doc, rx=20)
        cane(doc, 50, 78, 34, green, 4.5)
    elif level == 3:
        shadow(doc, rx=28)
        soil(doc, rx=24)
        cane(doc, 42, 80, 50, green, 4.5, seed=1)
        cane(doc, 58, 80, 60, darker(green, 0.08), 4.5, seed=2)
    else:
        shadow(doc, rx=38)
        soil(doc, cy=86, rx=34, ry=7)
        heights = (56, 72, 80, 66, 50) if state != GROWING else (30, 42, 50, 38, 26)
        for i, (x, h) in enumerate(zip((26, 38, 50, 62, 74), heights)):
            colour = green if i % 2 else darker(green, 0.1)
            if state == WITHERED:
                colour = mix("#d8c37a", "#b89a55", i / 4)
            cane(doc, x, 84, h, colour, 4.2, leaves=state != WITHERED, seed=i)
        if state == GROWING:
            for x in (32, 68):
                doc.path("M%s L%s L%s Z" % (pts([(x - 5, 84)]), pts([(x, 72)]), pts([(x + 5, 84)])),
                         "#b7c25a", outlined("#b7c25a"), LINE * 0.8)
    return doc


# ---- 7 kelp: spore, sprout, frond, forest (in a pool) -------------------

def pool(doc, rx=30, cy=80):
    doc.ellipse(50, cy, rx, 9, P["water"], outlined(P["water"]), LINE)
    doc.ellipse(50, cy - 1.5, rx * 0.75, 5.5, lighter(P["water"], 0.25))


def frond(doc, x, y_base, height, colour, sway=6.0, width=5.0):
    n = 8
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        y = y_base - t * height
        cx = x + math.sin(t * math.pi * 2.2) * sway * t
        w = width * (1 - t * 0.6) * (0.8 + 0.2 * math.sin(t * 9))
        left.append((cx - w, y))
        right.append((cx + w, y))
    points = left + [(left[-1][0] + width * 0.4, y_base - height - 4)] + right[::-1]
    doc.polygon(points, colour, outlined(colour), LINE * 0.85)
    doc.stroke("M" + " L".join(pts([((l[0] + r[0]) / 2, l[1])]) for l, r in zip(left, right)),
               darker(colour, 0.25), FINE)


def kelp(level, state=RIPE):
    doc = piece("Kelp %d" % level)
    colour = tone("#8a9a3a", state) if state != GROWING else "#9ab54a"
    if level == 1:
        shadow(doc, rx=30)
        pool(doc)
        doc.circle(50, 74, 7, "#6f7d2e", outlined("#6f7d2e"), LINE)
        shine(doc, 48, 72, 2.2, 2)
        for x, y, r in ((62, 62, 3), (66, 52, 2.2), (58, 46, 1.6)):
            bubble(doc, x, y, r)
    elif level == 2:
        shadow(doc, rx=30)
        pool(doc)
        frond(doc, 46, 80, 30, colour, 4, 4)
        frond(doc, 56, 80, 22, darker(colour, 0.1), 3, 3.5)
        bubble(doc, 64, 54, 2.6)
    elif level == 3:
        shadow(doc, rx=32)
        pool(doc, rx=32)
        for x, h, c in ((38, 44, colour), (52, 58, darker(colour, 0.1)), (64, 40, colour)):
            frond(doc, x, 82, h, c, 6, 5)
        for x, y in ((46, 52), (58, 40)):
            doc.circle(x, y, 3.2, P["mango"], outlined(P["mango"]), FINE)
        bubble(doc, 72, 46, 3)
    else:
        shadow(doc, rx=40)
        pool(doc, rx=40, cy=82)
        scale = 0.6 if state == GROWING else 1.0
        for i, (x, h) in enumerate(zip((22, 32, 42, 52, 62, 72, 80), (44, 60, 72, 80, 66, 54, 40))):
            c = colour if i % 2 else darker(colour, 0.12)
            if state == WITHERED:
                frond(doc, x, 84, h * 0.5, c, 10, 5)
            else:
                frond(doc, x, 84, h * scale, c, 6, 5.5)
        if state == RIPE:
            for x, y in ((30, 44), (56, 30), (68, 46)):
                doc.circle(x, y, 3.2, P["mango"], outlined(P["mango"]), FINE)
            bubble(doc, 86, 40, 3.4)
            bubble(doc, 14, 50, 2.6)
    return doc


# ---- 8 apple: seed, sprout, sapling in bloom, apple tree ----------------

def apple(level, state=RIPE):
    doc = piece("Apple %d" % level)
    green = tone(P["leaf"], state)
    if level == 1:
        shadow(doc, rx=26)
        soil(doc)
        doc.path("M50,58 C58,64 58,74 50,76 C42,74 42,64 50,58 Z", "#6b3f22", outlined("#6b3f22"), LINE)
        shine(doc, 47.5, 68, 1.8, 3)
    elif level == 2:
        sprout_in_soil(doc, green, leaves=3, height=26, stem_colour=P["bark"])
    elif level == 3:
        shadow(doc, rx=28)
        soil(doc, rx=24)
        trunk(doc, 50, 80, 46, 4.5, 3, P["bark"])
        canopy(doc, 50, 38, 24, 19, green, seed=11, lumps=9)
        for x, y in ((40, 34), (58, 30), (54, 44), (44, 46)):
            for k in range(5):
                a = math.radians(k * 72)
                doc.circle(x + math.cos(a) * 2.2, y + math.sin(a) * 2.2, 1.9, P["white"], outlined(P["pink"]), 0.8)
            doc.circle(x, y, 1.2, P["yellow"])
    else:
        shadow(doc, rx=38)
        trunk(doc, 50, 87, 50, 8, 5, tone(P["bark"], state))
        if state == WITHERED:
            for x0, y0, x1, y1 in ((50, 52, 34, 36), (50, 50, 52, 26), (52, 54, 70, 38)):
                doc.stroke("M%s L%s" % (pts([(x0, y0)]), pts([(x1, y1)])), outlined(P["bark"]), 6)
                doc.stroke("M%s L%s" % (pts([(x0, y0)]), pts([(x1, y1)])), withered(P["bark"]), 3.6)
            for x, y in ((34, 38), (62, 40)):
                leaf(doc, x, y, 150, 9, 3.5, withered(P["leaf"]), vein=False)
            fruit(doc, 40, 80, 4.5, withered(P["apple"]))
        else:
            size = 0.85 if state == GROWING else 1.0
            canopy(doc, 50, 38, 38 * size, 29 * size, green, seed=13, lumps=11)
            if state == RIPE:
                for x, y in ((32, 42), (50, 50), (66, 40), (44, 28), (60, 26)):
                    fruit(doc, x, y, 5.5, P["apple"])
            else:
                for x, y in ((38, 40), (60, 36)):
                    doc.circle(x, y, 2.4, P["white"], outlined(P["pink"]), FINE)
    return doc


# ---- 9 fern: spore, fiddlehead, fronds, tree fern ------------------------

def fern_frond(doc, bx, by, angle, length, colour, pinnae=7):
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    tip = (bx + ux * length, by + uy * length)
    doc.stroke("M%s L%s" % (pts([(bx, by)]), pts([tip])), outlined(colour), 4.6)
    for i in range(1, pinnae + 1):
        t = i / (pinnae + 1)
        x, y = bx + ux * length * t, by + uy * length * t
        size = length * 0.22 * (1 - t * 0.55)
        for side in (-1, 1):
            leaf(doc, x, y, angle + side * 62, size, size * 0.36, colour, vein=False, line=LINE * 0.55)
    doc.stroke("M%s L%s" % (pts([(bx, by)]), pts([tip])), darker(colour, 0.2), 2.2)


def fiddlehead(doc, x, y_base, height, colour):
    top = y_base - height
    d = "M%s Q%s %s A6 6 0 1 1 %s" % (pts([(x, y_base)]), pts([(x - 2, top + height * 0.4)]), pts([(x + 2, top + 6)]),
                                     pts([(x + 8, top + 8)]))
    doc.stroke(d, outlined(colour), 7)
    doc.stroke(d, colour, 4.4)
    doc.circle(x + 6.5, top + 5, 3.4, colour, outlined(colour), FINE)


def fern(level, state=RIPE):
    doc = piece("Fern %d" % level)
    green = tone("#4f9f4a", state)
    if level == 1:
        shadow(doc, rx=26)
        soil(doc)
        for x, y, r in ((44, 72, 4.5), (52, 69, 5.5), (58, 74, 4), (49, 76, 3.5)):
            doc.circle(x, y, r, "#9a6a3a", outlined("#9a6a3a"), LINE * 0.7)
            doc.circle(x - r * 0.3, y - r * 0.3, r * 0.3, lighter("#9a6a3a", 0.4))
    elif level == 2:
        shadow(doc, rx=26)
        soil(doc)
        fiddlehead(doc, 46, 78, 30, green)
        fiddlehead(doc, 56, 78, 22, lighter(green, 0.1))
    elif level == 3:
        shadow(doc, rx=32)
        soil(doc, rx=26)
        for angle, length in ((-55, 36), (-20, 44), (15, 44), (50, 36)):
            fern_frond(doc, 50, 80, angle, length, green)
    else:
        shadow(doc, rx=40)
        trunk(doc, 50, 87, 44, 6.5, 5, tone("#6b4a2a", state))
        for y in (78, 70, 62, 54):
            doc.line(45, y, 55, y - 2, darker(tone("#6b4a2a", state), 0.3), FINE)
        if state == WITHERED:
            for angle in (-120, -80, 80, 120):
                fern_frond(doc, 50, 44, angle, 26, withered("#4f9f4a"), 4)
        else:
            length = 30 if state == GROWING else 42
            for angle in (-110, -70, -35, 0, 35, 70, 110):
                fern_frond(doc, 50, 44, angle, length if angle % 70 else length * 0.9, green, 6)
            if state == GROWING:
                fiddlehead(doc, 50, 44, 14, lighter(green, 0.15))
    return doc


# ---- 10 flower: bulb, bud, blossom, flower bush --------------------------

def blossom_head(doc, cx, cy, r, colour, centre=None, petals=5):
    for k in range(petals):
        a = math.radians(-90 + k * 360 / petals)
        doc.ellipse(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62, r * 0.55, r * 0.55, colour,
                    outlined(colour), LINE * 0.7 * max(0.6, r / 12))
    doc.circle(cx, cy, r * 0.42, centre or P["yellow"], outlined(centre or P["yellow"]), LINE * 0.5)


def flower(level, state=RIPE):
    doc = piece("Flower %d" % level)
    green = tone(P["leaf"], state)
    pink = tone(P["rose"], state)
    if level == 1:
        shadow(doc, rx=26)
        soil(doc)
        doc.path("M50,56 C62,62 62,76 50,78 C38,76 38,62 50,56 Z", "#e6c9a0", outlined("#e6c9a0"), LINE)
        doc.line(50, 56, 50, 52, P["leaf"], 3)
        for dx in (-4, 0, 4):
            doc.line(50 + dx, 78, 50 + dx * 1.5, 82, P["bark"], FINE)
        shine(doc, 46, 66, 2.2, 4)
    elif level == 2:
        shadow(doc, rx=26)
        soil(doc)
        stem(doc, 50, 78, 50, 38, P["leaf_dark"], 2.8)
        leaf(doc, 50, 66, -55, 16, 5.5, green)
        leaf(doc, 50, 58, 55, 14, 5, green)
        doc.path("M50,28 C58,34 57,44 50,46 C43,44 42,34 50,28 Z", pink, outlined(pink), LINE)
        leaf(doc, 50, 46, -25, 9, 3.5, green, vein=False, line=LINE * 0.7)
        leaf(doc, 50, 46, 25, 9, 3.5, green, vein=False, line=LINE * 0.7)
    elif level == 3:
        shadow(doc, rx=28)
        soil(doc)
        stem(doc, 50, 78, 50, 40, P["leaf_dark"], 2.8)
        leaf(doc, 50, 66, -55, 16, 5.5, green)
        leaf(doc, 50, 60, 55, 14, 5, green)
        blossom_head(doc, 50, 34, 16, pink)
    else:
        shadow(doc, rx=38)
        size = 0.85 if state == GROWING else 1.0
        canopy(doc, 50, 58, 36 * size, 26 * size, green, seed=17, lumps=11)
        spots = ((32, 52), (50, 44), (66, 52), (40, 66), (60, 68), (50, 58))
        for i, (x, y) in enumerate(spots):
            if state == RIPE:
                blossom_head(doc, x, y, 8, pink if i % 2 else tone(P["pink"], state), petals=5)
            elif state == GROWING:
                if i % 2 == 0:
                    doc.ellipse(x, y, 3, 4, pink, outlined(pink), FINE)
            else:
                doc.ellipse(x, y + 3, 3.5, 2.5, withered(P["rose"]), outlined(withered(P["rose"])), FINE)
    return doc


# ---- 11 star: star seed, sprout, star blossom, star tree -----------------

def star_plant(level, state=RIPE):
    doc = piece("Star %d" % level)
    violet = tone("#9b6fd6", state)
    gold = tone(P["yellow"], state)
    if level == 1:
        shadow(doc, rx=26)
        soil(doc, colour="#6d4f7a")
        starshape(doc, 50, 68, 11, gold)
        sparkle(doc, 64, 56, 4)
        sparkle(doc, 36, 60, 3)
    elif level == 2:
        shadow(doc, rx=26)
        soil(doc, colour="#6d4f7a")
        stem(doc, 50, 78, 50, 50, "#6fae5a", 3)
        leaf(doc, 50, 54, -55, 16, 6, violet)
        leaf(doc, 50, 54, 55, 16, 6, violet)
        starshape(doc, 50, 44, 7, gold, line=LINE * 0.7)
    elif level == 3:
        shadow(doc, rx=28)
        soil(doc, colour="#6d4f7a")
        stem(doc, 50, 78, 50, 44, "#6fae5a", 3)
        leaf(doc, 50, 66, -55, 15, 5.5, P["leaf"])
        leaf(doc, 50, 60, 55, 14, 5, P["leaf"])
        for k in range(5):
            a = -90 + k * 72
            leaf(doc, 50, 36, a, 17, 6.5, violet if k % 2 else lighter(violet, 0.15))
        starshape(doc, 50, 36, 7, gold, line=LINE * 0.7)
        sparkle(doc, 70, 26, 4)
    else:
        shadow(doc, rx=38)
        trunk(doc, 50, 87, 52, 7, 4.5, tone("#7a5a8a", state))
        if state == WITHERED:
            canopy(doc, 50, 42, 30, 20, mix(violet, "#8a7f8f", 0.5), seed=19, lumps=9, highlight=False)
        else:
            size = 0.85 if state == GROWING else 1.0
            canopy(doc, 50, 40, 38 * size, 29 * size, violet, seed=19, lumps=11)
            if state == RIPE:
                for x, y, r in ((34, 40, 6), (54, 30, 7), (64, 48, 6), (44, 54, 5)):
                    starshape(doc, x, y, r, gold, line=LINE * 0.6)
                sparkle(doc, 80, 22, 5)
                sparkle(doc, 18, 30, 4)
    return doc


CHAINS = {1: grass, 2: broad_leaves, 3: mango, 4: oak, 5: millet, 6: bamboo, 7: kelp, 8: apple, 9: fern,
          10: flower, 11: star_plant}


def drawings():
    out = {}
    for island, draw in CHAINS.items():
        for level in range(1, 5):
            out["Plant_%d_%d" % (island, level)] = draw(level)
        out["Plant_%d_5" % island] = draw(4, GROWING)
        out["Plant_%d_6" % island] = draw(4, WITHERED)
    return out
