"""Puts the starting pieces on the layout: area 1 exactly as the tutorial
needs it, every later area with its island's animal, palace, resources and
small gifts, and the two special lands with their treasures."""

from islands import KEY_MAX, areas_of_island, island_of_area
from layout import (RES_POS, TUTORIAL_CELLS, four_tiles, neighbours)

# Land 90 holds 22 pieces and land 91 holds 14 (their description counts them).
SPECIAL_90_PIECES = ([20002] * 3 + [20003] * 2 + [22003] * 4 + [21002] * 3 + [23002] * 2
                     + [(2403, 10)] * 3 + [24002] * 3 + [21003] * 2)
SPECIAL_91_PIECES = ([20003] * 2 + [20004] + [22004] * 3 + [21003] * 2 + [23003] * 2
                     + [(5403, 12)] * 2 + [24003] * 2)


def place_all(layout):
    reserved = set(TUTORIAL_CELLS) | layout.portal_cells()
    place_tutorial_area(layout, reserved)
    for area in range(2, 36):
        place_area(layout, area, reserved)
    place_special(layout, 90, SPECIAL_90_PIECES)
    place_special(layout, 91, SPECIAL_91_PIECES)


def place_tutorial_area(layout, reserved):
    layout.put(RES_POS, 1401, 3)     # the resource the tutorial cuts
    layout.put((11, 6), 1401, 2)     # the second one its cutting task asks for
    layout.put((19, 3), 1101, 1)     # the alpaca, caged
    layout.put((21, 7), 1601)        # food to collect beside the harvest
    layout.put((22, 5), 1601)
    layout.put((14, 8), 23001)       # the magic ball that beats the first witch
    near = set(TUTORIAL_CELLS)
    for _ in range(2):
        near |= {n for cell in near for n in neighbours(*cell)}
    spots = [cell for cell in layout.cells(1) if cell not in near and cell not in reserved]
    for box_id in (24001, 22001):
        cell = pick(layout, 1, spots, reserved)
        if cell:
            layout.put(cell, box_id)


def place_area(layout, area, reserved):
    rng = layout.rng
    island = island_of_area(area)
    base = island * 1000
    j = areas_of_island(island).index(area)
    cells = layout.cells(area)
    pieces = []
    if j == 0 and island > 1:
        pieces.append((base + 101, 1))
    if island > 1:
        pieces += key_ladder(island, j)
    cut_base = 2 + (area * 8) // 35  # from 2 cuts near the start to 10 at the far end
    for _ in range(max(2, round(len(cells) * 0.08))):
        roll = rng.random()
        level = 1 if roll < 0.45 else 2 if roll < 0.8 or j == 0 else 3
        pieces.append((base + 400 + level, max(1, min(15, cut_base + rng.randint(-1, 1)))))
    trees = [24003] if island in (7, 8) else [24001, 24002]
    pieces += [(rng.choice(trees), 0) for _ in range(rng.randint(0, 2))]
    pieces.append((base + 201, 0))
    if j <= 1:
        pieces.append((base + 204, 3))   # a grown plant feeds the island's animal
    if j >= 1:
        pieces += [(base + 301, 0), (base + 301, 0), (base + 302, 0)]
    pieces.append((22001 if area < 12 else 22002, 0))
    if rng.random() < 0.25:
        pieces.append((21001, 0))
    if rng.random() < 0.4:
        pieces.append((20001 if area < 15 else 20002, 0))
    pieces.append((23001 if area < 15 else 23002, 0))

    if j == 1:
        place_palace(layout, area, base + 701, reserved)
    for box_id, cut in pieces:
        cell = pick(layout, area, cells, reserved)
        assert cell, "area %d is full" % area
        layout.put(cell, box_id, cut)


def key_ladder(island, j):
    """Keys that shorten the way to the top key: plenty of small ones where the
    animal waits, a pair of middle ones and a pair just below the top later on."""
    base = island * 1000 + 500
    top = KEY_MAX[island - 1]
    if j == 0:
        return [(base + 1, 0)] * 4 + [(base + 2, 0)] * 2
    level = max(2, top // 2) if j == 1 else top - 2
    if j >= 3 or (j == 2 and level <= max(2, top // 2)):
        return []
    return [(base + level, 0)] * 2


def place_palace(layout, area, box_id, reserved):
    cells = layout.cells(area)
    layout.rng.shuffle(cells)
    for cell in cells:
        taken = layout.occupied()
        tiles = four_tiles(*cell)
        if len(tiles) < 4 or any(layout.tile[r][c] != area or (r, c) in taken or (r, c) in reserved
                                 for r, c in tiles):
            continue
        layout.put(cell, box_id, 0)
        taken = layout.occupied()
        if all(has_free_neighbour(layout, p, taken) for p in pieces_near(layout, tiles, taken)):
            return
        layout.box[cell[0]][cell[1]] = 0
    raise AssertionError("no room for palace %d in area %d" % (box_id, area))


def pick(layout, area, cells, reserved):
    """A free cell of the area whose piece, and every piece beside it, keeps an
    empty neighbour of its own area: then opening the area frees them all."""
    candidates = list(cells)
    layout.rng.shuffle(candidates)
    taken = layout.occupied()
    for cell in candidates:
        r, c = cell
        if layout.tile[r][c] != area or cell in taken or cell in reserved:
            continue
        trial = taken | {cell}
        if all(has_free_neighbour(layout, p, trial) for p in pieces_near(layout, [cell], trial)):
            return cell
    return None


def pieces_near(layout, tiles, taken):
    found = set()
    for t in tiles:
        for cell in [t] + neighbours(*t):
            if cell in taken:
                found.add(cell)
    return found


def has_free_neighbour(layout, cell, taken):
    r, c = cell
    area = layout.tile[r][c]
    return any(layout.tile[n[0]][n[1]] == area and n not in taken for n in neighbours(r, c))


def place_special(layout, land, pieces):
    cells = layout.cells(land)
    layout.rng.shuffle(cells)
    assert len(cells) >= len(pieces) + 6, (land, len(cells))
    for cell, piece in zip(cells, pieces):
        box_id, cut = piece if isinstance(piece, tuple) else (piece, 0)
        layout.put(cell, box_id, cut)
