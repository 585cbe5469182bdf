"""The main island's layout: land, the 35 areas in opening order, the two
special lands, the starting pieces and the witch's standing points."""

import math
import random

from islands import (ANIMAL_AREAS, ANIMAL_NUM, BUILD_MAX, KEY_MAX,
                     areas_of_island, island_of_area)

ROWS, COLS = 71, 30
ODD_FOUR = [(-1, 1), (1, 1), (1, 0), (-1, 0)]
EVEN_FOUR = [(-1, 0), (1, 0), (1, -1), (-1, -1)]
ODD_BOX = [(0, 0), (1, 1), (-1, 1), (0, 1)]
EVEN_BOX = [(0, 0), (1, 0), (-1, 0), (0, 1)]

# The tutorial's fixed cells (row, col).
KEY_POS = [(15, 5), (16, 7), (15, 6)]
PADDY = [(17, 4), (19, 5), (20, 6), (18, 7), (17, 7), (17, 6), (16, 7), (14, 6)]
RES_POS = (13, 5)
TUTORIAL_CELLS = set(KEY_POS) | set(PADDY) | {RES_POS}

# The side-mode portals stand here; the cells under them stay empty.
PORTALS = [(-8.49, -5.07), (12.1, -9.8)]

SPECIAL_90 = ((33.6, -15.6), (4.3, 3.0))
SPECIAL_91 = ((-14.6, 16.6), (3.8, 2.6))


def pos(r, c):
    return (-18.05 + 1.9 * c + (0.95 if r % 2 else 0.0), -18.7 + 0.55 * r)


def inside(r, c):
    return 0 <= r < ROWS and 0 <= c < COLS


def neighbours(r, c):
    table = ODD_FOUR if r % 2 else EVEN_FOUR
    return [(r + dr, c + dc) for dr, dc in table if inside(r + dr, c + dc)]


def four_tiles(r, c):
    table = ODD_BOX if r % 2 else EVEN_BOX
    return [(r + dr, c + dc) for dr, dc in table if inside(r + dr, c + dc)]


def in_ellipse(p, centre, radii, power=2.0):
    dx = abs(p[0] - centre[0]) / radii[0]
    dy = abs(p[1] - centre[1]) / radii[1]
    return dx ** power + dy ** power < 1.0


def main_land(r, c):
    x, y = pos(r, c)
    cx, cy, rx, ry = 10.0, 0.9, 26.6, 17.7
    angle = math.atan2(y - cy, x - cx)
    wobble = 1.0 + 0.05 * math.sin(3 * angle + 0.4) + 0.035 * math.cos(5 * angle + 1.3)
    dx = abs(x - cx) / (rx * wobble)
    dy = abs(y - cy) / (ry * wobble)
    return dx ** 2.6 + dy ** 2.6 < 1.0


class Layout:
    def __init__(self, seed=20261227):
        self.rng = random.Random(seed)
        self.tile = [[0] * COLS for _ in range(ROWS)]
        self.box = [[0] * COLS for _ in range(ROWS)]
        self.cut = [[0] * COLS for _ in range(ROWS)]
        self.witchs = []
        self._paint_land()
        self._paint_areas()
        self._place_witch_points()

    # ---- land and areas -------------------------------------------------
    def cells(self, area):
        return [(r, c) for r in range(ROWS) for c in range(COLS) if self.tile[r][c] == area]

    def _paint_land(self):
        special = {}
        for r in range(ROWS):
            for c in range(COLS):
                p = pos(r, c)
                if in_ellipse(p, *SPECIAL_90):
                    special[(r, c)] = 90
                elif in_ellipse(p, *SPECIAL_91):
                    special[(r, c)] = 91
        for r in range(ROWS):
            for c in range(COLS):
                if (r, c) in special:
                    self.tile[r][c] = special[(r, c)]
                elif main_land(r, c):
                    # Keep one ring of water between the island and the special lands.
                    near = any(n in special for n in neighbours(r, c))
                    self.tile[r][c] = 0 if near else -1  # -1: main land, area to come

    def _paint_areas(self):
        centre, radii = (-6.6, -9.6), (5.9, 3.7)
        land = [(r, c) for r in range(ROWS) for c in range(COLS) if self.tile[r][c] == -1]
        for r, c in land:
            if in_ellipse(pos(r, c), centre, radii):
                self.tile[r][c] = 1
        for cell in TUTORIAL_CELLS:
            assert self.tile[cell[0]][cell[1]] == 1, cell
        rest = [cell for cell in land if self.tile[cell[0]][cell[1]] == -1]
        clusters = self._kmeans(rest, 34)
        self._make_connected(clusters)
        order = self._opening_order(clusters)
        for area, cluster in enumerate(order, start=2):
            for r, c in cluster:
                self.tile[r][c] = area
        for r, c in land:
            if self.tile[r][c] == -1:
                self.tile[r][c] = 0

    def _kmeans(self, cells, k):
        points = [pos(r, c) for r, c in cells]
        # Farthest-point start from the tutorial area, then Lloyd steps.
        seeds = [min(points, key=lambda p: (p[0] + 6.6) ** 2 + (p[1] + 9.6) ** 2)]
        while len(seeds) < k:
            seeds.append(max(points, key=lambda p: min((p[0] - s[0]) ** 2 + (p[1] - s[1]) ** 2 for s in seeds)))
        assign = [0] * len(cells)
        for _ in range(40):
            for n, p in enumerate(points):
                assign[n] = min(range(k), key=lambda j: (p[0] - seeds[j][0]) ** 2 + (p[1] - seeds[j][1]) ** 2)
            for j in range(k):
                members = [points[n] for n in range(len(points)) if assign[n] == j]
                if members:
                    seeds[j] = (sum(p[0] for p in members) / len(members), sum(p[1] for p in members) / len(members))
        clusters = {j: set() for j in range(k)}
        for n, cell in enumerate(cells):
            clusters[assign[n]].add(cell)
        return clusters

    def _make_connected(self, clusters):
        owner = {cell: j for j, cs in clusters.items() for cell in cs}
        changed = True
        while changed:
            changed = False
            for j in list(clusters):
                parts = components(clusters[j])
                if len(parts) <= 1:
                    continue
                parts.sort(key=len, reverse=True)
                for part in parts[1:]:
                    votes = {}
                    for cell in part:
                        for n in neighbours(*cell):
                            o = owner.get(n)
                            if o is not None and o != j:
                                votes[o] = votes.get(o, 0) + 1
                    if not votes:
                        # A stray bit walled off by the tutorial area becomes a pond.
                        for cell in part:
                            clusters[j].discard(cell)
                            owner.pop(cell, None)
                        changed = True
                        continue
                    target = max(sorted(votes), key=lambda o: votes[o])
                    for cell in part:
                        clusters[j].discard(cell)
                        clusters[target].add(cell)
                        owner[cell] = target
                    changed = True

    def _opening_order(self, clusters):
        def centroid(cs):
            ps = [pos(*cell) for cell in cs]
            return (sum(p[0] for p in ps) / len(ps), sum(p[1] for p in ps) / len(ps))

        opened = set(self.cells(1))
        last = centroid(opened)
        left = {j: cs for j, cs in clusters.items() if cs}
        order = []
        while left:
            touching = [j for j, cs in left.items()
                        if any(n in opened for cell in cs for n in neighbours(*cell))]
            assert touching, "an area cannot be reached"
            j = min(touching, key=lambda j: dist(centroid(left[j]), last))
            order.append(left[j])
            opened |= left[j]
            last = centroid(left[j])
            del left[j]
        assert len(order) == 34, len(order)
        return order

    # ---- witch ---------------------------------------------------------
    def _place_witch_points(self):
        def centroid_point(cells):
            ps = [pos(*cell) for cell in cells]
            return [round(sum(p[0] for p in ps) / len(ps), 2), round(sum(p[1] for p in ps) / len(ps), 2), -1.1]

        self.witchs.append(centroid_point(self.cells(2)))  # she waits far out until the tutorial calls her
        for stage in range(1, 35):
            pairs = []
            for r, c in self.cells(stage + 1):
                for n in neighbours(r, c):
                    if 1 <= self.tile[n[0]][n[1]] <= stage:
                        a, b = pos(r, c), pos(*n)
                        pairs.append(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))
            mid = (sum(p[0] for p in pairs) / len(pairs), sum(p[1] for p in pairs) / len(pairs))
            best = min(pairs, key=lambda p: dist(p, mid))
            self.witchs.append([round(best[0], 2), round(best[1], 2), -1.1])
        self.witchs.append(centroid_point(self.cells(35)))  # every area open: she rests at the far end

    # ---- pieces --------------------------------------------------------
    def put(self, cell, box_id, cut=0):
        r, c = cell
        assert self.tile[r][c] > 0 and self.box[r][c] == 0, (cell, box_id)
        self.box[r][c] = box_id
        self.cut[r][c] = cut

    def occupied(self):
        taken = set()
        for r in range(ROWS):
            for c in range(COLS):
                if self.box[r][c]:
                    if self.box[r][c] % 1000 == 701 or 90101 <= self.box[r][c] <= 90199:
                        taken.update(four_tiles(r, c))
                    else:
                        taken.add((r, c))
        return taken

    def portal_cells(self):
        cells = set()
        for p in PORTALS:
            best = min(((r, c) for r in range(ROWS) for c in range(COLS)), key=lambda rc: dist(pos(*rc), p))
            cells.add(best)
            cells.update(neighbours(*best))
        return cells


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def components(cells):
    cells = set(cells)
    parts = []
    while cells:
        start = cells.pop()
        part, queue = {start}, [start]
        while queue:
            cur = queue.pop()
            for n in neighbours(*cur):
                if n in cells:
                    cells.discard(n)
                    part.add(n)
                    queue.append(n)
        parts.append(part)
    return parts
