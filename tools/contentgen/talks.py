"""Dialogue rows: (id, next, role, key). Role 1 is the witch, 2 the cat,
anything else the box id of the speaking piece. Each row's text is the
dictionary entry of its key."""

from explore import LEVELS as EXPLORE_LEVELS
from islands import ANIMAL_NUM

WITCH, CAT = 1, 2
ALPACA = 1101


def animal(i):
    return i * 1000 + 101


def tutorial_rows():
    roles = {1000004: WITCH, 1000006: WITCH, 1000012: WITCH}
    rows = [(talk_id, 0, roles.get(talk_id, ALPACA), "Talk_%d" % talk_id)
            for talk_id in range(1000000, 1000017)]
    rows.append((10000, 0, ALPACA, "Talk_10000"))
    return rows


# Stages whose beaten witch says something, with the speaker of the reply.
WITCH_TALK_STAGES = {2: ALPACA, 3: animal(2), 5: CAT, 6: CAT, 9: animal(4), 12: animal(5),
                     16: animal(6), 19: animal(7), 23: animal(8), 26: animal(9),
                     29: animal(10), 32: animal(11), 34: ALPACA}
# Two chains end on the rows whose closing opens an offer: 35 the gift pack, 38 the membership.
WITCH_TALK_ENDS = {5: 35, 6: 38}


def witch_talk_start(stage):
    return 1100000 + stage * 10 + 1 if stage in WITCH_TALK_STAGES else 0


def witch_rows():
    rows = []
    for stage, reply in sorted(WITCH_TALK_STAGES.items()):
        first = witch_talk_start(stage)
        rows.append((first, first + 1, WITCH, "Talk_%d" % first))
        last_id = WITCH_TALK_ENDS.get(stage, 0)
        rows.append((first + 1, last_id, reply, "Talk_%d" % (first + 1)))
        if last_id:
            rows.append((last_id, 0, CAT, "Talk_%d" % last_id))
    return rows


def animal_rows():
    """Freeing animal i opens talk i x 100; ending inside 100..9999 shows the next key task."""
    rows = []
    for i in range(1, ANIMAL_NUM + 1):
        first = i * 100
        rows.append((first, first + 1, animal(i), "Talk_%d" % first))
        rows.append((first + 1, 0, ALPACA if i > 1 else CAT, "Talk_%d" % (first + 1)))
    return rows


def palace_rows():
    """Building palace i (i > 1) opens talk i x 10000; ending inside 10000..999999 shows the next build task."""
    rows = []
    for i in range(2, ANIMAL_NUM + 1):
        first = i * 10000
        rows.append((first, first + 1, animal(i), "Talk_%d" % first))
        rows.append((first + 1, 0, CAT, "Talk_%d" % (first + 1)))
    return rows


def explore_rows():
    """Per explore level L: the opener L x 1000 + 2000011 (two lines); the
    monster's line when area a opens, L x 1000 + a x 10 + 2000001 for a = 2 to
    the last area but one (opening the last area has none); the first target
    made, + 2000501; the last small cursed object freed, + 2000601; the
    cursed house freed, + 2000701."""
    rows = []
    for n, explore in enumerate(EXPLORE_LEVELS):
        base = explore.id * 1000 + 2000000
        areas = explore.area_num
        rows.append((base + 11, base + 12, CAT, "Talk_Explore_Open_%d" % (n + 1)))
        rows.append((base + 12, 0, CAT, "Talk_Explore_OpenMore"))
        for area in range(2, areas):
            rows.append((base + area * 10 + 1, 0, CAT, "Talk_Explore_Monster_%d" % ((area - 2) % 4 + 1)))
        rows.append((base + 501, 0, CAT, "Talk_Explore_Target"))
        rows.append((base + 601, 0, CAT, "Talk_Explore_Small"))
        rows.append((base + 701, 0, CAT, "Talk_Explore_House"))
    return rows


def all_rows():
    rows = tutorial_rows() + witch_rows() + animal_rows() + palace_rows() + explore_rows()
    ids = [r[0] for r in rows]
    assert len(ids) == len(set(ids)), "talk ids repeat"
    return sorted(rows)
