"""The explore maps: a staggered grid whose cells exist where row + column
is even, cut into bands of areas from the bottom up, with water at the
shores and one channel crossed by a bridge. Each area is filled with
weeds, stones and trees, resources, deposits, energy sources and curses;
the cat waits in a clearing of area 1 and the cursed house stands in the
last area. Every map is checked here by playing the map model's reveal
rules to the end, and a layout whose obstacles cannot all be reached is
drawn again with the next seed."""

import math
import random

from explore import (BRIDGE_IDS, LEVELS, O_BRIDGE, O_ENERGY, O_HOUSE, O_LEVEL, O_NORMAL, O_PERM, O_RES,
                     O_SMALL, O_THORN, all_obstacles)

FOUR_DIR = [(-1, -1), (-1, 1), (1, -1), (1, 1)]
FOUR_AREA = [(0, 0), (1, 1), (-1, 1), (0, 2)]
KIND = {o.id: o.kind for o in all_obstacles()}
REMOVABLE = {O_NORMAL, O_RES, O_ENERGY, O_LEVEL, O_THORN}
WALLS = {O_PERM, O_SMALL, O_HOUSE}
HALF_TW, HALF_TH = 0.95, 0.55
ENERGY_IDS = [7001, 7002, 7003, 7004]


class MapLayout:
    def __init__(self, level, seed):
        self.level = level
        self.rows, self.cols = level.rows, level.cols
        self.rng = random.Random(seed)
        self.area = {}   # (r, c) -> area, 0 water
        self.obs = {}    # (r, c) -> [obstacle id]
        self.cat = None
        self.magic = None
        self.image = {}

    # ---- geometry ----------------------------------------------------
    def cells(self):
        return [(r, c) for r in range(self.rows) for c in range(r % 2, self.cols, 2)]

    def inside(self, r, c):
        return 0 <= r < self.rows and 0 <= c < self.cols

    def neighbours(self, r, c):
        return [(r + dr, c + dc) for dr, dc in FOUR_DIR if self.inside(r + dr, c + dc)]

    def pos(self, r, c):
        """World position relative to the map centre."""
        width = (self.cols // 2) * 1.9
        height = (self.rows // 2) * 1.1
        return (-width / 2 + c * HALF_TW, -height / 2 + r * HALF_TH)

    def area_cells(self, area):
        return [cell for cell in self.cells() if self.area[cell] == area]

    # ---- drawing -------------------------------------------------------
    def draw(self):
        self.draw_areas()
        self.draw_channel()
        self.place_cat()
        self.place_walls()
        self.fill()

    def draw_areas(self):
        lv = self.level
        band = self.rows / lv.area_num
        phase = self.rng.uniform(0, math.pi)
        for r, c in self.cells():
            shore = 1.2 + 0.9 * math.sin(r * 0.37 + phase) + 0.6 * math.cos(r * 0.19)
            if c < shore or c > self.cols - 1 - shore or r < 1 or r > self.rows - 2:
                self.area[(r, c)] = 0
                continue
            wave = 1.6 * math.sin(c * 0.45 + phase * (1 + r // max(1, int(band))))
            self.area[(r, c)] = max(1, min(lv.area_num, int((r + wave) / band) + 1))
        for cell, area in self.area.items():
            self.image[cell] = lv.ground[(area + cell[0] // 3) % len(lv.ground)] if area else 0

    def draw_channel(self):
        """Water between areas 2 and 3, crossed by a bridge of two cells."""
        lower = [cell for cell in self.cells() if self.area[cell] == 3 and
                 any(self.area[n] == 2 for n in self.neighbours(*cell))]
        rows = sorted({r for r, _ in lower})
        if not rows:
            return
        channel = set()
        for r, c in lower:
            channel.add((r, c))
            for n in self.neighbours(r, c):
                if self.area[n] == 3 and n[0] > r:
                    channel.add(n)
        middle = sorted(channel, key=lambda cell: (abs(cell[1] - self.cols / 2), cell))
        start = next(cell for cell in middle if cell in set(lower))
        bridge = [start, (start[0] + 1, start[1] + 1)]
        for cell in channel:
            if cell not in bridge:
                self.area[cell] = 0
                self.image[cell] = 0
        for cell in bridge:
            if self.inside(*cell):
                self.area[cell] = 3
                self.obs[cell] = [self.level.bridge]
        self.bridge_cells = [cell for cell in bridge if self.inside(*cell)]

    def place_cat(self):
        ones = self.area_cells(1)
        middle = sorted(ones, key=lambda cell: (abs(cell[1] - self.cols / 2) + abs(cell[0] - 3) * 1.5, cell))
        self.cat = middle[0]
        # The clearing the cat stands in: its cell and its neighbours.
        self.clear = {self.cat} | {n for n in self.neighbours(*self.cat) if self.area[n] == 1}

    def free_cells(self, area, avoid=()):
        return [cell for cell in self.area_cells(area)
                if cell not in self.obs and cell not in self.clear and cell not in avoid]

    def place_walls(self):
        lv = self.level
        # Permanent resources: one in area 1 (the first, MagicPos), one further on.
        first = self.pick(self.free_cells(1), near=self.cat, far=3)
        self.obs[first] = [lv.perms[0]]
        self.magic = first
        later = self.pick(self.free_cells(max(2, lv.area_num // 2)))
        self.obs[later] = [lv.perms[1]]
        # The small cursed objects, spread over the middle areas.
        areas = list(range(2, lv.area_num))
        for k in range(lv.small_num):
            area = areas[k * len(areas) // lv.small_num]
            self.obs[self.pick(self.free_cells(area))] = [lv.small]
        # The cursed house: four free cells of the last area.
        last = lv.area_num
        spots = [cell for cell in self.free_cells(last)
                 if all(self.inside(cell[0] + dr, cell[1] + dc) and self.area.get((cell[0] + dr, cell[1] + dc)) == last
                        and (cell[0] + dr, cell[1] + dc) not in self.obs for dr, dc in FOUR_AREA)]
        spots.sort(key=lambda cell: (abs(cell[1] + 1 - self.cols / 2) + abs(cell[0] - self.rows * 0.85), cell))
        house = spots[0]
        self.obs[house] = [lv.house]
        self.house_cells = {(house[0] + dr, house[1] + dc) for dr, dc in FOUR_AREA}

    def pick(self, cells, near=None, far=0):
        if near:
            cells = [cell for cell in cells if abs(cell[0] - near[0]) + abs(cell[1] - near[1]) >= far]
            cells.sort(key=lambda cell: abs(cell[0] - near[0]) + abs(cell[1] - near[1]))
            return cells[self.rng.randrange(min(4, len(cells)))]
        return cells[self.rng.randrange(len(cells))]

    def fill(self):
        lv = self.level
        for area in range(1, lv.area_num + 1):
            step = (area - 1) / max(1, lv.area_num - 1)  # 0 at the start, 1 in the last area
            for cell in self.free_cells(area, avoid=self.house_cells):
                roll = self.rng.random()
                if roll < 0.09:
                    continue  # open ground, revealed by the floods
                if roll < 0.17:
                    choice = self.rng.choice(lv.res)
                elif roll < 0.23:
                    choice = lv.deposits[0] if self.rng.random() < 0.6 else lv.deposits[1]
                elif roll < 0.27:
                    choice = self.rng.choice(ENERGY_IDS)
                elif roll < 0.30 and area > 1:
                    choice = self.rng.choice(lv.thorns)
                else:
                    family = self.rng.choice([1, 2, 3])
                    top = 1 + (self.rng.random() < 0.3 + 0.6 * step) + (self.rng.random() < 0.5 * step)
                    choice = family * 1000 + top
                self.obs[cell] = [choice]

    # ---- the model's rules, played to the end -----------------------------
    def all_reachable(self):
        """Clears every reachable removable obstacle, opens the areas in turn,
        and answers whether every obstacle was reached."""
        tiles = {cell: {"area": self.area[cell], "open": False, "null": False, "obs": []} for cell in self.cells()}
        house = None

        def init_records(cell):
            ids = self.obs.get(cell, [])
            return [{"id": i, "time": -1} for i in ids] if ids else [{"id": 0, "time": 0}]

        def place(cell, record):
            nonlocal house
            tile = tiles[cell]
            if record["id"] == 0:
                tile["null"] = True
                return
            record["kind"] = KIND[record["id"]]
            if record["kind"] == O_HOUSE:
                house = record
                for dr, dc in FOUR_AREA:
                    if (cell[0] + dr, cell[1] + dc) in tiles:
                        tiles[(cell[0] + dr, cell[1] + dc)]["obs"].append(record)
            else:
                tile["obs"].append(record)
            record["cell"] = cell

        def blocked(tile):
            return tile["null"] or bool(tile["obs"])

        def has_null(tile):
            return tile["null"] and not tile["obs"]

        def is_bridge(tile):
            return len(tile["obs"]) == 1 and tile["obs"][0]["kind"] == O_BRIDGE

        def flood(start):
            seen = {start}
            queue = [start]
            for cur in queue:
                for n in self.neighbours(*cur):
                    if n in seen:
                        continue
                    seen.add(n)
                    tile = tiles[n]
                    if has_null(tile):
                        tile["null"] = False
                        queue.append(n)
                        continue
                    if is_bridge(tile):
                        queue.append(n)
                    for record in tile["obs"]:
                        if record["time"] == -1:
                            record["time"] = 0

        def can_fill(cell):
            tile = tiles[cell]
            return tile["area"] != 0 and tile["open"] and not blocked(tile) and cell != self.cat

        every = []
        for cell in self.area_cells(1):
            tiles[cell]["open"] = True
            for record in init_records(cell):
                place(cell, record)
                every.append(record)
        tiles[self.cat]["null"] = False
        flood(self.cat)
        area = 1
        while True:
            progress = True
            while progress:
                progress = False
                for cell, tile in tiles.items():
                    for record in list(tile["obs"]):
                        if record["time"] == 0 and record["kind"] in REMOVABLE and record["cell"] == cell:
                            tile["obs"].remove(record)
                            if not blocked(tile):
                                flood(cell)
                            progress = True
            if area == self.level.area_num:
                break
            area += 1
            remembered = []
            for cell in self.area_cells(area):
                border = any(tiles[n]["area"] < area and can_fill(n) for n in self.neighbours(*cell))
                tiles[cell]["open"] = True
                records = init_records(cell)
                if border and len(records) == 1 and (records[0]["id"] == 0 or records[0]["id"] > BRIDGE_IDS):
                    remembered.append(cell)
                for record in records:
                    if border:
                        record["time"] = 0
                    place(cell, record)
                    every.append(record)
            for cell in remembered:
                tile = tiles[cell]
                if has_null(tile):
                    tile["null"] = False
                    flood(cell)
                elif is_bridge(tile):
                    flood(cell)
        missed = [r for r in every if r["id"] != 0 and r["time"] == -1]
        return not missed and house is not None and house["time"] >= 0

    # ---- the asset -----------------------------------------------------------
    def witch_posts(self):
        """Entry a: where the monster guards area a + 1 (entry 0 is never used)."""
        posts = []
        for guarded in range(2, self.level.area_num + 1):
            edge = [cell for cell in self.area_cells(guarded)
                    if any(0 < self.area[n] < guarded for n in self.neighbours(*cell))]
            if not edge:
                edge = self.area_cells(guarded)
            mx = sum(self.pos(*cell)[0] for cell in edge) / len(edge)
            my = sum(self.pos(*cell)[1] for cell in edge) / len(edge)
            best = min(edge, key=lambda cell: (self.pos(*cell)[0] - mx) ** 2 + (self.pos(*cell)[1] - my) ** 2)
            x, y = self.pos(*best)
            posts.append([round(x, 3), round(y + 0.3, 3), round(best[0] * 0.1 - 10, 3)])
        return [posts[0]] + posts

    def asset(self):
        levels = []
        for cell in self.cells():
            ids = [{"Id": i, "Pos": [0.0, 0.15 if 3000 < i < 4000 else 0.0, 0.0]} for i in self.obs.get(cell, [])]
            levels.append({"TileType": self.area[cell], "TileImage": self.image[cell], "Ids": ids})
        cx, cy = self.pos(*self.cat)
        ball = self.pos(*self.magic)
        return {
            "Row": self.rows, "Col": self.cols, "AreaNum": self.level.area_num,
            "CatPos": list(self.cat), "MagicPos": list(self.magic),
            "CameraPos": [round(cx, 3), round(cy + 2.0, 3), -10.0],
            "BallPos": [round(ball[0], 3), round(ball[1] + 1.5, 3), 0.0],
            "Witchs": self.witch_posts(),
            "Levels": levels,
            "DecUp": self.decorations("Dec_Up", 4, high=True),
            "DecDown": self.decorations("Dec_Down", 6, high=False),
        }

    def decorations(self, stem, count, high):
        water = [cell for cell in self.cells() if self.area[cell] == 0 and 2 < cell[0] < self.rows - 3]
        self.rng.shuffle(water)
        out = []
        for n, cell in enumerate(sorted(water[:count])):
            x, y = self.pos(*cell)
            out.append({"Image": "%s_%d" % (stem, n % 3 + 1), "Pos": [round(x, 3), round(y, 3), -12.0 if high else 1.0]})
        return out


def build_maps():
    """Level id -> its layout asset (a dict in the asset's field order)."""
    maps = {}
    for level in LEVELS:
        seed = level.seed
        while True:
            layout = MapLayout(level, seed)
            layout.draw()
            if layout.all_reachable():
                break
            seed += 1000
        maps[level.id] = layout.asset()
    return maps
