"""The eleven island animals, each with its head drawn on its own for the
head pictures ("UI_pic_<Animal>_Head"), and the cage they wait in."""

import math

from shapes import cluster, leaf, sparkle
from style import DETAIL, FINE, LINE, P, darker, lighter, outlined, piece, shadow, shine
from svg import Svg, mix, poly, pts, smooth, star


def eye(doc, x, y, r=3.4):
    doc.circle(x, y, r, P["ink"])
    doc.circle(x - r * 0.35, y - r * 0.4, r * 0.38, P["white"])


def cheeks(doc, x1, x2, y, r=3.0):
    for x in (x1, x2):
        doc.ellipse(x, y, r, r * 0.65, P["pink"], opacity=0.7)


def smile(doc, x, y, w=4.0):
    doc.stroke("M%s Q%s %s" % (pts([(x - w, y)]), pts([(x, y + w * 0.8)]), pts([(x + w, y)])), P["ink"], FINE)


def legs(doc, xs, top, bottom, colour, w=5.0, hoof=None):
    for x in xs:
        doc.rect(x - w / 2, top, w, bottom - top, colour, outlined(colour), LINE * 0.9, r=2)
        if hoof:
            doc.rect(x - w / 2, bottom - 3.5, w, 3.5, hoof, outlined(hoof), LINE * 0.6, r=1)


# Each animal: head(doc, cx, cy, s) draws the head round (cx, cy) at scale s,
# body(doc) the rest on a 100-unit square, calling head where it belongs.

def alpaca_head(doc, cx, cy, s=1.0):
    wool = "#f6e6c8"
    for dx in (-9, 9):
        leaf(doc, cx + dx * s, cy - 8 * s, dx * 1.5, 10 * s, 3.4 * s, "#e8cfa3", vein=False, line=LINE * 0.8)
    doc.ellipse(cx, cy, 11 * s, 13 * s, wool, outlined(wool), LINE)
    cluster(doc, [(cx - 6 * s, cy - 11 * s, 5 * s), (cx, cy - 13 * s, 5.5 * s), (cx + 6 * s, cy - 11 * s, 5 * s)],
            lighter(wool, 0.3), shading=False)
    doc.ellipse(cx, cy + 7 * s, 7 * s, 5.5 * s, "#e2c59a", outlined(wool), LINE * 0.8)
    doc.ellipse(cx, cy + 5.5 * s, 2.2 * s, 1.4 * s, P["ink"])
    eye(doc, cx - 5 * s, cy - 1 * s, 2.6 * s)
    eye(doc, cx + 5 * s, cy - 1 * s, 2.6 * s)
    cheeks(doc, cx - 8.5 * s, cx + 8.5 * s, cy + 4 * s, 2.2 * s)


def alpaca(doc):
    wool = "#f6e6c8"
    legs(doc, (34, 44, 58, 68), 66, 88, "#e8cfa3", 6, hoof="#8a6a4a")
    cluster(doc, [(36, 58, 12), (50, 56, 13), (64, 58, 12), (44, 66, 10), (58, 66, 10)], wool)
    doc.rect(58, 26, 12, 34, wool, outlined(wool), LINE, r=5)
    cluster(doc, [(64, 40, 6.5), (64, 50, 6.5)], wool, shading=False)
    doc.rect(30, 60, 10, 6, P["ruby"], r=2)
    alpaca_head(doc, 64, 24, 1.0)


def sloth_head(doc, cx, cy, s=1.0):
    fur = "#a88462"
    doc.ellipse(cx, cy, 15 * s, 13 * s, fur, outlined(fur), LINE)
    doc.ellipse(cx, cy + 1 * s, 12 * s, 9.5 * s, "#f0dcc0")
    for side in (-1, 1):
        doc.ellipse(cx + side * 5.5 * s, cy, 4.5 * s, 3 * s, "#5a3f2a", transform="rotate(%d %s %s)" % (
            side * -20, round(cx + side * 5.5 * s, 1), round(cy, 1)))
        eye(doc, cx + side * 5.5 * s, cy, 1.8 * s)
    doc.ellipse(cx, cy + 4.5 * s, 2.6 * s, 1.8 * s, P["ink"])
    smile(doc, cx, cy + 7 * s, 2.6 * s)


def sloth(doc):
    fur = "#a88462"
    doc.stroke("M10,30 L90,26", outlined(P["bark"]), 9)
    doc.stroke("M10,30 L90,26", P["bark"], 6)
    leaf(doc, 18, 30, 200, 12, 4, P["leaf"], vein=False)
    leaf(doc, 80, 27, 160, 12, 4, P["leaf"], vein=False)
    doc.ellipse(50, 62, 22, 24, fur, outlined(fur), LINE)
    doc.ellipse(50, 66, 13, 15, lighter(fur, 0.25))
    for side in (-1, 1):
        doc.stroke("M%s Q%s %s" % (pts([(50 + side * 16, 50)]), pts([(50 + side * 26, 36)]),
                                  pts([(50 + side * 22, 28)])), outlined(fur), 10)
        doc.stroke("M%s Q%s %s" % (pts([(50 + side * 16, 50)]), pts([(50 + side * 26, 36)]),
                                  pts([(50 + side * 22, 28)])), fur, 7)
        doc.ellipse(50 + side * 12, 86, 7, 4, fur, outlined(fur), LINE * 0.8)
    sloth_head(doc, 50, 42, 1.0)


def parrot_head(doc, cx, cy, s=1.0):
    red = "#e23b3b"
    doc.circle(cx, cy, 12 * s, red, outlined(red), LINE)
    doc.ellipse(cx + 3 * s, cy, 6 * s, 7 * s, P["white"], outlined(red), FINE)
    eye(doc, cx + 3.5 * s, cy - 0.5 * s, 2.2 * s)
    doc.path("M%s Q%s %s Q%s %s Z" % (pts([(cx + 8 * s, cy - 3 * s)]), pts([(cx + 20 * s, cy - 2 * s)]),
                                     pts([(cx + 14 * s, cy + 10 * s)]), pts([(cx + 10 * s, cy + 5 * s)]),
                                     pts([(cx + 8 * s, cy + 4 * s)])), "#f2d35a", outlined("#f2d35a"), LINE * 0.8)
    for k in range(3):
        leaf(doc, cx - 4 * s, cy - 10 * s, -40 + k * 20, 9 * s, 2.5 * s, red, vein=False, line=LINE * 0.7)


def parrot(doc):
    red = "#e23b3b"
    doc.stroke("M12,82 L88,78", outlined(P["bark"]), 9)
    doc.stroke("M12,82 L88,78", P["bark"], 6)
    for k, c in enumerate(("#3f8fe0", "#ffd84a", "#5cb85c")):
        leaf(doc, 46, 66, 190 - k * 14, 22, 5, c, vein=False)
    doc.ellipse(50, 56, 15, 22, red, outlined(red), LINE)
    leaf(doc, 40, 46, 170, 30, 9, "#3f8fe0")
    leaf(doc, 40, 48, 175, 22, 6, "#ffd84a", vein=False, line=LINE * 0.7)
    for x in (46, 56):
        doc.line(x, 76, x, 82, "#8a6a4a", DETAIL * 1.4)
    parrot_head(doc, 52, 32, 1.0)


def squirrel_head(doc, cx, cy, s=1.0):
    fur = "#e08a3c"
    for dx in (-8, 8):
        doc.polygon([(cx + dx * s - 4 * s, cy - 6 * s), (cx + dx * 1.2 * s, cy - 18 * s),
                     (cx + dx * s + 4 * s, cy - 6 * s)], fur, outlined(fur), LINE * 0.9)
    doc.ellipse(cx, cy, 12 * s, 11 * s, fur, outlined(fur), LINE)
    doc.ellipse(cx, cy + 4 * s, 7 * s, 5 * s, "#f8dcbc")
    eye(doc, cx - 4.5 * s, cy - 1.5 * s, 2.4 * s)
    eye(doc, cx + 4.5 * s, cy - 1.5 * s, 2.4 * s)
    doc.ellipse(cx, cy + 2.5 * s, 2 * s, 1.4 * s, P["ink"])
    cheeks(doc, cx - 8 * s, cx + 8 * s, cy + 3 * s, 2 * s)


def squirrel(doc):
    fur = "#e08a3c"
    tail = [(70, 84), (84, 70), (88, 50), (82, 30), (70, 20), (58, 24), (66, 36), (72, 54), (64, 72)]
    doc.path(smooth(tail), fur, outlined(fur), LINE)
    doc.path(smooth([(74, 74), (82, 58), (80, 40), (72, 30), (70, 40), (74, 58)]), lighter(fur, 0.3))
    doc.ellipse(46, 66, 17, 20, fur, outlined(fur), LINE)
    doc.ellipse(46, 70, 10, 13, "#f8dcbc")
    from plants import acorn
    acorn(doc, 46, 62, 1.0)
    for x in (38, 54):
        doc.ellipse(x, 86, 7, 3.5, fur, outlined(fur), LINE * 0.8)
    squirrel_head(doc, 46, 40, 1.0)


def ostrich_head(doc, cx, cy, s=1.0):
    skin = "#f0b8a8"
    doc.ellipse(cx, cy, 9 * s, 8 * s, skin, outlined(skin), LINE)
    doc.path("M%s Q%s %s L%s Z" % (pts([(cx + 6 * s, cy - 2 * s)]), pts([(cx + 18 * s, cy)]),
                                  pts([(cx + 16 * s, cy + 3 * s)]), pts([(cx + 6 * s, cy + 3 * s)])),
             "#f2c24a", outlined("#f2c24a"), LINE * 0.8)
    eye(doc, cx + 2 * s, cy - 1.5 * s, 2.6 * s)
    for k in range(3):
        leaf(doc, cx - 3 * s, cy - 6 * s, -30 + k * 20, 6 * s, 1.8 * s, "#3b3340", vein=False, line=LINE * 0.5)


def ostrich(doc):
    black = "#3b3340"
    skin = "#f0b8a8"
    for x in (42, 56):
        doc.stroke("M%s L%s L%s" % (pts([(x, 62)]), pts([(x + 2, 76)]), pts([(x, 88)])), outlined(skin), 6.5)
        doc.stroke("M%s L%s L%s" % (pts([(x, 62)]), pts([(x + 2, 76)]), pts([(x, 88)])), skin, 4)
        doc.ellipse(x + 3, 88, 5, 2, skin, outlined(skin), FINE)
    cluster(doc, [(38, 54, 12), (50, 50, 13), (60, 56, 11), (28, 46, 8)], black)
    for x in (30, 42, 54):
        doc.ellipse(x, 62, 5, 3, P["white"], outlined(black), FINE)
    doc.stroke("M58,48 Q66,34 62,20", outlined(skin), 8.5)
    doc.stroke("M58,48 Q66,34 62,20", skin, 5.5)
    ostrich_head(doc, 62, 18, 1.0)


def panda_head(doc, cx, cy, s=1.0):
    for dx in (-10, 10):
        doc.circle(cx + dx * s, cy - 9 * s, 5 * s, P["ink"], outlined(P["ink"]), LINE * 0.6)
    doc.ellipse(cx, cy, 15 * s, 13 * s, P["white"], outlined("#7a7a7a"), LINE)
    for side in (-1, 1):
        doc.ellipse(cx + side * 6 * s, cy, 4.2 * s, 5.2 * s, P["ink"], transform="rotate(%d %s %s)" % (
            side * 25, round(cx + side * 6 * s, 1), round(cy, 1)))
        doc.circle(cx + side * 6 * s - 0.5 * s, cy - 1 * s, 1.3 * s, P["white"])
    doc.ellipse(cx, cy + 5 * s, 2.6 * s, 1.8 * s, P["ink"])
    smile(doc, cx, cy + 7.5 * s, 2.5 * s)
    cheeks(doc, cx - 10 * s, cx + 10 * s, cy + 5 * s, 2 * s)


def panda(doc):
    doc.ellipse(50, 66, 22, 22, P["white"], outlined("#7a7a7a"), LINE)
    for side in (-1, 1):
        doc.ellipse(50 + side * 18, 62, 7, 12, P["ink"], transform="rotate(%d %d 62)" % (side * 20, 50 + side * 18))
        doc.ellipse(50 + side * 11, 86, 9, 5, P["ink"])
    doc.rect(60, 40, 6, 40, "#7fc24a", outlined("#7fc24a"), LINE * 0.8, r=2)
    leaf(doc, 63, 42, 40, 12, 4, P["leaf"], vein=False)
    panda_head(doc, 48, 40, 1.05)


def penguin_head(doc, cx, cy, s=1.0):
    black = "#2f3a4a"
    doc.ellipse(cx, cy, 13 * s, 12 * s, black, outlined(black), LINE)
    doc.path("M%s Q%s %s Q%s %s Z" % (pts([(cx - 9 * s, cy + 6 * s)]), pts([(cx - 10 * s, cy - 6 * s)]),
                                     pts([(cx, cy - 3 * s)]), pts([(cx + 10 * s, cy - 6 * s)]),
                                     pts([(cx + 9 * s, cy + 6 * s)])), P["white"])
    eye(doc, cx - 4.5 * s, cy - 1 * s, 2.2 * s)
    eye(doc, cx + 4.5 * s, cy - 1 * s, 2.2 * s)
    doc.polygon([(cx - 3.5 * s, cy + 3 * s), (cx + 3.5 * s, cy + 3 * s), (cx, cy + 8 * s)], P["orange"],
                outlined(P["orange"]), LINE * 0.6)
    cheeks(doc, cx - 8 * s, cx + 8 * s, cy + 4 * s, 1.8 * s)


def penguin(doc):
    black = "#2f3a4a"
    for x in (42, 58):
        doc.ellipse(x, 87, 7, 3, P["orange"], outlined(P["orange"]), LINE * 0.7)
    doc.ellipse(50, 62, 20, 26, black, outlined(black), LINE)
    doc.ellipse(50, 66, 13, 19, P["white"])
    for side in (-1, 1):
        leaf(doc, 50 + side * 18, 54, 180 - side * 25, 20, 5, black, vein=False)
    doc.rect(36, 42, 28, 5, P["ruby"], outlined(P["ruby"]), LINE * 0.6, r=2)
    penguin_head(doc, 50, 32, 1.0)


def elk_head(doc, cx, cy, s=1.0):
    fur = "#9a6a3e"
    antler = "#e8d2a6"
    for side in (-1, 1):
        base = (cx + side * 6 * s, cy - 9 * s)
        doc.stroke("M%s Q%s %s" % (pts([base]), pts([(cx + side * 12 * s, cy - 18 * s)]),
                                  pts([(cx + side * 20 * s, cy - 22 * s)])), outlined(antler), 5.5 * s)
        doc.stroke("M%s Q%s %s" % (pts([base]), pts([(cx + side * 12 * s, cy - 18 * s)]),
                                  pts([(cx + side * 20 * s, cy - 22 * s)])), antler, 3.2 * s)
        for t, length in ((0.4, 7), (0.75, 6)):
            x = base[0] + (side * 14 * s) * t
            y = base[1] - (13 * s) * t
            doc.stroke("M%s L%s" % (pts([(x, y)]), pts([(x + side * 1 * s, y - length * s)])), outlined(antler), 5 * s)
            doc.stroke("M%s L%s" % (pts([(x, y)]), pts([(x + side * 1 * s, y - length * s)])), antler, 2.8 * s)
        leaf(doc, cx + side * 10 * s, cy - 4 * s, side * 80, 8 * s, 3 * s, fur, vein=False, line=LINE * 0.7)
    doc.ellipse(cx, cy, 10 * s, 12 * s, fur, outlined(fur), LINE)
    doc.ellipse(cx, cy + 7 * s, 7 * s, 5 * s, lighter(fur, 0.3), outlined(fur), LINE * 0.6)
    doc.ellipse(cx, cy + 6 * s, 2.4 * s, 1.6 * s, P["ink"])
    eye(doc, cx - 4.5 * s, cy - 2 * s, 2.2 * s)
    eye(doc, cx + 4.5 * s, cy - 2 * s, 2.2 * s)


def elk(doc):
    fur = "#9a6a3e"
    legs(doc, (30, 40, 60, 70), 62, 88, darker(fur, 0.1), 5.5, hoof=P["ink"])
    doc.ellipse(50, 58, 26, 14, fur, outlined(fur), LINE)
    doc.ellipse(50, 62, 18, 7, lighter(fur, 0.25))
    doc.rect(60, 38, 12, 22, fur, outlined(fur), LINE, r=5)
    elk_head(doc, 68, 38, 1.0)


def dinosaur_head(doc, cx, cy, s=1.0):
    green = "#6fc25a"
    doc.ellipse(cx, cy, 14 * s, 11 * s, green, outlined(green), LINE)
    doc.ellipse(cx + 4 * s, cy + 4 * s, 9 * s, 5 * s, lighter(green, 0.3))
    eye(doc, cx - 4 * s, cy - 3 * s, 2.6 * s)
    eye(doc, cx + 5 * s, cy - 3 * s, 2.6 * s)
    for x in (2, 7):
        doc.circle(cx + x * s, cy + 3 * s, 0.9 * s, darker(green, 0.4))
    smile(doc, cx + 2 * s, cy + 5 * s, 5 * s)


def dinosaur(doc):
    green = "#6fc25a"
    for x, y, r in ((26, 44, 5), (32, 36, 6), (40, 32, 6.5), (48, 32, 6), (56, 36, 5)):
        doc.polygon([(x - r, y + 4), (x, y - r), (x + r, y + 4)], P["orange"], outlined(P["orange"]), LINE * 0.8)
    doc.path("M14,70 Q4,60 8,50 Q18,62 30,62 Z", green, outlined(green), LINE)
    legs(doc, (30, 40, 56, 66), 64, 88, darker(green, 0.1), 8)
    doc.ellipse(46, 56, 26, 18, green, outlined(green), LINE)
    doc.ellipse(46, 62, 18, 9, lighter(green, 0.35))
    for x, y in ((36, 50), (50, 46), (44, 56)):
        doc.circle(x, y, 2.5, darker(green, 0.15))
    doc.stroke("M62,48 Q74,40 74,26", outlined(green), 14)
    doc.stroke("M62,48 Q74,40 74,26", green, 11)
    dinosaur_head(doc, 76, 22, 0.95)


def butterfly_head(doc, cx, cy, s=1.0):
    body = "#5a3f7a"
    for side in (-1, 1):
        doc.stroke("M%s Q%s %s" % (pts([(cx + side * 3 * s, cy - 8 * s)]), pts([(cx + side * 6 * s, cy - 16 * s)]),
                                  pts([(cx + side * 11 * s, cy - 17 * s)])), body, DETAIL * s)
        doc.circle(cx + side * 11 * s, cy - 17 * s, 2 * s, P["yellow"], outlined(P["yellow"]), FINE)
    doc.circle(cx, cy, 10 * s, body, outlined(body), LINE)
    eye(doc, cx - 3.5 * s, cy - 1 * s, 2.4 * s)
    eye(doc, cx + 3.5 * s, cy - 1 * s, 2.4 * s)
    cheeks(doc, cx - 6.5 * s, cx + 6.5 * s, cy + 3.5 * s, 1.8 * s)
    smile(doc, cx, cy + 4 * s, 2.2 * s)


def butterfly(doc):
    body = "#5a3f7a"
    for side, top, low in ((-1, "#f58ad2", "#ffb13f"), (1, "#f58ad2", "#ffb13f")):
        upper = [(50, 50), (50 + side * 10, 30), (50 + side * 32, 18), (50 + side * 44, 30), (50 + side * 38, 52)]
        lower = [(50, 56), (50 + side * 34, 58), (50 + side * 38, 74), (50 + side * 24, 84), (50 + side * 8, 72)]
        doc.path(smooth(upper), top, outlined(top), LINE)
        doc.path(smooth(lower), low, outlined(low), LINE)
        doc.circle(50 + side * 28, 34, 6, P["white"], outlined(top), FINE)
        doc.circle(50 + side * 24, 70, 4.5, P["violet"], outlined(low), FINE)
        doc.circle(50 + side * 36, 30, 2.5, P["violet"])
    doc.ellipse(50, 60, 5.5, 20, body, outlined(body), LINE)
    butterfly_head(doc, 50, 36, 0.9)


def unicorn_head(doc, cx, cy, s=1.0):
    white = "#fbf7ff"
    mane = ["#f58ad2", "#b98af0", "#7fc7ff"]
    doc.polygon([(cx - 3 * s, cy - 10 * s), (cx + 1 * s, cy - 26 * s), (cx + 4 * s, cy - 10 * s)], P["gold"],
                outlined(P["gold"]), LINE * 0.8)
    for k, c in enumerate(mane):
        doc.circle(cx - 9 * s + k * 2 * s, cy - 8 * s + k * 5 * s, 6 * s, c, outlined(c), LINE * 0.7)
    doc.ellipse(cx, cy, 11 * s, 13 * s, white, outlined("#b9a8d8"), LINE)
    doc.ellipse(cx + 1 * s, cy + 7 * s, 7 * s, 5 * s, "#f6e0f0", outlined("#b9a8d8"), LINE * 0.6)
    for x in (-2, 4):
        doc.circle(cx + x * s, cy + 7 * s, 0.9 * s, "#8a6a9a")
    eye(doc, cx - 4.5 * s, cy - 2 * s, 2.5 * s)
    eye(doc, cx + 5 * s, cy - 2 * s, 2.5 * s)
    cheeks(doc, cx - 8 * s, cx + 9 * s, cy + 3 * s, 1.8 * s)
    leaf(doc, cx + 7 * s, cy - 10 * s, 25, 7 * s, 2.5 * s, white, vein=False, line=LINE * 0.6)


def unicorn(doc):
    white = "#fbf7ff"
    mane = ["#f58ad2", "#ffd84a", "#8fe0b0", "#7fc7ff", "#b98af0"]
    for k, c in enumerate(mane):
        leaf(doc, 24, 54, 230 - k * 10, 22, 4, c, vein=False, line=LINE * 0.7)
    legs(doc, (30, 40, 58, 68), 62, 88, white, 6, hoof=P["gold"])
    doc.ellipse(48, 58, 25, 14, white, outlined("#b9a8d8"), LINE)
    doc.rect(58, 34, 13, 26, white, outlined("#b9a8d8"), LINE, r=5)
    for k, c in enumerate(mane[:4]):
        doc.circle(58, 36 + k * 6, 4.5, c, outlined(c), LINE * 0.6)
    unicorn_head(doc, 68, 32, 0.95)
    sparkle(doc, 88, 16, 5)
    sparkle(doc, 14, 30, 4)


ANIMALS = {
    "Alpaca": (alpaca, alpaca_head), "Sloth": (sloth, sloth_head), "Parrot": (parrot, parrot_head),
    "Squirrel": (squirrel, squirrel_head), "Ostrich": (ostrich, ostrich_head), "Panda": (panda, panda_head),
    "Penguin": (penguin, penguin_head), "Elk": (elk, elk_head), "Dinosaur": (dinosaur, dinosaur_head),
    "Butterfly": (butterfly, butterfly_head), "Unicorn": (unicorn, unicorn_head),
}


def animal(name):
    doc = piece(name, 200)
    shadow(doc, cy=88, rx=34)
    ANIMALS[name][0](doc)
    return doc


# Where each head sits in its picture: (centre y, scale), antlers and horns need room.
HEAD_PLACE = {"Elk": (64, 1.85), "Unicorn": (62, 2.0), "Butterfly": (60, 2.2), "Parrot": (54, 2.2)}


def head(name):
    doc = piece("%s's head" % name, 160)
    cy, s = HEAD_PLACE.get(name, (54, 2.4))
    ANIMALS[name][1](doc, 48 if name == "Parrot" else 50, cy, s)
    return doc


def cage():
    doc = Svg(180, 190, "Cage", view=(90, 95))
    metal = "#8d97a3"
    doc.ellipse(45, 86, 40, 7, P["shadow"], opacity=0.22)
    doc.rect(6, 78, 78, 10, darker(metal, 0.2), outlined(metal), LINE, r=3)
    for x in range(12, 80, 11):
        doc.line(x, 80, x, 26 + abs(x - 45) * 0.35, outlined(metal), 5.2)
        doc.line(x, 80, x, 26 + abs(x - 45) * 0.35, metal, 3)
    doc.path("M8,40 Q45,-6 82,40", "none", outlined(metal), 7)
    doc.path("M8,40 Q45,-6 82,40", "none", metal, 4.4)
    doc.rect(4, 38, 82, 7, metal, outlined(metal), LINE, r=3)
    doc.circle(45, 12, 5, "none", outlined(metal), 6)
    doc.circle(45, 12, 5, "none", metal, 3.4)
    lock = P["gold"]
    doc.path("M39,58 L39,53 A6 6 0 0 1 51,53 L51,58", "none", outlined(lock), 5)
    doc.path("M39,58 L39,53 A6 6 0 0 1 51,53 L51,58", "none", "#c9ced6", 3)
    doc.rect(36, 57, 18, 15, lock, outlined(lock), LINE, r=3)
    doc.circle(45, 63, 2.2, outlined(lock))
    doc.rect(44, 63, 2, 5, outlined(lock))
    return doc


def drawings():
    out = {}
    for name in ANIMALS:
        out[name] = animal(name)
        out["UI_pic_%s_Head" % name] = head(name)
    out["Cage"] = cage()
    return out
