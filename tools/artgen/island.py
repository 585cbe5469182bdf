"""The island under the pieces: a grass tile per area (35 shades, neighbours
far apart, each island its own hue, every other row a touch darker), sand for
the special lands, the shore, the shallows and ripples of the sea, and the
witch's clouds."""

import json
import math
import os

from shapes import cluster, sparkle
from style import DETAIL, FINE, LINE, P, darker, lighter, outlined
from svg import Svg, hsl, pts, rgb

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LAYOUT = os.path.join(ROOT, "data", "GameMain", "Level", "Tile.asset.json")
ROWS, COLS = 71, 30
AREAS = 35
ANIMAL_AREAS = [1, 4, 7, 10, 13, 17, 20, 24, 27, 30, 33]
# Each island's grass hue (degrees): meadow, rainforest, coral, oak, savanna,
# bamboo, ice, pine, volcano, garden, rainbow.
ISLAND_HUE = [96, 128, 84, 110, 72, 118, 150, 138, 78, 104, 124]
LIGHTNESS = [0.50, 0.56, 0.62, 0.47, 0.59, 0.53]
SATURATION = [0.46, 0.40, 0.50]


def island_of(area):
    island = 1
    for i, first in enumerate(ANIMAL_AREAS):
        if area >= first:
            island = i + 1
    return island


def neighbours():
    """Pairs of areas whose tiles touch, from the shipped layout."""
    with open(LAYOUT, encoding="utf-8") as f:
        cells = json.load(f)["Levels"]

    def kind(r, c):
        return cells[c + r * COLS]["TileType"] if 0 <= r < ROWS and 0 <= c < COLS else 0

    pairs = {a: set() for a in range(1, AREAS + 1)}
    for r in range(ROWS):
        steps = ((-1, 1), (1, 1), (1, 0), (-1, 0)) if r % 2 else ((-1, 0), (1, 0), (1, -1), (-1, -1))
        for c in range(COLS):
            a = kind(r, c)
            if not 1 <= a <= AREAS:
                continue
            for dr, dc in steps + ((2, 0), (0, 1)):
                b = kind(r + dr, c + dc)
                if 1 <= b <= AREAS and b != a:
                    pairs[a].add(b)
                    pairs[b].add(a)
    return pairs


def distance(a, b):
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return math.sqrt(((ra - rb) * 0.9) ** 2 + ((ga - gb) * 1.2) ** 2 + ((ba - bb) * 0.8) ** 2)


def area_shades():
    """Area -> its grass colour: every area its own, each as unlike its
    neighbours as the island's hue allows."""
    touching = neighbours()
    chosen = {}
    used = set()
    for area in range(1, AREAS + 1):
        hue = ISLAND_HUE[island_of(area) - 1]
        best, best_score = None, -1.0
        for k, light in enumerate(LIGHTNESS):
            for j, sat in enumerate(SATURATION):
                for dh in (-6, 0, 6):
                    colour = hsl(hue + dh, sat, light)
                    if colour in used:
                        continue
                    near = [distance(colour, chosen[b]) for b in touching[area] if b in chosen]
                    score = min(near) if near else 1.0
                    score -= 0.002 * (abs(dh) + k + j)  # prefer plain choices when equal
                    if score > best_score:
                        best, best_score = colour, score
        chosen[area] = best
        used.add(best)
    return chosen


def diamond(w=190, h=110, inset=0.0):
    return [(inset, h / 2), (w / 2, inset * h / w), (w - inset, h / 2), (w / 2, h - inset * h / w)]


def ground_tile(colour, seed, sand=False):
    doc = Svg(190, 110, "Ground", view=(190, 110))
    doc.polygon(diamond(), colour)
    doc.polygon(diamond(inset=5), lighter(colour, 0.05))
    edge = darker(colour, 0.08)
    doc.polygon(diamond(), "none", edge, 2)
    mark = darker(colour, 0.14) if not sand else darker(colour, 0.1)
    for k in range(4):
        t = (seed * 37 + k * 53) % 100 / 100.0
        u = (seed * 61 + k * 29) % 100 / 100.0
        x = 55 + t * 80
        y = 30 + u * 50 - abs(x - 95) * 0.25
        if sand:
            doc.ellipse(x, y, 3, 1.5, mark)
        else:
            doc.stroke("M%s L%s L%s" % (pts([(x - 4, y + 2)]), pts([(x, y - 4)]), pts([(x + 4, y + 2)])), mark, 2)
    doc.ellipse(70, 40, 10, 3, lighter(colour, 0.15), opacity=0.6)
    return doc


def plain_tile(colour, title):
    doc = Svg(190, 110, title, view=(190, 110))
    doc.polygon(diamond(), colour, outlined(colour), 3)
    doc.polygon(diamond(inset=10), lighter(colour, 0.08))
    return doc


def shore():
    doc = Svg(190, 110, "Shore", view=(190, 110))
    doc.polygon(diamond(), "#f1e2b4")
    doc.polygon(diamond(inset=14), "#f6eccb")
    return doc


def shallow():
    doc = Svg(190, 110, "Shallow water", view=(190, 110))
    doc.polygon(diamond(), "#6cc3df", opacity=0.9)
    doc.polygon(diamond(inset=22), "#86d0e8", opacity=0.8)
    return doc


def ripple():
    doc = Svg(70, 16, "Ripple", view=(70, 16))
    doc.stroke("M4,10 Q13,2 22,10 Q31,18 40,10 Q49,2 58,10 L66,10", "#a6dcef", 3)
    return doc


def cloud_shape(doc, w, h, seed, colour="#f7fafd", shade="#dbe4ee"):
    cx, cy = w / 2, h * 0.55
    puffs = [(cx - w * 0.28, cy + h * 0.05, h * 0.26), (cx - w * 0.1, cy - h * 0.12, h * 0.32),
             (cx + w * 0.14, cy - h * 0.08, h * 0.3), (cx + w * 0.32, cy + h * 0.06, h * 0.22),
             (cx, cy + h * 0.12, h * 0.28)]
    puffs = [(x + math.sin(seed + i) * w * 0.02, y, r) for i, (x, y, r) in enumerate(puffs)]
    edge = "#c9d6e4"
    for x, y, r in puffs:
        doc.circle(x, y + h * 0.06, r, shade)
    for x, y, r in puffs:
        doc.circle(x, y, r + 1.5, edge)
    for x, y, r in puffs:
        doc.circle(x, y, r, colour)
    doc.circle(puffs[1][0] - puffs[1][2] * 0.3, puffs[1][1] - puffs[1][2] * 0.35, puffs[1][2] * 0.35, "#ffffff")


def cloud(w, h, seed, title="Cloud"):
    doc = Svg(w, h, title, view=(w, h))
    cloud_shape(doc, w, h, seed)
    return doc


def drawings():
    out = {}
    for area, colour in area_shades().items():
        out["Ground_Grass_%d_Light" % area] = ground_tile(colour, area)
        out["Ground_Grass_%d_Dark" % area] = ground_tile(darker(colour, 0.06), area + 40)
    out["Ground_Sand_Light"] = ground_tile("#f3dca2", 3, sand=True)
    out["Ground_Sand_Dark"] = ground_tile("#e9cf92", 7, sand=True)
    out["Ground_Shore"] = shore()
    out["Water_Shallow"] = shallow()
    out["Water_Ripple"] = ripple()
    for name, colour in (("Tile", "#92c66d"), ("Tile_Land", "#92c66d"), ("Tile_Grass", "#75bc5e"),
                         ("Tile_Sand", "#ead198"), ("Tile_Water", "#77b8d8"), ("Tile_Lock", "#b7becc")):
        out[name] = plain_tile(colour, name)
    move = Svg(190, 110, "Drag highlight", view=(190, 110))
    move.polygon(diamond(inset=4), "#ffffff", "#ffffff", 6, fill_opacity=0.55)
    out["Move_bg"] = move
    out["Cloud"] = cloud(200, 120, 1)
    for n, (w, h) in enumerate(((235, 145), (225, 140), (245, 150)), start=1):
        out["Cloud_%d" % n] = cloud(w, h, n * 2.3, "Cloud %d" % n)
    burst = Svg(120, 75, "Cloud burst", view=(120, 75))
    cloud_shape(burst, 120, 75, 5, "#ffffff", "#e4edf6")
    for x, y in ((14, 14), (104, 18), (100, 64), (18, 62)):
        sparkle(burst, x, y, 7, "#fff6c8")
    out["Cloud_Burst"] = burst
    return out
