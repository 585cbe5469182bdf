#!/usr/bin/env python3
"""Writes the main island's content into data/GameMain: the text tables, the
layout and outline assets and the "Default" dictionaries of every language.

The written files are the source of truth and are committed; run this again
after changing the rules here (python3 tools/contentgen/contentgen.py) and
commit what changed. The build never runs it."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import explore  # noqa: E402
import talks  # noqa: E402
from explore_maps import build_maps  # noqa: E402
import texts  # noqa: E402
from islands import (ANIMAL, ANIMAL_NUM, BUILD_MAX, EXPLORE, PALACE, all_pieces)  # noqa: E402
from layout import COLS, ROWS, Layout  # noqa: E402
from placement import place_all  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data", "GameMain")


def write(path, text):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def table(name, title, columns, rows):
    """columns: [(name, type, meaning)]; rows: [(id, remark, [values])]."""
    lines = ["#\t%s" % title,
             "#\tId\t\t" + "\t".join(c[0] for c in columns),
             "#\tint\t\t" + "\t".join(c[1] for c in columns),
             "#\tId\tRemark\t" + "\t".join(c[2] for c in columns)]
    for row_id, remark, values in rows:
        cells = [fmt(v) for v in values]
        lines.append("\t%d\t%s\t%s" % (row_id, remark, "\t".join(cells)))
    write("DataTables/%s.txt" % name, "\n".join(lines) + "\n")


def fmt(value):
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, float):
        return ("%.2f" % value).rstrip("0").rstrip(".") if value != int(value) else "%d" % value
    return str(value)


# ---- tables -------------------------------------------------------------

def box_table():
    rows = []
    for p in all_pieces():
        rows.append((p.id, texts.english(p.name_key) if not p.name_key.isdigit() else p.name_key,
                     [texts.chinese(p.name_key), p.name_key, p.image, p.can_move, p.kind, p.can_merge,
                      p.reward_type, p.reward_num, p.reward_exp]))
    table("Box", "Pieces of the main island by box id (series = id / 1000, level = id % 100)",
          [("CNName", "string", "Designer name"), ("Name", "string", "Name key"),
           ("Image", "string", "Sprite"), ("CanMove", "bool", "Can drag"), ("Type", "int", "Kind"),
           ("CanMerge", "bool", "Can merge"), ("RewardType", "int", "Task reward kind"),
           ("RewardNum", "int", "Task reward / sell price"), ("RewardExp", "int", "Task experience")],
          rows)


def order_rows():
    rows = []
    for k in range(1, ANIMAL_NUM + 1):
        food = k * 1000 + 601
        prev = (k - 1) * 1000 + 601
        older = (k - 2) * 1000 + 601
        ball = 23001 if k < 4 else 23002 if k < 8 else 23003
        gold = 22001 if k < 3 else 22002 if k < 7 else 22003
        seed = k * 1000 + 201
        # The first two rows of each animal are offered as soon as it is free;
        # the third asks for the neighbours' food too once they are free.
        rows.append((k * 1000 + 1, k, [(food, 3 + k // 3)], 60 * k,
                     [(ball, 2 if k < 8 else 1), (gold, 2)]))
        second = [(food, 4 + k // 2)] + ([(prev, 2)] if k > 1 else [])
        rows.append((k * 1000 + 2, k, second, 120 + 120 * k,
                     [(ball, 2), (20001 if k < 6 else 20002, 1), (gold, 1)]))
        third = [(food, 5 + k // 2), (prev if k > 1 else food + 1000, 3)] + ([(older, 2)] if k > 2 else [])
        rows.append((k * 1000 + 3, min(k + 1, ANIMAL_NUM), third, 300 * k,
                     [(ball, 3), (seed, 2), (21001 if k < 6 else 21002, 1)]))
    return rows


def order_table():
    rows = []
    for row_id, level, foods, seconds, rewards in order_rows():
        values = [level]
        for n in range(3):
            values += list(foods[n]) if n < len(foods) else [0, 0]
        values.append(seconds)
        for n in range(3):
            values += list(rewards[n]) if n < len(rewards) else [0, 0]
        rows.append((row_id, "Order %d of animal %d" % (row_id % 1000, row_id // 1000), values))
    cols = [("Level", "int", "Animals freed")]
    for n in (1, 2, 3):
        cols += [("Food%d" % n, "int", "Food"), ("Food%d_Num" % n, "int", "Count")]
    cols.append(("Time", "int", "Eating seconds"))
    for n in (1, 2, 3):
        cols += [("Reward%d" % n, "int", "Reward"), ("Reward%d_Num" % n, "int", "Count")]
    table("Order", "Animal orders: animal x 1000 + 1..3", cols, rows)


WITCH_HP = [10, 30, 50, 80, 120, 160, 200, 260, 320, 400, 480, 560, 660, 760, 880, 1000, 1150, 1300,
            1500, 1700, 1900, 2150, 2400, 2700, 3000, 3300, 3650, 4000, 4400, 4800, 5250, 5700, 6200,
            6700, 7300]


def witch_table():
    rows = []
    for stage in range(1, 36):
        rows.append((stage, "Stage %d" % stage,
                     [WITCH_HP[stage - 1], 1, 10 * stage, 5 * stage, talks.witch_talk_start(stage)]))
    table("Witch", "The witch guarding the next area, by open areas",
          [("Hp", "int", "Hit points"), ("RewardType", "int", "Reward kind"), ("RewardNum", "int", "Reward"),
           ("RewardExp", "int", "Experience"), ("TalkStart", "int", "Dialogue when beaten")], rows)


def level_exp(level):
    # Level 1 asks for more than the tutorial pays, so the first level-up
    # waits until the tutorial has ended.
    raw = 60 + 30 * (level - 1) ** 1.5
    return int(round(raw / 5.0)) * 5


def level_table():
    rows = []
    for level in range(1, 51):
        if level % 5 == 0:
            kind, num = 2, 10 + level // 2
        else:
            kind, num = 1, 20 + 10 * level
        energy = 25 + 5 * (level // 5)
        rows.append((level, "Level %d" % level, [level_exp(level), kind, num, energy]))
    table("Level", "Player levels: experience to leave each level and its level-up reward",
          [("Exp", "int", "Experience"), ("RewardType", "int", "Reward kind"), ("RewardNum", "int", "Reward"),
           ("RewardExp", "int", "Energy")], rows)


SIGN_DAYS = [[(1, 50)], [(3, 30), (22002, 1)], [(2, 5)], [(20001, 1), (3, 30)], [(1, 150)],
             [(2, 10), (23002, 1)], [(20003, 1), (2, 20), (3, 50)]]


def sign_table():
    rows = []
    for day, rewards in enumerate(SIGN_DAYS, start=1):
        values = []
        for n in range(3):
            values += list(rewards[n]) if n < len(rewards) else [0, 0]
        rows.append((day, "Day %d" % day, values))
    cols = []
    for n in (1, 2, 3):
        cols += [("Reward%d" % n, "int", "Reward"), ("Reward%d_Num" % n, "int", "Count")]
    table("Sign", "Sign-in calendar, one row per day in order", cols, rows)


COOL_TIMES = [1800, 2700, 3600, 4800, 6000, 7200, 8400, 9600, 10800, 12600, 14400]


def castle_table():
    rows = []
    for i in range(1, ANIMAL_NUM + 1):
        top = 3 ** (BUILD_MAX[i - 1] - 2)  # what one top building feeds
        for star in range(4):
            xp = int(round(top * [0.75, 2, 5, 5][star] / 10.0)) * 10
            gold = 20 * i + 10 * star
            diamond = 1 + star // 2 + i // 4
            plant = i * 1000 + (201 if star < 2 else 202)
            cool = int(COOL_TIMES[i - 1] * (1 - 0.1 * star))
            rows.append((i * 100 + star, "Palace %d, %d stars" % (i, star),
                         [xp, gold, diamond, plant, 2 + (star + 1) // 2, cool, diamond + 1]))
    table("Castle", "Palace stars: palace x 100 + stars",
          [("Xp", "int", "To next star"), ("Gold", "int", "Gold"), ("Diamond", "int", "Diamonds"),
           ("Plant", "int", "Plant"), ("PlantNum", "int", "Plants"), ("CoolTime", "int", "Seconds"),
           ("NewDiamond", "int", "Diamonds (new player)")], rows)


def talk_table():
    rows = []
    for talk_id, nxt, role, key in talks.all_rows():
        rows.append((talk_id, texts.english(key)[:40].replace("\t", " "), [nxt, role, key, texts.chinese(key)]))
    table("Talk", "Dialogue lines",
          [("Next", "int", "Next line"), ("Role", "int", "Speaker"), ("English", "string", "Text key"),
           ("Chinese", "string", "Designer text")], rows)


def music_scene_sound_tables():
    table("Music", "Music by id", [("AssetName", "string", "Asset")],
          [(1, "Island", ["Island"]), (2, "Activity", ["Activity"]), (3, "Explore", ["Explore"])])
    table("Scene", "Scenes: 1 the island, 2-5 the activities, 6 explore",
          [("Name", "string", "Scene asset"), ("BgMusicId", "int", "Music")],
          [(1, "Island", ["Main", 1])] + [(n + 1, "Activity %d" % n, ["Activity%d" % n, 2]) for n in range(1, 5)]
          + [(6, "Explore", ["Explore", 3])])
    world = ["AnimalLock", "BuildDone", "Dandelion", "FoodCreate", "Magic", "Merge", "Mine", "MineDone",
             "TileClick", "TileMove", "WitchAttack", "WitchAttacked", "WitchDead", "AnimalUnlock", "WitchShock",
             "BuildXp", "BuildLevelup", "OpenBox", "BubbleClick", "BubbleCreate", "FoodGet", "Thunder", "WitchCome"]
    loud = {"Merge", "WitchDead", "AnimalUnlock", "BuildLevelup", "Thunder"}
    table("Sound", "Board and world sounds",
          [("AssetName", "string", "Asset"), ("Priority", "int", "Priority"), ("Loop", "bool", "Loop"),
           ("Volume", "float", "Volume"), ("SpatialBlend", "float", "3D"), ("MaxDistance", "float", "Range")],
          [(1000 + n, name, [name, 10 if name in loud else 0, False, 1.0 if name in loud else 0.8, 0.0, 100.0])
           for n, name in enumerate(world)])
    ui = ["UI_Click", "UI_Gold", "UI_Diamond", "UI_LevelUp", "UI_OrderCreate", "UI_OrderDone", "UI_Tab",
          "UI_TaskDone", "UI_GetReward", "UI_Close", "UI_Firework", "UI_AnimalUnlock", "UI_StarUp",
          "UI_LuckySpin", "UI_LuckyReward"]
    table("UISound", "Interface sounds",
          [("AssetName", "string", "Asset"), ("Priority", "int", "Priority"), ("Volume", "float", "Volume")],
          [(1000 + n, name, [name, 0, 0.6 if name in ("UI_Click", "UI_Tab") else 1.0]) for n, name in enumerate(ui)])


FORMS = ["MainForm", "LevelForm", "FishForm", "NewbieForm", "LoadForm", "TipForm", "CommentForm", "GoldEffectForm",
         "WaitForm", "OrderForm", "ShopForm", "DayTaskForm", "MainTaskForm", "ObjectForm", "SignForm",
         "TaskCompleteForm", "TaskNewForm", "ShopBoxForm", "PlaceForm", "BuyFoodForm", "SpeedForm", "AnimalForm",
         "PlaceLockForm", "ArrowTipForm", "TalkForm", "AddWorkForm", "LandForm", "DropAdsForm", "BadgesForm",
         "TipMergeForm", "PlaceStarForm", "LuckyForm", "SettingForm", "SubForm", "GiftForm", "BubbleForm",
         "ActivityChoiceForm", "ActivityRewardForm", "ActivityForm", "ActivityShopForm", "ActivityObjectForm",
         "ActivityGiftForm", "SugerGiftForm", "SugerForm", "ProgressForm", "RemoveAdForm", "SubCnForm",
         "ShovelForm", "RankForm", "AddLevelForm", "WeekForm", "ExploreChoiceForm", "ExploreForm",
         "ExploreOrderForm", "ExploreShopForm", "ExploreDropForm", "ExploreTaskForm", "ExploreEndForm",
         "LevelGiftForm", "LevelEventForm", "EventGiftForm", "TwoGiftForm", "EventDayForm"]
# Form groups, back to front: the screens, pop-ups, guidance, toasts and flights, loading covers.
FORM_GROUPS = {"MainForm": "Main", "ExploreForm": "Main", "ActivityForm": "Main",
               "NewbieForm": "Guide", "TalkForm": "Guide", "ArrowTipForm": "Guide",
               "TipForm": "Tip", "TipMergeForm": "Tip", "GoldEffectForm": "Tip",
               "LoadForm": "Loading", "WaitForm": "Loading", "ProgressForm": "Loading"}
MULTI = {"TipForm", "GoldEffectForm", "ExploreDropForm"}


def ui_tables():
    table("UIForm", "Forms by form id",
          [("AssetName", "string", "Template"), ("UIGroupName", "string", "Group"),
           ("AllowMultiInstance", "bool", "Many at once"), ("PauseCoveredUIForm", "bool", "Pause covered")],
          [(100 + n, name, [name, FORM_GROUPS.get(name, "Default"), name in MULTI, False])
           for n, name in enumerate(FORMS)])
    entities = {1: "Box", 2: "Drop", 3: "Cloud", 4: "Witch", 5: "MoveBg", 6: "ShopBox", 7: "SealCage",
                9: "Aperture", 10: "EffectMerge", 11: "EffectMine", 12: "EffectMaxPlant", 13: "EffectUp",
                14: "EffectMagic", 15: "EffectUpgrade", 16: "EffectTrail", 17: "CloudRemove", 18: "EffectMaxKey",
                19: "EffectGather", 20: "RewardBubble", 21: "ActivityWitch", 22: "Shovel", 23: "Obstacle",
                24: "LevelBox", 25: "Tile", 26: "Enemy", 27: "Dec"}
    table("Entity", "Entity assets by entity type", [("AssetName", "string", "Template")],
          [(k, v, [v]) for k, v in sorted(entities.items())])


def explore_tables():
    boxes = [(b.id, b.name_key if b.name_key.isdigit() else texts.english(b.name_key),
              [b.name_key, b.image, b.can_move, b.kind, b.can_merge]) for b in explore.all_boxes()]
    table("ExploreBox", "Explore boxes by box id (chain = id / 1000, level = id % 100)",
          [("Name", "string", "Name key"), ("Image", "string", "Sprite"), ("CanMove", "bool", "Can drag"),
           ("Type", "int", "Kind"), ("CanMerge", "bool", "Can merge")], boxes)
    obstacles = []
    for o in explore.all_obstacles():
        values = [o.name_key, o.image, o.kind, o.energy]
        for n in range(3):
            drop, (low, high) = o.drops[n] if n < len(o.drops) else (0, (0, 0))
            values += [drop, "%d,%d" % (low, high)]
        obstacles.append((o.id, texts.english(o.name_key), values))
    cols = [("Name", "string", "Name key"), ("Image", "string", "Sprite"), ("Type", "int", "Kind"),
            ("Energy", "int", "Energy")]
    for n in (1, 2, 3):
        cols += [("Drop%d" % n, "int", "Drop %d" % n), ("DropNum%d" % n, "Vector2", "Count %d" % n)]
    table("Obstacle", "Explore obstacles by id (index = id / 1000, level = id % 100)", cols, obstacles)


# ---- layout and outlines -------------------------------------------------

def layout_asset(layout):
    cells = []
    for r in range(ROWS):
        for c in range(COLS):
            cells.append({"TileType": layout.tile[r][c], "BoxId": layout.box[r][c], "CutTime": layout.cut[r][c]})
    body = {"Witchs": layout.witchs, "Levels": cells}
    text = json.dumps(body, separators=(",", ":"))
    # One cell per line keeps diffs readable.
    text = text.replace('},{"TileType"', '},\n{"TileType"').replace('"Levels":[', '"Levels":[\n')
    write("Level/Tile.asset.json", text + "\n")


# Island pictures are drawn centred on their cell's point, 1.6 units square
# (animals 1.7): a piece stands on its shadow about 0.6 under the point and
# its tallest pictures reach about 0.75 over it. Each outline is the hexagon
# over that picture, so a finger on a picture touches its piece and not the
# one in front of or behind it.
SINGLE = [[-0.8, -0.3], [0.0, -0.6], [0.8, -0.3], [0.8, 0.45], [0.0, 0.75], [-0.8, 0.45]]
TALL = [[-0.85, -0.35], [0.0, -0.7], [0.85, -0.35], [0.85, 0.5], [0.0, 0.85], [-0.85, 0.5]]
# A palace or island explore box holds its cell, the cells above and below
# on its right and the next cell of its row, its picture on its own cell:
# the outline is that diamond, raised on the left over the picture.
FOUR = [[-0.95, -0.6], [0.95, -1.1], [2.85, 0.0], [0.95, 1.1], [-0.95, 0.75]]
# Explore pictures are drawn centred on their cell's point, about 1.2 units
# square: their outline is the hexagon inside that square, so a finger on a
# picture touches it and not the piece standing in front of it.
EXPLORE_SINGLE = [[-0.6, -0.3], [0.0, -0.6], [0.6, -0.3], [0.6, 0.3], [0.0, 0.6], [-0.6, 0.3]]
# An explore house holds four cells but its picture, 2.6 units square, is
# centred on its own cell like every other: the castle in it spans about
# 1.2 to each side, from its base 0.95 under the point to its towers 1.0
# over it, and the outline is the hexagon over that castle.
EXPLORE_HOUSE = [[-1.2, -0.95], [0.0, -1.1], [1.2, -0.95], [1.2, 1.0], [0.0, 1.05], [-1.2, 1.0]]


def collider_asset():
    entries = []
    for p in all_pieces():
        shape = FOUR if p.kind in (PALACE, EXPLORE) else TALL if p.kind == ANIMAL else SINGLE
        entries.append({"BoxId": p.id, "Points": shape})
    text = json.dumps({"BoxColliders": entries}, separators=(",", ":"))
    text = text.replace('},{"BoxId"', '},\n{"BoxId"').replace('"BoxColliders":[', '"BoxColliders":[\n')
    write("Level/BoxCollider.asset.json", text + "\n")


def explore_assets():
    for level_id, body in build_maps().items():
        text = json.dumps(body, separators=(",", ":"), ensure_ascii=False)
        # One cell per line keeps diffs readable.
        text = text.replace('},{"TileType"', '},\n{"TileType"').replace('"Levels":[', '"Levels":[\n')
        write("Level/Level_%d.asset.json" % level_id, text + "\n")
    entries = []
    for b in explore.all_boxes():
        entries.append({"BoxId": b.id, "Points": EXPLORE_SINGLE})
    for o in explore.all_obstacles():
        entries.append({"BoxId": o.id, "Points": EXPLORE_HOUSE if o.kind == explore.O_HOUSE else EXPLORE_SINGLE})
    text = json.dumps({"BoxColliders": entries}, separators=(",", ":"))
    text = text.replace('},{"BoxId"', '},\n{"BoxId"').replace('"BoxColliders":[', '"BoxColliders":[\n')
    write("Level/LevelCollider.asset.json", text + "\n")


def main():
    box_table()
    order_table()
    witch_table()
    level_table()
    sign_table()
    castle_table()
    talk_table()
    explore_tables()
    music_scene_sound_tables()
    ui_tables()
    layout = Layout()
    place_all(layout)
    layout_asset(layout)
    collider_asset()
    explore_assets()
    texts.write_dictionaries(write)


if __name__ == "__main__":
    main()
