"""What wands cut (pebbles to boulders, twigs to fallen trunks, ice chunks to
icebergs, crystal shards to crystal rocks) and the keys of every island:
tin, copper, bronze, iron, silver, gold, jade, ruby, sapphire and diamond,
each on a tag of its island's colour."""

import math

from shapes import blade, cluster, leaf, sparkle
from style import DETAIL, FINE, ISLAND, LINE, P, darker, lighter, outlined, piece, shadow, shine
from svg import blob, pts, regular, rotate, smooth


def rock(doc, cx, cy, rx, ry, colour, seed=1, cracks=0, moss=False):
    doc.path(blob(cx, cy, rx, ry, 8, 0.1, seed, turn=10), colour, outlined(colour), LINE)
    doc.path(blob(cx + rx * 0.15, cy + ry * 0.3, rx * 0.75, ry * 0.5, 8, 0.1, seed + 2), darker(colour, 0.12))
    doc.path(blob(cx - rx * 0.3, cy - ry * 0.35, rx * 0.35, ry * 0.25, 7, 0.1, seed + 4), lighter(colour, 0.3))
    for k in range(cracks):
        x = cx - rx * 0.2 + k * rx * 0.35
        doc.stroke("M%s L%s L%s" % (pts([(x, cy - ry * 0.5)]), pts([(x + 3, cy - ry * 0.1)]),
                                   pts([(x - 1, cy + ry * 0.3)])), outlined(colour), DETAIL)
    if moss:
        doc.path(blob(cx - rx * 0.1, cy - ry * 0.75, rx * 0.5, ry * 0.22, 7, 0.15, seed + 6), P["moss"],
                 outlined(P["moss"]), LINE * 0.7)


def stone(level):
    doc = piece("Stone %d" % level)
    grey = P["stone"]
    if level == 1:
        shadow(doc, rx=30)
        for cx, cy, r, seed in ((34, 74, 13, 1), (64, 74, 14, 2), (49, 58, 12, 3)):
            rock(doc, cx, cy, r * 1.15, r * 0.85, grey, seed)
    elif level == 2:
        shadow(doc, rx=34)
        rock(doc, 50, 64, 30, 22, grey, 4, cracks=1)
        rock(doc, 76, 80, 8, 6, grey, 5)
    else:
        shadow(doc, rx=44)
        rock(doc, 50, 56, 42, 32, P["stone_dark"], 6, cracks=2, moss=True)
        rock(doc, 18, 80, 9, 7, grey, 7)
        rock(doc, 84, 82, 7, 5, grey, 8)
    return doc


def log(doc, x0, y0, x1, y1, r, colour=P["wood"]):
    """A log lying from (x0, y0) to (x1, y1), its cut end at (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a) * r, math.cos(a) * r
    doc.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], P["bark"],
                outlined(P["bark"]), LINE)
    doc.line(x0 + nx * 0.3, y0 + ny * 0.3, x1 + nx * 0.3, y1 + ny * 0.3, darker(P["bark"], 0.2), FINE)
    doc.ellipse(x1, y1, r * 0.75, r, colour, outlined(colour), LINE, transform="rotate(%s %s %s)" % (
        round(math.degrees(a), 1), round(x1, 1), round(y1, 1)))
    doc.ellipse(x1, y1, r * 0.38, r * 0.55, P["wood_light"], transform="rotate(%s %s %s)" % (
        round(math.degrees(a), 1), round(x1, 1), round(y1, 1)))


def wood(level):
    doc = piece("Wood %d" % level)
    if level == 1:
        shadow(doc, rx=30)
        for x0, y0, x1, y1 in ((26, 80, 72, 66), (28, 64, 74, 78), (30, 72, 76, 72)):
            doc.stroke("M%s L%s" % (pts([(x0, y0)]), pts([(x1, y1)])), outlined(P["bark"]), 7)
            doc.stroke("M%s L%s" % (pts([(x0, y0)]), pts([(x1, y1)])), P["bark"], 4)
        doc.stroke("M40,70 Q46,58 40,52", outlined(P["bark"]), 5)
        doc.stroke("M40,70 Q46,58 40,52", P["bark"], 2.6)
        leaf(doc, 40, 52, -20, 10, 3.5, P["leaf"], vein=False)
        doc.stroke("M36,70 L44,68", P["yellow"], 3)
    elif level == 2:
        shadow(doc, rx=38)
        log(doc, 12, 80, 62, 80, 8)
        log(doc, 16, 66, 70, 66, 8)
        log(doc, 30, 52, 78, 52, 8)
        log(doc, 26, 80, 80, 80, 8)
    else:
        shadow(doc, rx=46)
        log(doc, 8, 70, 78, 62, 14)
        doc.stroke("M36,58 Q40,40 50,30", outlined(P["bark"]), 9)
        doc.stroke("M36,58 Q40,40 50,30", P["bark"], 6)
        cluster(doc, [(50, 26, 8), (58, 24, 7), (54, 18, 6)], P["leaf"])
        for x in (20, 48):
            doc.path(blob(x, 58, 5, 2.5, 6, 0.2, x), P["moss"])
        blade(doc, 84, 82, 20, 10, 2, P["leaf"], bend=2, line=LINE * 0.7)
        blade(doc, 14, 84, -25, 10, 2, P["leaf"], bend=2, line=LINE * 0.7)
    return doc


def facet(doc, points, colour):
    doc.polygon(points, colour, outlined(colour), LINE)
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    doc.polygon([points[0], points[1], (cx, cy)], lighter(colour, 0.35))
    doc.polygon([points[-1], points[-2], (cx, cy)], darker(colour, 0.1))


def ice(level):
    doc = piece("Ice %d" % level)
    blue = P["ice"]
    if level == 1:
        shadow(doc, rx=28)
        facet(doc, [(36, 82), (30, 66), (44, 52), (62, 56), (68, 74), (56, 84)], blue)
        sparkle(doc, 62, 50, 5)
    elif level == 2:
        shadow(doc, rx=36)
        facet(doc, [(20, 84), (18, 52), (36, 38), (72, 40), (82, 56), (80, 84)], blue)
        doc.line(34, 46, 34, 80, lighter(blue, 0.5), DETAIL)
        sparkle(doc, 74, 36, 6)
    else:
        shadow(doc, rx=46)
        doc.ellipse(50, 84, 46, 8, P["water"], outlined(P["water"]), LINE)
        facet(doc, [(10, 84), (22, 52), (40, 40), (50, 12), (64, 34), (80, 40), (90, 84)], blue)
        facet(doc, [(36, 84), (46, 56), (58, 60), (66, 84)], P["ice_deep"])
        sparkle(doc, 50, 10, 7)
        sparkle(doc, 82, 34, 5)
    return doc


def crystal(doc, cx, base, w, h, angle, colour):
    points = [(cx - w, base), (cx - w, base - h * 0.7), (cx, base - h), (cx + w, base - h * 0.7), (cx + w, base)]
    points = rotate(points, cx, base, angle)
    doc.polygon(points, colour, outlined(colour), LINE * 0.9)
    doc.polygon([points[1], points[2], (points[2][0] * 0.5 + points[0][0] * 0.5, points[2][1] * 0.5 + base * 0.5)],
                lighter(colour, 0.4))


def crystals(level):
    doc = piece("Crystal %d" % level)
    pink, violet = "#e48ad6", P["amethyst"]
    if level == 1:
        shadow(doc, rx=26)
        crystal(doc, 50, 82, 8, 40, 8, pink)
        sparkle(doc, 64, 38, 5)
    elif level == 2:
        shadow(doc, rx=34)
        rock(doc, 50, 80, 26, 8, P["slate"], 3)
        crystal(doc, 38, 80, 7, 30, -25, violet)
        crystal(doc, 62, 80, 7, 32, 22, violet)
        crystal(doc, 50, 80, 9, 46, 0, pink)
        sparkle(doc, 70, 34, 5)
    else:
        shadow(doc, rx=44)
        rock(doc, 50, 70, 40, 20, P["slate"], 5, cracks=1)
        for cx, w, h, a, c in ((28, 7, 30, -30, violet), (72, 7, 32, 28, violet), (40, 8, 44, -10, pink),
                               (60, 8, 42, 12, pink), (50, 10, 56, 0, "#f4b6ea")):
            crystal(doc, cx, 66, w, h, a, c)
        sparkle(doc, 80, 20, 6)
        sparkle(doc, 22, 28, 4)
    return doc


# ---- keys ----------------------------------------------------------------

METALS = [("tin", "#9fabb5"), ("copper", P["copper"]), ("bronze", P["bronze"]), ("iron", P["iron"]),
          ("silver", P["silver"]), ("gold", P["gold"]), ("jade", P["jade"]), ("ruby", P["ruby"]),
          ("sapphire", P["sapphire"]), ("diamond", P["diamond"]), ("rainbow", "#ff8ad8")]


def key(level, island):
    """A key lying corner to corner; each metal up gets a grander bow."""
    name, metal = METALS[level - 1]
    doc = piece("%s key" % name.capitalize())
    shadow(doc, rx=32)
    gem = level >= 7
    body = metal if not gem else P["gold"]
    edge = outlined(body)
    doc.open("rotate(-40 50 52)")
    # the shaft and its bit
    doc.rect(44, 46, 46, 10, body, edge, LINE, r=3)
    doc.rect(70, 56, 7, 12, body, edge, LINE)
    doc.rect(82, 56, 7, 16, body, edge, LINE)
    if level >= 4:
        doc.rect(60, 56, 5, 8, body, edge, LINE)
    doc.line(48, 49, 86, 49, lighter(body, 0.45), FINE * 1.2)
    # the bow, grander with every level
    r = 13 + min(level, 10) * 0.7
    if level >= 5:
        petals = 4 if level < 8 else 6
        for k in range(petals):
            a = math.radians(k * 360 / petals + 45)
            doc.circle(30 + math.cos(a) * r * 0.95, 51 + math.sin(a) * r * 0.95, r * 0.42, body, edge, LINE * 0.9)
    doc.circle(30, 51, r, body, edge, LINE)
    doc.circle(30 - r * 0.35, 51 - r * 0.4, r * 0.28, lighter(body, 0.5))
    if gem:
        doc.polygon(regular(30, 51, r * 0.55, 6), metal, outlined(metal), LINE * 0.8)
        doc.polygon(regular(30, 51, r * 0.25, 6), lighter(metal, 0.5))
    else:
        doc.circle(30, 51, r * 0.42, "#00000000" if False else darker(body, 0.35), edge, LINE * 0.8)
    doc.close()
    # the island's tag, hung from the bow
    tag = ISLAND[island]
    doc.stroke("M%s Q%s %s" % (pts([(24, 54)]), pts([(16, 64)]), pts([(20, 76)])), P["ink"], DETAIL)
    doc.path("M%s L%s L%s L%s Z" % (pts([(12, 74)]), pts([(28, 74)]), pts([(28, 86)]), pts([(12, 86)])),
             tag, outlined(tag), LINE * 0.8)
    doc.circle(20, 78, 1.6, lighter(tag, 0.6))
    if level >= 6:
        sparkle(doc, 72, 20, 4 + level * 0.3)
    if level >= 9:
        sparkle(doc, 86, 40, 4)
    return doc


def drawings(key_levels):
    out = {}
    for level in (1, 2, 3):
        out["Res_Stone_%d" % level] = stone(level)
        out["Res_Wood_%d" % level] = wood(level)
        out["Res_Ice_%d" % level] = ice(level)
        out["Res_Crystal_%d" % level] = crystals(level)
    for island, count in key_levels.items():
        for level in range(1, count + 1):
            out["Key_%d_%d" % (island, level)] = key(level, island)
    return out
