"""The explore levels' catalogue: every explore box ("ExploreBox" rows) and
obstacle ("Obstacle" rows) with its name, and what each level uses. The
numbers follow the explore rules the game builds in (its item table, level
definitions, order rewards and merge chains); explore_maps.py lays the maps
out from them."""

# Box kinds (LevelBoxType) and obstacle kinds (ObsType).
MAGIC, ATTACK, MONEY, REMOVE, NORMAL, CAT = range(1, 7)
O_NORMAL, O_LEVEL, O_RES, O_THORN, O_ENERGY, O_SMALL, O_HOUSE, O_PERM, O_BRIDGE = range(1, 10)

CAT_ID = 107001
MONEY_VALUE = [1, 3, 9, 27, 81, 243, 729]
ATTACK_DAMAGE = [10, 30, 90, 270, 810]
BRIDGE_IDS = 90000  # bridges have ids above this: an opening area floods across them

# The explore items (the game's item table): id -> dictionary key and English text.
ITEMS = {1001: ("Fodder", "Fodder"), 1002: ("Mucous", "Slime"), 1003: ("Grain", "Grain"),
         2001: ("Wooden", "Wood"), 2002: ("Honey", "Honey"), 2003: ("Carrion", "Amber"),
         3001: ("Stone", "Stone"), 3002: ("Iron", "Iron Ore"), 3003: ("Magicite", "Magicite"),
         4001: ("Red leaf", "Red Leaf"), 4002: ("Firework", "Firework")}
# What weeds (index 1), stones (2) and trees (3) drop, by family.
FAMILY_ITEMS = {1: [1001, 1002, 1003], 2: [3001, 3002, 3003], 3: [2001, 2002, 2003]}


class Box:
    """One "ExploreBox" row."""

    def __init__(self, box_id, kind, image, can_move, can_merge, english=None, name_key=None):
        self.id = box_id
        self.kind = kind
        self.image = image
        self.can_move = can_move
        self.can_merge = can_merge
        self.english = english
        self.name_key = name_key or "LevelBox_%d" % box_id


# Merge chains by index: (kind, sprite stem, English names by level).
CHAINS = {
    101: (MAGIC, "ExMagic", ["Magic Dust", "Magic Gem", "Magic Orb", "Magic Crown"]),
    105: (REMOVE, "ExShears", ["Rusty Shears", "Garden Shears", "Silver Shears", "Golden Shears", "Magic Shears"]),
    110: (REMOVE, "ExGift", ["Wrapping Paper", "Ribbon", "Gift Bag", "Gift Box", "Grand Gift"]),
    106: (NORMAL, "ExRose", ["Rose Seed", "Rose Sprout", "Rose Bud", "Rose", "Rose Bouquet", "Enchanted Rose"]),
    108: (NORMAL, "ExPine", ["Pine Cone", "Pine Twig", "Tiny Pine", "Small Pine", "Pine Tree", "Decorated Pine",
                             "Glowing Pine", "Grand Christmas Tree"]),
    109: (NORMAL, "ExLantern", ["Paper Scrap", "Red Paper", "Paper Cut", "Small Lantern", "Red Lantern",
                                "Lantern Pair", "Lantern String", "Golden Lantern", "Dragon Lantern"]),
}


def all_boxes():
    boxes = []
    for index, (kind, stem, names) in sorted(CHAINS.items()):
        for level, english in enumerate(names, start=1):
            boxes.append(Box(index * 1000 + level, kind, "%s_%d" % (stem, level), True, level < len(names), english))
    # Magic balls and money use the island's pictures and show their number.
    for level in range(1, 6):
        boxes.append(Box(102000 + level, ATTACK, "Magic_%d" % level, True, level < 5,
                         name_key=str(ATTACK_DAMAGE[level - 1])))
    for index, look in ((103, "Gold"), (104, "Diamond")):
        for level in range(1, 8):
            boxes.append(Box(index * 1000 + level, MONEY, "%s_%d" % (look, level), True, level < 7,
                             name_key=str(MONEY_VALUE[level - 1])))
    # A box dropped on the cat bounces back; the cat itself can be dragged.
    boxes.append(Box(CAT_ID, CAT, "ExCat", False, False, "Kitty"))
    return sorted(boxes, key=lambda b: b.id)


class Obstacle:
    """One "Obstacle" row: drops are (id, (low, high)) with high excluded."""

    def __init__(self, obs_id, kind, image, energy, english, drops=()):
        self.id = obs_id
        self.kind = kind
        self.image = image
        self.energy = energy
        self.english = english
        self.drops = list(drops)
        self.name_key = "Obs_%d" % obs_id


def all_obstacles():
    obs = []
    # Weeds, stones and trees: the index is the star task they count; each
    # level drops more and richer items of its family.
    for index, stem, names in ((1, "Weed", ["Tuft of Weeds", "Weed Patch", "Thick Weeds"]),
                               (2, "Stone", ["Pebbles", "Rock", "Boulder"]),
                               (3, "Tree", ["Sapling", "Old Tree", "Great Oak"])):
        items = FAMILY_ITEMS[index]
        for level in range(1, 4):
            drops = [(items[level - 1], (1, 3))]
            if level > 1:
                drops.insert(0, (items[level - 2], (1, 3)))
            obs.append(Obstacle(index * 1000 + level, O_NORMAL, "Obs_%s_%d" % (stem, level), level, names[level - 1], drops))
    # Deposits: mined once, they leave boxes of the level's target chain.
    deposits = [(4001, "Treasure Mound", [(106001, (1, 3)), (103001, (1, 2))]),
                (4002, "Rose Bed", [(106002, (1, 3)), (102001, (1, 2))]),
                (11001, "Snowy Gift Pile", [(108001, (1, 3)), (103001, (1, 2))]),
                (11002, "Toy Sled", [(108002, (1, 3)), (102001, (1, 2))]),
                (12001, "Lantern Stall", [(109001, (1, 3)), (104001, (1, 2))]),
                (12002, "Paper Stall", [(109002, (1, 3)), (102001, (1, 2))])]
    for obs_id, english, drops in deposits:
        obs.append(Obstacle(obs_id, O_LEVEL, "Obs_Deposit_%d" % obs_id, 3, english, drops))
    # Resource obstacles drop their level's thorn item.
    for obs_id, english, item, count in ((5001, "Red-leaf Bush", 4001, (2, 4)), (5002, "Firework Crate", 4002, (2, 4)),
                                         (5003, "Red-leaf Tree", 4001, (3, 6)), (5004, "Firework Stack", 4002, (3, 6))):
        obs.append(Obstacle(obs_id, O_RES, "Obs_Res_%d" % obs_id, 2 if count[0] == 2 else 4, english, [(item, count)]))
    # Permanent resources: magic boxes every four hours, and one box of the target chain.
    for obs_id, english, drops in ((6001, "Miracle Spring", [(101001, (1, 3))]),
                                   (6002, "Crystal Well", [(101001, (2, 3))]),
                                   (6003, "Star Fountain", [(101001, (1, 3)), (102001, (1, 2))])):
        obs.append(Obstacle(obs_id, O_PERM, "Obs_Perm_%d" % (obs_id % 100), 3, english, drops))
    # Energy sources pay a wallet reward: 1 gold, 2 diamonds, 3 energy, 4 experience.
    for obs_id, english, kind, count, energy in ((7001, "Gold Pouch", 1, (10, 21), 1), (7002, "Diamond Geode", 2, (2, 4), 2),
                                                 (7003, "Energy Flower", 3, (5, 11), 0), (7004, "Book of Wisdom", 4, (10, 21), 1)):
        obs.append(Obstacle(obs_id, O_ENERGY, "Obs_Energy_%d" % (obs_id % 100), energy, english, [(kind, count)]))
    # Curses: thorns and small objects ask for one magic or remove box.
    for obs_id, english, need in ((10001, "Thorn Bush", 105002), (10002, "Frost Thorns", 110002),
                                  (10003, "Magic Thorns", 101002)):
        obs.append(Obstacle(obs_id, O_THORN, "Obs_Thorn_%d" % (obs_id % 100), 0, english, [(need, (1, 1))]))
    for obs_id, english, need in ((8001, "Cursed Rosebush", 101002), (8002, "Cursed Snowman", 110003),
                                  (8003, "Cursed Drum", 110003)):
        obs.append(Obstacle(obs_id, O_SMALL, "Obs_Small_%d" % (obs_id % 100), 0, english, [(need, (1, 1))]))
    for obs_id, english in ((9001, "Cursed Castle"), (9002, "Cursed Workshop"), (9003, "Cursed Temple")):
        obs.append(Obstacle(obs_id, O_HOUSE, "Obs_House_%d" % (obs_id % 100), 0, english))
    for obs_id, english in ((91001, "Wooden Bridge"), (91002, "Ice Bridge")):
        obs.append(Obstacle(obs_id, O_BRIDGE, "Obs_Bridge_%d" % (obs_id % 100), 0, english))
    return sorted(obs, key=lambda o: o.id)


class Level:
    """What one explore level's map is made of (its definition lives in the game)."""

    def __init__(self, level_id, rows, cols, area_num, seed, house, small, res, deposits, perms, thorns, bridge,
                 small_num, ground):
        self.id = level_id
        self.rows = rows
        self.cols = cols
        self.area_num = area_num
        self.seed = seed
        self.house = house
        self.small = small
        self.res = res            # resource obstacles, the thorn item's sources
        self.deposits = deposits  # the first is the level's LevelRes
        self.perms = perms
        self.thorns = thorns
        self.bridge = bridge
        self.small_num = small_num
        self.ground = ground      # ground picture numbers of the map


# Area counts fit the first target: level 1's 106006 hands out two levels
# of its chain, 101's 108008 four and 102's 109009 five, each over whole
# numbers of areas.
LEVELS = [
    Level(1, 46, 24, 6, 11, 9001, 8001, [5001, 5003], [4001, 4002], [6001, 6002], [10001, 10003], 91001, 4, [1, 2]),
    Level(101, 54, 26, 8, 23, 9002, 8002, [5002, 5004], [11001, 11002], [6002, 6003], [10002, 10003], 91002, 4, [3, 4]),
    Level(102, 62, 28, 10, 37, 9003, 8003, [5002, 5004], [12001, 12002], [6001, 6003], [10002, 10003], 91001, 5, [5, 6]),
]


def explore_english():
    """Dictionary keys of the explore content and their English texts."""
    out = {key: text for key, text in ITEMS.values()}
    for box in all_boxes():
        if box.english:
            out[box.name_key] = box.english
    for obs in all_obstacles():
        out[obs.name_key] = obs.english
    return out
