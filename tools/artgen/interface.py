"""The interface: currency and task icons, buttons, bars, frames, banners,
the season skins, the world panels over pieces and the short effects."""

import math

from goods import chest, coin, diamond, gem, gold
from shapes import cluster, leaf, sparkle, starshape
from style import DETAIL, FINE, LINE, P, darker, lighter, outlined
from svg import Svg, pts, regular, smooth, star


def icon(title, size=96):
    """An interface icon: drawn on a 100-unit square."""
    return Svg(size, size, title, view=(100, 100))


def bolt(doc, colour, cx=50, cy=50, s=1.0):
    points = [(58, 8), (24, 56), (46, 56), (38, 92), (76, 40), (54, 40), (62, 8)]
    points = [(cx + (x - 50) * s, cy + (y - 50) * s) for x, y in points]
    doc.polygon(points, colour, outlined(colour), LINE * 1.2)
    doc.polygon(points[:3], lighter(colour, 0.35))


def energy(title, colour, count=1):
    doc = icon(title)
    if count == 1:
        bolt(doc, colour)
    else:
        for k in range(count):
            bolt(doc, colour, 34 + k * 32 / max(1, count - 1), 52 - (k % 2) * 6, 0.62)
    return doc


def badge_icon(title, colour, draw):
    doc = icon(title)
    doc.circle(50, 50, 44, colour, outlined(colour), LINE * 1.2)
    doc.circle(50, 50, 36, lighter(colour, 0.2))
    draw(doc)
    return doc


def plus(doc, cx, cy, r, colour=P["white"]):
    doc.rect(cx - r, cy - r * 0.3, r * 2, r * 0.6, colour, outlined(P["jade"]), FINE, r=2)
    doc.rect(cx - r * 0.3, cy - r, r * 0.6, r * 2, colour, outlined(P["jade"]), FINE, r=2)


def hourglass(doc, cx=50, cy=50, s=1.0):
    wood = P["wood"]
    doc.rect(cx - 26 * s, cy - 40 * s, 52 * s, 9 * s, wood, outlined(wood), LINE, r=3)
    doc.rect(cx - 26 * s, cy + 31 * s, 52 * s, 9 * s, wood, outlined(wood), LINE, r=3)
    glass = "#dff3fb"
    doc.path("M%s L%s L%s L%s L%s L%s Z" % (pts([(cx - 20 * s, cy - 31 * s)]), pts([(cx + 20 * s, cy - 31 * s)]),
                                           pts([(cx + 4 * s, cy)]), pts([(cx + 20 * s, cy + 31 * s)]),
                                           pts([(cx - 20 * s, cy + 31 * s)]), pts([(cx - 4 * s, cy)])),
             glass, outlined("#7fb8e6"), LINE)
    doc.polygon([(cx - 12 * s, cy - 20 * s), (cx + 12 * s, cy - 20 * s), (cx, cy - 4 * s)], P["sand"])
    doc.polygon([(cx - 16 * s, cy + 30 * s), (cx, cy + 14 * s), (cx + 16 * s, cy + 30 * s)], P["sand"])


def witch_face(doc, cx, cy, s=1.0):
    skin = "#a8d88a"
    doc.circle(cx, cy, 16 * s, skin, outlined(skin), LINE)
    doc.polygon([(cx - 30 * s, cy - 8 * s), (cx + 2 * s, cy - 50 * s), (cx + 30 * s, cy - 8 * s)], P["magic_deep"],
                outlined(P["magic_deep"]), LINE)
    doc.ellipse(cx, cy - 9 * s, 30 * s, 6 * s, P["magic_deep"], outlined(P["magic_deep"]), LINE)
    doc.rect(cx - 14 * s, cy - 18 * s, 28 * s, 6 * s, P["gold"], outlined(P["gold"]), LINE * 0.7)
    for side in (-1, 1):
        doc.circle(cx + side * 6 * s, cy + 1 * s, 2.6 * s, P["ink"])
    doc.path("M%s Q%s %s" % (pts([(cx - 6 * s, cy + 8 * s)]), pts([(cx, cy + 12 * s)]), pts([(cx + 6 * s, cy + 8 * s)])),
             "none", P["ink"], FINE * 1.4)
    doc.polygon([(cx - 2 * s, cy + 2 * s), (cx + 8 * s, cy + 6 * s), (cx + 1 * s, cy + 7 * s)], darker(skin, 0.15))


def icons():
    out = {}
    out["UI_icon_gold"] = icon("Gold")
    coin(out["UI_icon_gold"], 50, 48, 38)
    out["UI_icon_Diamonds"] = icon("Diamonds")
    gem(out["UI_icon_Diamonds"], 50, 54, 40)
    out["UI_icon_power"] = energy("Energy", "#9be55a")
    out["UI_icon_power3"] = energy("Energy pack", "#9be55a", 3)
    out["UI_icon_power4"] = energy("Big energy", "#5ab8ff", 3)
    exp = icon("Experience")
    starshape(exp, 50, 54, 44, "#b067e5", line=LINE * 1.2)
    starshape(exp, 50, 54, 22, lighter("#b067e5", 0.35), line=0.01)
    out["UI_icon_exp"] = exp
    out["UI_icon_merge1"] = badge_icon("Merge", "#6cd8b4", lambda d: plus(d, 50, 50, 18))
    out["UI_icon_merge2"] = badge_icon("Super merge", "#6cd8b4", lambda d: (plus(d, 38, 50, 13), plus(d, 64, 50, 13)))

    def pick(d):
        d.line(30, 74, 66, 34, P["wood"], 9)
        d.path("M40,28 Q64,16 84,36 Q66,30 50,38 Z", P["iron"], outlined(P["iron"]), LINE)
    out["UI_icon_mine"] = badge_icon("Wands", "#bf875f", pick)

    def order(d):
        d.rect(30, 24, 40, 52, P["cream"], outlined(P["cream"]), LINE, r=4)
        for y in (38, 50, 62):
            d.line(38, y, 62, y, P["stone_dark"], DETAIL)
        d.rect(42, 20, 16, 8, P["wood"], outlined(P["wood"]), LINE * 0.7, r=2)
    out["UI_icon_order"] = badge_icon("Orders", "#f2b579", order)
    food = icon("Food")
    food.path("M50,88 C20,66 8,44 24,28 C34,18 46,22 50,32 C54,22 66,18 76,28 C92,44 80,66 50,88 Z",
              "#f26d60", outlined("#f26d60"), LINE * 1.2)
    food.ellipse(34, 38, 7, 5, lighter("#f26d60", 0.5))
    out["UI_icon_food"] = food
    out["UI_icon_treasure"] = chest(2)
    out["UI_Treasure"] = chest(3)

    def book(d):
        d.rect(26, 26, 48, 52, P["ruby"], outlined(P["ruby"]), LINE, r=4)
        d.rect(32, 26, 6, 52, darker(P["ruby"], 0.2))
        starshape(d, 56, 50, 11, P["yellow"], line=LINE * 0.6)
    out["UI_icon_archive"] = badge_icon("Collection", "#7aa3cc", book)

    def daily(d):
        d.rect(28, 28, 44, 46, P["white"], outlined(P["white"]), LINE, r=4)
        d.rect(28, 28, 44, 12, P["red"], outlined(P["red"]), LINE, r=4)
        d.stroke("M38,58 L47,66 L62,48", P["jade"], 5)
    out["UI_icon_dailyorder"] = badge_icon("Daily tasks", "#f2da60", daily)

    def signin(d):
        d.rect(28, 28, 44, 46, P["white"], outlined(P["white"]), LINE, r=4)
        d.rect(28, 28, 44, 12, P["pink"], outlined(P["pink"]), LINE, r=4)
        starshape(d, 50, 58, 11, P["yellow"], line=LINE * 0.6)
    out["UI_icon_dailySignin"] = badge_icon("Sign in", "#f285a9", signin)

    def play(d):
        d.polygon([(40, 32), (70, 50), (40, 68)], P["white"], outlined(P["white"]), LINE)
    out["UI_Icon_advert"] = badge_icon("Advert", "#e55b5b", play)
    candy = icon("Candy")
    candy.polygon([(12, 36), (28, 50), (12, 64)], "#f26079", outlined("#f26079"), LINE)
    candy.polygon([(88, 36), (72, 50), (88, 64)], "#f26079", outlined("#f26079"), LINE)
    candy.ellipse(50, 50, 26, 18, "#f26079", outlined("#f26079"), LINE)
    for x in (38, 50, 62):
        candy.line(x - 4, 36, x + 4, 64, P["white"], 4)
    out["UI_icon_Xmas_Candy"] = candy
    ginger = icon("Gingerbread")
    body = "#bf824c"
    cluster(ginger, [(50, 26, 14), (50, 60, 20), (28, 52, 8), (72, 52, 8), (38, 82, 9), (62, 82, 9)], body,
            shading=False)
    for y in (54, 64):
        ginger.circle(50, y, 2.6, P["white"])
    ginger.circle(45, 24, 2, P["ink"])
    ginger.circle(55, 24, 2, P["ink"])
    ginger.stroke("M44,30 Q50,35 56,30", P["white"], 2)
    out["UI_icon_Xmas_gingersnap"] = ginger
    glass = icon("Hourglass", 64)
    hourglass(glass)
    out["UI_state_hourglass"] = glass
    wicon = icon("Witch")
    witch_face(wicon, 50, 60, 1.2)
    out["UI_witch"] = wicon
    live = icon("Liveness")
    starshape(live, 50, 52, 44, "#ffa43c", line=LINE * 1.2)
    live.circle(50, 54, 12, P["white"], outlined("#ffa43c"), LINE * 0.8)
    out["UI_icon_liveness"] = live
    score = icon("Score")
    score.path("M50,10 L84,22 L80,60 Q72,80 50,92 Q28,80 20,60 L16,22 Z", "#4ad6c8", outlined("#4ad6c8"), LINE * 1.2)
    starshape(score, 50, 50, 18, P["yellow"], line=LINE * 0.7)
    out["UI_icon_score"] = score
    # explore task icons
    for name, draw in (("UI_BarrierOrder_Grass", "weed"), ("UI_BarrierOrder_Stone", "stone"),
                       ("UI_BarrierOrder_Tree", "tree"), ("UI_BarrierOrder_Permanent", "spring"),
                       ("UI_BarrierOrder_Attack", "monster"), ("UI_icon_BarrierOrder", "order")):
        out[name] = task_icon(name, draw)
    for n in range(1, 11):
        out["UI_icon_BarrierGift_%d" % n] = gift_icon(n)
    out.update(explore_form_icons())
    return out


def explore_form_icons():
    """The explore screen's buttons and marks: home, tasks, shop, gift, the
    counters' bar and plus, the red dot, and the lists' lock and tick."""
    out = {}
    home = icon("Home")
    roof, wall = "#d9534f", P["cream"]
    home.rect(24, 46, 52, 40, wall, outlined(P["wood_light"]), LINE * 1.2, r=3)
    home.polygon([(12, 50), (50, 14), (88, 50)], roof, outlined(roof), LINE * 1.2)
    home.polygon([(24, 44), (50, 20), (58, 27)], lighter(roof, 0.3))
    home.rect(42, 60, 16, 26, P["wood"], outlined(P["wood"]), LINE, r=3)
    home.rect(62, 54, 10, 10, P["sky"], outlined(P["sky"]), DETAIL)
    out["UI_icon_home"] = home
    out["UI_icon_task"] = badge_icon("Tasks", "#ffd54a", lambda d: (
        d.rect(32, 24, 36, 52, P["cream"], outlined(P["cream"]), LINE, r=4),
        starshape(d, 50, 52, 13, P["orange"], line=LINE * 0.6)))
    shop = icon("Shop")
    stall = "#6fc6e8"
    shop.rect(20, 44, 60, 42, P["wood_light"], outlined(P["wood_light"]), LINE * 1.2, r=3)
    shop.rect(32, 56, 36, 30, lighter(P["wood_light"], 0.4), outlined(P["wood_light"]), DETAIL)
    for k in range(4):
        c = stall if k % 2 == 0 else P["white"]
        shop.path("M%s L%s L%s Q%s %s Z" % (pts([(14 + k * 18, 22)]), pts([(32 + k * 18, 22)]),
                                            pts([(32 + k * 18, 44)]), pts([(23 + k * 18, 54)]),
                                            pts([(14 + k * 18, 44)])), c, outlined(stall), LINE)
    coin(shop, 50, 70, 10)
    out["UI_icon_shop"] = shop
    out["UI_icon_gift"] = gift_icon(1)
    out["UI_icon_gift"].title = "Gift"
    count = Svg(300, 80, "Counter bar", view=(300, 80))
    count.rect(4, 6, 292, 68, "#3b2f4a", outlined("#3b2f4a"), 5, r=34)
    count.rect(20, 12, 260, 16, lighter("#3b2f4a", 0.15), r=8)
    out["UI_CountBar"] = count
    more = Svg(64, 64, "Plus", view=(100, 100))
    more.circle(50, 50, 44, "#7fd14f", outlined("#7fd14f"), LINE * 1.4)
    more.ellipse(38, 30, 14, 8, lighter("#7fd14f", 0.4))
    more.rect(26, 42, 48, 16, P["white"], r=5)
    more.rect(42, 26, 16, 48, P["white"], r=5)
    out["UI_Plus"] = more
    dot = Svg(40, 40, "Red dot", view=(40, 40))
    dot.circle(20, 20, 17, "#f0413a", P["white"], 3)
    dot.ellipse(15, 13, 5, 3, lighter("#f0413a", 0.5))
    out["UI_RedDot"] = dot
    tag = Svg(120, 120, "Discount tag", view=(100, 100))
    burst = [(50 + (46 if k % 2 == 0 else 38) * math.cos(math.pi * k / 12),
              50 + (46 if k % 2 == 0 else 38) * math.sin(math.pi * k / 12)) for k in range(24)]
    tag.polygon(burst, "#f0413a", outlined("#f0413a"), LINE)
    tag.circle(50, 50, 31, lighter("#f0413a", 0.12))
    tag.ellipse(38, 30, 12, 6, lighter("#f0413a", 0.5))
    out["UI_Tag_Off"] = tag
    lock = Svg(80, 90, "Lock", view=(80, 90))
    metal = "#9aa3ad"
    lock.path("M24,42 L24,28 A16 16 0 0 1 56,28 L56,42", "none", outlined(metal), 11)
    lock.path("M24,42 L24,28 A16 16 0 0 1 56,28 L56,42", "none", lighter(metal, 0.3), 6)
    lock.rect(12, 40, 56, 44, P["gold"], outlined(P["gold"]), LINE, r=8)
    lock.rect(18, 44, 44, 8, lighter(P["gold"], 0.35), r=4)
    lock.circle(40, 60, 6, outlined(P["gold"]))
    lock.rect(37, 60, 6, 14, outlined(P["gold"]), r=2)
    out["UI_Lock"] = lock
    tick = Svg(72, 72, "Done", view=(100, 100))
    tick.circle(50, 50, 44, "#5cc45a", outlined("#5cc45a"), LINE * 1.4)
    tick.stroke("M28,52 L44,68 L74,34", outlined("#5cc45a"), 16)
    tick.stroke("M28,52 L44,68 L74,34", P["white"], 10)
    out["UI_Check"] = tick
    return out


def task_icon(title, kind):
    doc = icon(title)
    doc.circle(50, 50, 44, "#f6e7c6", outlined("#c89a55"), LINE * 1.2)
    if kind == "weed":
        for a in (-40, -15, 10, 35):
            leaf(doc, 50, 76, a, 40, 7, P["leaf"])
    elif kind == "stone":
        doc.path("M20,74 Q18,40 44,34 Q74,30 80,60 Q82,76 60,78 Z", P["stone"], outlined(P["stone"]), LINE)
    elif kind == "tree":
        doc.rect(44, 50, 12, 30, P["bark"], outlined(P["bark"]), LINE)
        cluster(doc, [(50, 38, 20), (34, 46, 12), (66, 46, 12)], P["leaf_dark"])
    elif kind == "spring":
        bolt(doc, "#9be55a", 50, 50, 0.75)
    elif kind == "monster":
        doc.circle(50, 54, 26, P["magic_deep"], outlined(P["magic_deep"]), LINE)
        for x in (40, 60):
            doc.circle(x, 50, 6, P["white"])
            doc.circle(x, 51, 3, P["ink"])
        doc.polygon([(30, 34), (36, 18), (44, 30)], P["magic_deep"], outlined(P["magic_deep"]), LINE)
        doc.polygon([(70, 34), (64, 18), (56, 30)], P["magic_deep"], outlined(P["magic_deep"]), LINE)
    else:
        doc.rect(30, 24, 40, 52, P["cream"], outlined(P["cream"]), LINE, r=4)
        for y in (38, 50, 62):
            doc.line(38, y, 62, y, P["stone_dark"], DETAIL)
    return doc


def gift_icon(n):
    doc = icon("Gift %d" % n)
    colours = [P["red"], P["orange"], P["yellow"], P["leaf"], P["sky"], P["sapphire"], P["violet"], P["pink"],
               P["gold"], P["magic"]]
    c = colours[(n - 1) % len(colours)]
    size = 0.75 + n * 0.025
    w, h = 60 * size, 44 * size
    doc.rect(50 - w / 2, 86 - h, w, h, c, outlined(c), LINE, r=3)
    doc.rect(50 - w / 2 - 4, 86 - h - 12, w + 8, 14, lighter(c, 0.15), outlined(c), LINE, r=3)
    doc.rect(46, 86 - h - 12, 8, h + 12, P["white"], outlined(c), LINE * 0.6)
    leaf(doc, 50, 86 - h - 12, -50, 16, 7, P["white"], vein=False)
    leaf(doc, 50, 86 - h - 12, 50, 16, 7, P["white"], vein=False)
    return doc


def button(title, colour, w=300, h=110):
    doc = Svg(w, h, title, view=(w, h))
    doc.rect(4, 10, w - 8, h - 14, darker(colour, 0.3), r=h * 0.3)
    doc.rect(4, 4, w - 8, h - 16, colour, outlined(colour), 5, r=h * 0.3)
    doc.rect(16, 12, w - 32, (h - 16) * 0.34, lighter(colour, 0.3), r=h * 0.16)
    return doc


def bar(title, colour, w=300, h=36, round_=True):
    doc = Svg(w, h, title, view=(w, h))
    doc.rect(2, 2, w - 4, h - 4, colour, outlined(colour), 3, r=(h - 4) / 2 if round_ else 3)
    doc.rect(8, 6, w - 16, (h - 8) * 0.3, lighter(colour, 0.3), r=(h - 8) * 0.15)
    return doc


def frame(title, fill, edge, w, h, r=24):
    doc = Svg(w, h, title, view=(w, h))
    doc.rect(4, 4, w - 8, h - 8, fill, edge, 6, r=r)
    doc.rect(14, 14, w - 28, h - 28, "none", lighter(edge, 0.35), 2.5, r=max(4, r - 10))
    return doc


def banner(title, colour, trim, w=700, h=120, season=None):
    doc = Svg(w, h, title, view=(w, h))
    doc.polygon([(10, 30), (60, 30), (60, 104), (36, 90), (10, 104)], darker(colour, 0.2), outlined(colour), 5)
    doc.polygon([(w - 10, 30), (w - 60, 30), (w - 60, 104), (w - 36, 90), (w - 10, 104)], darker(colour, 0.2),
                outlined(colour), 5)
    doc.rect(40, 8, w - 80, 92, colour, outlined(colour), 6, r=20)
    doc.rect(56, 18, w - 112, 22, lighter(colour, 0.25), r=10)
    doc.line(60, 88, w - 60, 88, trim, 4)
    if season == "saint":
        for x in (80, w - 80):
            heart(doc, x, 54, 16, P["white"])
    elif season == "christmas":
        for x in (80, w - 80):
            holly(doc, x, 54)
    return doc


def heart(doc, cx, cy, r, colour):
    doc.path("M%s C%s %s %s C%s %s %s Z" % (
        pts([(cx, cy + r)]), pts([(cx - r * 1.6, cy - r * 0.2)]), pts([(cx - r * 0.6, cy - r * 1.3)]),
        pts([(cx, cy - r * 0.4)]), pts([(cx + r * 0.6, cy - r * 1.3)]), pts([(cx + r * 1.6, cy - r * 0.2)]),
        pts([(cx, cy + r)])), colour, outlined(P["pink"]), LINE)


def holly(doc, cx, cy):
    leaf(doc, cx, cy, -60, 26, 9, P["jungle"])
    leaf(doc, cx, cy, 60, 26, 9, P["jungle"])
    for dx, dy in ((-5, 2), (5, 2), (0, -5)):
        doc.circle(cx + dx, cy + dy, 5, P["ruby"], outlined(P["ruby"]), FINE)


def bottom(title, colour, season=None):
    doc = Svg(1080, 220, title, view=(1080, 220))
    doc.rect(0, 20, 1080, 200, colour, outlined(colour), 6)
    doc.rect(0, 20, 1080, 18, lighter(colour, 0.3))
    doc.line(0, 206, 1080, 206, darker(colour, 0.15), 4)
    if season == "saint":
        for x in range(60, 1080, 160):
            heart(doc, x, 120, 14, P["pink"])
    elif season == "christmas":
        for x in range(60, 1080, 160):
            holly(doc, x, 120)
    return doc


def dandelion(title, season=None):
    doc = Svg(120, 120, title, view=(100, 100))
    doc.line(50, 56, 50, 96, P["leaf_dark"], 3)
    head = {"saint": P["pink"], "christmas": "#ffffff", None: "#fff8c4", "advert": "#ffd0d0"}[season]
    for k in range(14):
        a = math.radians(k * 360 / 14)
        x, y = 50 + math.cos(a) * 26, 44 + math.sin(a) * 26
        doc.line(50, 44, x, y, outlined(head), 1.4)
        doc.circle(x, y, 5, head, outlined(head), 1.4)
    doc.circle(50, 44, 8, darker(head, 0.2) if season != "christmas" else P["ruby"], outlined(head), LINE * 0.7)
    if season == "saint":
        heart(doc, 50, 44, 7, P["red"])
    if season == "advert":
        doc.polygon([(46, 38), (56, 44), (46, 50)], P["white"])
    return doc


def shovel(title):
    """The island's shovel, blade down to the lower left, where it digs."""
    doc = Svg(120, 120, title, view=(100, 100))
    doc.ellipse(30, 90, 22, 5, P["shadow"], opacity=0.2)
    doc.polygon([(52, 50), (84, 12), (90, 18), (58, 56)], P["wood"], outlined(P["wood"]), LINE * 0.8)
    doc.line(70, 30, 78, 22, lighter(P["wood"], 0.35), 2.0)
    doc.rect(80, 4, 16, 8, P["wood_light"], outlined(P["wood"]), LINE * 0.7, r=4, transform="rotate(-45 88 8)")
    doc.polygon([(46, 44), (64, 62), (40, 86), (18, 90), (22, 68)], P["silver"], outlined(P["iron"]), LINE)
    doc.polygon([(30, 66), (44, 56), (48, 60), (34, 74)], P["white"], opacity=0.55)
    doc.polygon([(48, 46), (62, 60), (58, 64), (44, 50)], P["iron"], outlined(P["iron"]), LINE * 0.6)
    return doc


def portal(title, colour, glyph):
    doc = Svg(150, 150, title, view=(100, 100))
    doc.ellipse(50, 86, 38, 8, P["shadow"], opacity=0.22)
    doc.circle(50, 50, 40, colour, outlined(colour), LINE * 1.4)
    doc.circle(50, 50, 30, lighter(colour, 0.5), outlined(colour), LINE)
    doc.circle(50, 50, 18, P["white"], opacity=0.7)
    if glyph == "activity":
        starshape(doc, 50, 50, 14, P["yellow"], line=LINE * 0.6)
    else:
        doc.polygon([(50, 34), (60, 54), (50, 66), (40, 54)], "#ffffff", outlined(colour), LINE * 0.6)
    for k in range(6):
        a = math.radians(k * 60 + 15)
        sparkle(doc, 50 + math.cos(a) * 44, 50 + math.sin(a) * 44, 4)
    return doc


def activity_head(title, draw):
    doc = Svg(160, 160, title, view=(100, 100))
    doc.circle(50, 50, 46, "#fff3da", outlined("#b07c3a"), LINE)
    doc.open("translate(0 4)")
    draw(doc)
    doc.close()
    return doc


def interface_drawings():
    from activity import bird, dragon, lion, raccoon
    out = icons()
    for name, colour in (("UI_Button_1", "#65cc51"), ("UI_Button_2", "#f9bb3e"), ("UI_Button_3", "#5bace5"),
                         ("UI_Button_4", "#e56767"), ("Btn_Green", "#65cc51")):
        out[name] = button(name, colour)
    google = button("Google", "#ffffff")
    for k, c in enumerate(("#4285f4", "#ea4335", "#fbbc05", "#34a853")):
        google.circle(70 + k * 52, 52, 16, c, outlined(c), 4)
    out["btn_google"] = google
    out["Bar_Fill"] = bar("Bar fill", "#73d841")
    out["Bar_Bg"] = bar("Bar", "#726456")
    out["Panel_Bg"] = frame("Panel", "#f9e9cc", "#b08a55", 800, 600, 40)
    out["UI_Inner_frame_1"] = frame("Inner frame", "#fff6e2", "#d2b07a", 400, 300, 24)
    out["UI_Inner_frame_2"] = frame("Inner frame 2", "#f3e4c6", "#b99660", 400, 300, 24)
    out["UI_FrameGrowth_1"] = bar("Growth row", "#fbe7c3", 300, 60, round_=False)
    out["UI_FrameGrowth_2"] = bar("Growth row reached", "#d8f0a8", 300, 60, round_=False)
    out["UI_Zones_Level_2"] = bar("Zone level", "#8fd04f", 100, 100, round_=False)
    out["UI_Zones_FrameLine"] = bar("Zone line", "#c89a55", 300, 12, round_=False)
    for n, (fill, edge) in enumerate((("#fff3da", "#b07c3a"), ("#fbe7c3", "#9c7a48"), ("#c9c2b6", "#5c564d")), 1):
        out["UI_picframe_%d" % n] = frame("Picture frame %d" % n, fill, edge, 200, 200, 36)
    q = out["UI_picframe_3"]
    q.path("M80,80 Q80,56 100,56 Q120,56 120,78 Q120,92 102,98 L102,112", "none", "#5c564d", 12)
    q.circle(102, 136, 7, "#5c564d")
    out["UI_banner"] = banner("Banner", "#e56e5b", P["gold"])
    out["UI_banner_saint"] = banner("Banner (Valentine)", "#f08fb0", P["white"], season="saint")
    out["UI_banner_christmas"] = banner("Banner (Christmas)", "#4fae5c", P["ruby"], season="christmas")
    out["UI_Bottom"] = bottom("Bottom bar", "#f2d3a9")
    out["UI_Bottom_saint"] = bottom("Bottom bar (Valentine)", "#f8c6d6", "saint")
    out["UI_Bottom_christmas"] = bottom("Bottom bar (Christmas)", "#cfe8c4", "christmas")
    close = icon("Close")
    close.circle(50, 50, 44, "#e5685b", outlined("#e5685b"), LINE * 1.2)
    close.line(34, 34, 66, 66, P["white"], 9)
    close.line(66, 34, 34, 66, P["white"], 9)
    out["UI_Close_Btn"] = close
    wait = icon("Order waiting", 64)
    wait.circle(50, 50, 44, "#d7d2f5", outlined("#d7d2f5"), LINE * 1.2)
    for x in (30, 50, 70):
        wait.circle(x, 52, 6, "#4b3f8f")
    out["UI_Order_Wait"] = wait
    # pictures of rewards named outright
    out["UI_pic_Gold_5"] = gold(5)
    out["UI_pic_Gold_7"] = gold(7)
    out["UI_pic_Diamonds_5"] = diamond(5)
    out["UI_pic_Diamonds_7"] = diamond(7)
    out["UI_pic_Treasure_2"] = chest(2)
    out["UI_pic_Treasure_3"] = chest(3)
    for doc in (out["UI_pic_Gold_5"], out["UI_pic_Gold_7"], out["UI_pic_Diamonds_5"], out["UI_pic_Diamonds_7"],
                out["UI_pic_Treasure_2"], out["UI_pic_Treasure_3"]):
        doc.width = doc.height = 160
    pic_witch = Svg(160, 160, "Witch", view=(100, 100))
    witch_face(pic_witch, 50, 62, 1.3)
    out["UI_pic_witch"] = pic_witch
    out["FlyingDragon5_Head"] = activity_head("Flying dragon", lambda d: dragon(d, 0.9, "#3fae8f", wings=1.0))
    out["KionKing_Head"] = activity_head("Mighty lion", lambda d: lion(d, 0.95, 1.0))
    out["3Bird_Head"] = activity_head("Bird trio", lambda d: [bird(d, x, 80, 0.8, c) for x, c in (
        (26, "#f07a7a"), (50, "#5aa9e6"), (74, P["yellow"]))])
    out["D4_Raccoon_Head"] = activity_head("Raccoon", lambda d: raccoon(d, 0.95))
    logo = Svg(600, 220, "Mossvale", view=(600, 220))
    logo.rect(10, 20, 580, 180, "#66cc88", outlined("#66cc88"), 8, r=60)
    logo.rect(30, 32, 540, 50, lighter("#66cc88", 0.3), r=25)
    for k, x in enumerate(range(90, 540, 70)):
        cluster(logo, [(x, 120, 26 + (k % 2) * 6)], [P["leaf"], P["jungle"], P["lime"]][k % 3])
    sparkle(logo, 540, 50, 16)
    out["Logo"] = logo
    out["Portal_Activity"] = portal("Activity portal", "#ffb347", "activity")
    out["Portal_Explore"] = portal("Explore portal", "#6fd3c4", "explore")
    locked = Svg(80, 90, "Locked portal", view=(80, 90))
    locked.path("M26,40 L26,28 A14 14 0 0 1 54,28 L54,40", "none", outlined("#a7a7b0"), 9)
    locked.path("M26,40 L26,28 A14 14 0 0 1 54,28 L54,40", "none", "#c9ced6", 5)
    locked.rect(14, 38, 52, 42, "#a7a7b0", outlined("#a7a7b0"), LINE, r=6)
    locked.circle(40, 56, 5, outlined("#a7a7b0"))
    locked.rect(38, 56, 4, 12, outlined("#a7a7b0"))
    out["Portal_Locked"] = locked
    opened = Svg(70, 70, "Open portal", view=(100, 100))
    starshape(opened, 50, 52, 44, "#fff08a", line=LINE * 1.2)
    out["Portal_Open"] = opened
    out["Dandelion"] = dandelion("Dandelion")
    out["Dandelion_Saint"] = dandelion("Dandelion (Valentine)", "saint")
    out["Dandelion_Christmas"] = dandelion("Dandelion (Christmas)", "christmas")
    out["Dandelion_Advert"] = dandelion("Dandelion (advert)", "advert")
    out["Shovel"] = shovel("Shovel")
    arrow = Svg(80, 100, "Arrow", view=(80, 100))
    arrow.polygon([(26, 6), (54, 6), (54, 52), (74, 52), (40, 94), (6, 52), (26, 52)], "#f2543c",
                  outlined("#f2543c"), LINE * 1.2)
    arrow.polygon([(30, 10), (40, 10), (40, 56), (30, 56)], lighter("#f2543c", 0.35))
    out["Arrow"] = arrow
    big_star = icon("Star", 100)
    starshape(big_star, 50, 54, 46, "#ffd632", line=LINE * 1.2)
    big_star.ellipse(38, 40, 8, 5, P["white"], opacity=0.7)
    out["Icon_star_big"] = big_star
    spark = Svg(40, 40, "Sparkle", view=(40, 40))
    spark.polygon(star(20, 20, 19, 5, 4), "#fff3a5", outlined("#fff3a5"), 1.5)
    out["Sparkle"] = spark
    flake = Svg(22, 22, "Snowflake", view=(22, 22))
    for k in range(3):
        a = math.radians(k * 60)
        flake.line(11 - math.cos(a) * 9, 11 - math.sin(a) * 9, 11 + math.cos(a) * 9, 11 + math.sin(a) * 9,
                   "#ffffff", 2.4)
    flake.circle(11, 11, 2.5, "#ffffff")
    out["Snow_Flake"] = flake
    crumbs = Svg(24, 24, "Crumbs", view=(24, 24))
    for x, y, r in ((8, 14, 4), (15, 9, 3.5), (16, 17, 3)):
        crumbs.circle(x, y, r, "#f3c766", outlined("#f3c766"), 1)
    out["Eat_Crumbs"] = crumbs
    return out


def drawings():
    return interface_drawings()


# ---- world panels ------------------------------------------------------------

def panel_drawings():
    out = {}
    count = Svg(150, 50, "Countdown", view=(150, 50))
    count.rect(3, 3, 144, 44, "#2f4858", outlined("#2f4858"), 3, r=22)
    count.rect(10, 7, 130, 10, lighter("#2f4858", 0.2), r=5)
    out["Wui_Count_Bg"] = count
    bubble = Svg(144, 144, "Bubble", view=(100, 100))
    bubble.path("M50,96 L40,82 A38 38 0 1 1 60,82 Z", "#fffaf0", outlined("#fffaf0"), LINE)
    bubble.ellipse(34, 28, 9, 6, P["white"])
    out["Wui_Bubble"] = bubble
    out["Wui_Card_Bg"] = frame("Card", "#fbeed3", "#8a6d43", 240, 160, 24)
    marker = Svg(120, 140, "Marker", view=(120, 140))
    marker.path("M60,136 L30,96 A46 46 0 1 1 90,96 Z", "#fff4d6", outlined("#b5813a"), 5)
    marker.circle(60, 56, 36, "#fbe7c3", outlined("#b5813a"), 3)
    out["Wui_Marker"] = marker
    out["Wui_Hp_Fill"] = bar("Hit points", "#e2506a", 212, 26)
    badge = Svg(56, 56, "Level badge", view=(100, 100))
    badge.polygon(regular(50, 50, 46, 6, -90), "#9459b2", outlined("#9459b2"), LINE * 1.4)
    badge.polygon(regular(50, 50, 34, 6, -90), lighter("#9459b2", 0.2))
    out["Wui_Level_Badge"] = badge
    out["Wui_Speech"] = frame("Speech", "#f6f0ff", "#6d4f8a", 320, 110, 30)
    tail = Svg(40, 34, "Speech tail", view=(40, 34))
    tail.polygon([(4, 2), (36, 2), (20, 32)], "#f6f0ff", outlined("#f6f0ff"), 3)
    tail.rect(2, 0, 36, 4, "#f6f0ff")
    out["Wui_Speech_Tail"] = tail
    clock = Svg(40, 40, "Clock", view=(40, 40))
    clock.circle(20, 20, 17, "#fff4d6", "#7a5212", 3)
    clock.line(20, 20, 20, 9, "#7a5212", 3)
    clock.line(20, 20, 28, 22, "#7a5212", 3)
    out["Wui_Time"] = clock
    out["Wui_Bar_Bg"] = bar("Bar", "#5b4a34", 184, 36)
    out["Wui_Bar_Left"] = bar("Bar left", "#8fd04f", 180, 32)
    out["Wui_Bar_Right"] = bar("Bar right", "#8fd04f", 180, 32)
    centre = Svg(14, 32, "Bar middle", view=(14, 32))
    centre.rect(0, 2, 14, 28, "#8fd04f")
    centre.rect(0, 6, 14, 8, lighter("#8fd04f", 0.3))
    out["Wui_Bar_Center"] = centre
    out["Wui_Tip_Bg"] = frame("Hint", "#fff4d6", "#b5813a", 120, 60, 20)
    hammer = Svg(44, 44, "Hammer", view=(100, 100))
    hammer.line(30, 84, 64, 40, P["wood"], 12)
    hammer.rect(42, 14, 44, 26, P["iron"], outlined(P["iron"]), LINE * 1.4, r=4, transform="rotate(40 64 27)")
    out["Wui_Tip_Hammer"] = hammer
    return out


# ---- effects -------------------------------------------------------------------

def effect_drawings():
    out = {}
    ring = Svg(190, 110, "Landing ring", view=(190, 110))
    ring.ellipse(95, 55, 86, 46, "none", "#fff6c8", 10)
    ring.ellipse(95, 55, 86, 46, "none", "#e0b84a", 3)
    out["Effect_Ring"] = ring
    burst = Svg(70, 70, "Merge burst", view=(100, 100))
    burst.polygon(star(50, 50, 48, 20, 8), "#ffe27a", outlined("#ff9f1c"), LINE)
    burst.circle(50, 50, 14, P["white"])
    out["Effect_Burst"] = burst
    swirl = Svg(36, 36, "Swirl", view=(100, 100))
    swirl.stroke("M50,50 m-6,0 a6 6 0 1 1 12 0 a14 14 0 1 1 -28 0 a24 24 0 1 1 48 0 a34 34 0 1 1 -68 0",
                 "#bfe9ff", 10)
    out["Effect_Swirl"] = swirl
    up = Svg(44, 44, "Level up", view=(100, 100))
    up.polygon([(50, 6), (90, 50), (66, 50), (66, 94), (34, 94), (34, 50), (10, 50)], "#c8f7a0",
               outlined("#4e9a2a"), LINE * 1.4)
    out["Effect_Up"] = up
    glow = Svg(34, 34, "Glow", view=(100, 100))
    for r, o in ((48, 0.25), (36, 0.4), (24, 0.6), (12, 1.0)):
        glow.circle(50, 50, r, P["white"], opacity=o)
    out["Effect_Glow"] = glow
    magic = Svg(36, 36, "Magic", view=(100, 100))
    magic.polygon(star(50, 50, 46, 18, 5), "#e3b6ff", outlined("#8a3fc2"), LINE)
    out["Effect_Magic"] = magic
    mine = Svg(48, 48, "Sparkle", view=(100, 100))
    mine.polygon(star(50, 50, 48, 10, 4), "#fff8d6", outlined("#c9a227"), LINE)
    mine.polygon(star(50, 50, 26, 6, 4, -45), "#ffffff")
    out["Effect_Mine"] = mine
    magic_glow = Svg(30, 30, "Magic glow", view=(100, 100))
    magic_glow.polygon(star(50, 50, 46, 18, 5), "#c9a6ff", outlined("#5b2ca0"), LINE)
    out["Magic_Glow"] = magic_glow
    return out
