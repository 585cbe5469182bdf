"""The main island's pieces: the eleven islands' chains, their names and the
numbers that make them play well. Shared by the table and layout writers."""

ANIMAL_NUM = 11
KEY_MAX = [2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 10, 11]
BUILD_MAX = [6, 7, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13]
ANIMAL_NAMES = ["Alpaca", "Sloth", "Parrot", "Squirrel", "Ostrich", "Panda",
                "Penguin", "Elk", "Dinosaur", "Butterfly", "Unicorn"]
# Area of each animal: an island runs from its animal's area to the next one's.
ANIMAL_AREAS = [1, 4, 7, 10, 13, 17, 20, 24, 27, 30, 33]

# Box kinds.
ANIMAL, PLANT, BUILDING, RESOURCE, KEY, FOOD, PALACE, CHEST, MONEY, ATTACK = range(1, 11)
TREE, EXPLORE = 18, 19

# Resources come in four looks; each island picks one.
RESOURCE_LOOK = ["Stone", "Wood", "Wood", "Wood", "Stone", "Wood", "Ice", "Wood",
                 "Stone", "Crystal", "Crystal"]

ATTACK_DAMAGE = [10, 30, 90, 270, 810]
MONEY_VALUE = [1, 3, 9, 27, 81, 243, 729]


def island_of_area(area):
    island = 1
    for i, first in enumerate(ANIMAL_AREAS):
        if area >= first:
            island = i + 1
    return island


def areas_of_island(island):
    first = ANIMAL_AREAS[island - 1]
    last = ANIMAL_AREAS[island] - 1 if island < ANIMAL_NUM else 35
    return list(range(first, last + 1))


class Piece:
    """One Box row."""

    def __init__(self, box_id, kind, image, can_move, can_merge,
                 reward_type=0, reward_num=0, reward_exp=0, name_key=None):
        self.id = box_id
        self.kind = kind
        self.image = image
        self.can_move = can_move
        self.can_merge = can_merge
        self.reward_type = reward_type
        self.reward_num = reward_num
        self.reward_exp = reward_exp
        self.name_key = name_key or "Box_%d" % box_id


def island_pieces(i):
    base = i * 1000
    pieces = []
    # Animal: a freed animal's task pays gold and (shown as) diamonds.
    pieces.append(Piece(base + 101, ANIMAL, ANIMAL_NAMES[i - 1], False, False,
                        1, 80 * i, 5 + 5 * i))
    for level in range(1, 5):  # plants: only the top level harvests
        pieces.append(Piece(base + 200 + level, PLANT, "Plant_%d_%d" % (i, level),
                            True, level < 4))
    top_build = BUILD_MAX[i - 1] - 1
    for level in range(1, top_build + 1):  # the top building merges into the palace
        pieces.append(Piece(base + 300 + level, BUILDING, "Build_%d_%d" % (i, level),
                            True, True, 1, 5 * (level + i), 4 * level + 3 * i))
    for level in range(1, 4):
        pieces.append(Piece(base + 400 + level, RESOURCE,
                            "Res_%s_%d" % (RESOURCE_LOOK[i - 1], level), False, False))
    top_key = KEY_MAX[i - 1]
    for level in range(1, top_key + 1):  # the top key frees the animal instead
        pieces.append(Piece(base + 500 + level, KEY, "Key_%d_%d" % (i, level), True,
                            level < top_key, 1, 5 * (level + i), 3 * level + 3 * i))
    pieces.append(Piece(base + 601, FOOD, "Food_%d" % i, True, False))
    pieces.append(Piece(base + 701, PALACE, "Palace_%d" % i, False, False,
                        1, 100 * i, 10 + 5 * i))
    return pieces


def other_pieces():
    pieces = []
    for level in range(1, 5):
        pieces.append(Piece(20000 + level, CHEST, "Chest_%d" % level, True, level < 4))
    for series, look in ((21, "Diamond"), (22, "Gold")):
        for level in range(1, 8):
            pieces.append(Piece(series * 1000 + level, MONEY, "%s_%d" % (look, level),
                                True, level < 7, name_key=str(MONEY_VALUE[level - 1])))
    for level in range(1, 6):
        # Once every area is open a magic ball is sold for its RewardNum gold.
        pieces.append(Piece(23000 + level, ATTACK, "Magic_%d" % level, True, level < 5,
                            0, 5 * 3 ** (level - 1), name_key=str(ATTACK_DAMAGE[level - 1])))
    # Trees are sold for RewardNum gold; RewardExp 18 is the snowy one.
    pieces.append(Piece(24001, TREE, "Tree_1", False, False, 1, 5))
    pieces.append(Piece(24002, TREE, "Tree_2", False, False, 1, 10))
    pieces.append(Piece(24003, TREE, "Tree_3", False, False, 1, 15, 18))
    # Explore rewards: 2 x 2 houses that pay every 12 hours.
    pieces.append(Piece(90101, EXPLORE, "ExploreBox_1", False, False, 1, 60))
    pieces.append(Piece(90102, EXPLORE, "ExploreBox_2", False, False, 3, 20))
    pieces.append(Piece(90103, EXPLORE, "ExploreBox_3", False, False, 2, 5))
    return pieces


ACTIVITY_ANIMAL = 16
ACTIVITY_NUM = 4


def activity_animal_pieces():
    """The lasting prizes of the four activities: a five-level chain whose top
    produces, and the ticket's single producing animal."""
    pieces = []
    for k in range(1, ACTIVITY_NUM + 1):
        for level in range(1, 6):
            pieces.append(Piece(k * 1000 + 29100 + level, ACTIVITY_ANIMAL, "ActAnimal_%d_%d" % (k, level),
                                True, level < 5))
        pieces.append(Piece(k * 1000 + 29201, ACTIVITY_ANIMAL, "ActAnimal_%d_Gift" % k, True, False))
    return pieces


def all_pieces():
    pieces = []
    for i in range(1, ANIMAL_NUM + 1):
        pieces.extend(island_pieces(i))
    pieces.extend(other_pieces())
    pieces.extend(activity_animal_pieces())
    return pieces
