#!/usr/bin/env python3
"""Writes the game's art: one SVG file per sprite name under data/Art/, in
a folder per family (pieces, animals, island, interface, panels, effects,
explore). The files are the source of truth and are committed; run this
again after changing a drawing here (python3 tools/artgen/artgen.py) and
commit what changed. The build never runs it.

A file an artist has taken over is named in tools/artgen/keep.txt (one
sprite name a line): this script leaves it as it is. Files of a family
folder that no drawing here writes any more are removed, kept ones aside.
Each drawing is shown at the size its JSON recipe in data/Art/ gives (the
look a name had before it had a file), its view widened round its middle
where the shapes differ, so a sprite keeps its size on the board when its
art changes."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import activity  # noqa: E402
import animals  # noqa: E402
import buildings  # noqa: E402
import characters  # noqa: E402
import explore_art  # noqa: E402
import goods  # noqa: E402
import interface  # noqa: E402
import island  # noqa: E402
import palaces  # noqa: E402
import plants  # noqa: E402
import resources  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "data", "Art")
TABLES = os.path.join(ROOT, "data", "GameMain", "DataTables")


def recipe_sizes():
    """Name -> size of the JSON recipes, and prefix -> size, longest first."""
    exact, prefixes = {}, []
    for name in sorted(os.listdir(ART)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(ART, name), encoding="utf-8") as f:
            data = json.load(f)
        for key, recipe in data.get("recipes", {}).items():
            exact[key] = recipe.get("size", [100, 100])
        for key, recipe in data.get("prefixes", {}).items():
            prefixes.append((key, recipe.get("size", [100, 100])))
    prefixes.sort(key=lambda p: -len(p[0]))
    return exact, prefixes


def size_of(name, exact, prefixes):
    if name in exact:
        return exact[name]
    for prefix, size in prefixes:
        if name.startswith(prefix):
            return size
    if name.startswith("UI_pic_"):
        inner = name[len("UI_pic_"):]
        if inner.endswith("_Head"):
            inner = inner[:-len("_Head")]
        if inner in exact or any(inner.startswith(p) for p, _ in prefixes):
            return size_of(inner, exact, prefixes)
    return None


def table_column(table, column):
    """The values of a column of a text table (by its header name)."""
    with open(os.path.join(TABLES, table + ".txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    header = lines[1].split("\t")
    at = header.index(column)
    return [line.split("\t")[at] for line in lines if line and not line.startswith("#")]


def chain_lengths(prefix):
    """Island -> the highest level of a chain ("Build", "Key") in the Box table."""
    out = {}
    for image in table_column("Box", "Image"):
        if image.startswith(prefix + "_"):
            _, island, level = image.split("_")
            out[int(island)] = max(out.get(int(island), 0), int(level))
    return out


def families():
    """Folder -> {sprite name: drawing}."""
    pieces = {}
    pieces.update(plants.drawings())
    pieces.update(buildings.drawings(chain_lengths("Build")))
    pieces.update(resources.drawings(chain_lengths("Key")))
    pieces.update(goods.drawings())
    pieces.update(palaces.drawings())
    pieces.update(activity.drawings())
    return {
        "pieces": pieces,
        "animals": {**animals.drawings(), **characters.drawings()},
        "island": island.drawings(),
        "interface": interface.drawings(),
        "panels": interface.panel_drawings(),
        "effects": interface.effect_drawings(),
        "explore": explore_art.drawings(),
    }


def main():
    keep_file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "keep.txt")
    keep = set()
    if os.path.exists(keep_file):
        with open(keep_file, encoding="utf-8") as f:
            keep = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    exact, prefixes = recipe_sizes()
    written, seen = 0, {}
    for folder, drawings in families().items():
        path = os.path.join(ART, folder)
        os.makedirs(path, exist_ok=True)
        for name, doc in drawings.items():
            if name in seen:
                raise SystemExit("%s is drawn in both %s and %s" % (name, seen[name], folder))
            seen[name] = folder
            size = size_of(name, exact, prefixes)
            if size:
                doc.fit(*size)
            if name in keep:
                continue
            text = doc.text()
            file = os.path.join(path, name + ".svg")
            old = None
            if os.path.exists(file):
                with open(file, encoding="utf-8") as f:
                    old = f.read()
            if old != text:
                with open(file, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text)
                written += 1
        for stale in sorted(os.listdir(path)):
            stem, ext = os.path.splitext(stale)
            if ext == ".svg" and stem not in drawings and stem not in keep:
                os.remove(os.path.join(path, stale))
                print("removed %s/%s" % (folder, stale))
    print("artgen: %d drawings, %d files written" % (len(seen), written))


if __name__ == "__main__":
    main()
