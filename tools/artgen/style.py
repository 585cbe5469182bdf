"""The house style: palette, line weights and the touches every board piece
shares (the outline, the ground shadow, the shine). docs/art.md describes it
for artists; keep the two together."""

from svg import Svg, outline_of, shade

# Line weights at a 100 px piece; a drawing of another size scales them.
LINE = 3.2      # the outline round every shape
DETAIL = 2.0    # inner lines: planks, veins, seams
FINE = 1.4      # the smallest marks

# The palette. Every colour of a drawing is one of these or a shade of one
# (svg.shade), and every outline is the fill's own dark (svg.outline_of).
P = {
    # greens
    "leaf": "#5cb85c", "leaf_dark": "#3d8b40", "lime": "#9ccc4e", "jungle": "#2f8f5b",
    "pine": "#2e6b45", "moss": "#7aa33c", "olive": "#8a8f3a", "mint": "#8fe0b0",
    # earth and wood
    "soil": "#8a5a3b", "soil_dark": "#6b4329", "wood": "#b9773f", "wood_light": "#d9a066",
    "bark": "#7a5230", "straw": "#e8c15a", "hay": "#d9b04a", "sand": "#ecd39c", "clay": "#c96f4a",
    # stone, metal, ice
    "stone": "#a7a9ac", "stone_dark": "#7f8287", "slate": "#6d7480", "ice": "#bfe8f7", "ice_deep": "#7cc8ea",
    "tin": "#c3ccd4", "copper": "#d9824a", "bronze": "#c08a3e", "iron": "#7d858f", "silver": "#eef3f8",
    "gold": "#f7c531", "gold_deep": "#e09a12",
    # gems and magic
    "jade": "#3fbf7f", "ruby": "#e0344f", "sapphire": "#3f6fe0", "diamond": "#bff4ff", "amethyst": "#a05fd9",
    "magic": "#c56cf0", "magic_deep": "#7b3fc4", "rose": "#f07aa0", "coral": "#f4845f",
    # light and water
    "cream": "#fff5dc", "white": "#ffffff", "sky": "#8fd3f4", "sea": "#3d9fd6", "water": "#6cc3df",
    "shadow": "#1d3310", "ink": "#3b2a1e",
    # reds and warm
    "red": "#e0533d", "apple": "#e5413a", "orange": "#f39a2b", "mango": "#f7b32b", "yellow": "#ffd84a",
    "pink": "#f59bc0", "violet": "#8a63c9", "brown": "#8d5a34",
}

# Each island's own colour: roofs, key tags, palace banners, food crates.
ISLAND = {
    1: "#d9534f",   # meadow: red roofs
    2: "#2f9e7a",   # rainforest: teal green
    3: "#f0894f",   # coral: orange
    4: "#8d5a34",   # oak: brown
    5: "#d8a23a",   # savanna: ochre
    6: "#3b8fa8",   # bamboo: blue lacquer
    7: "#7fb8e6",   # ice: pale blue
    8: "#3d6b3a",   # pine: dark green
    9: "#5a4a4a",   # volcano: charcoal
    10: "#e07aa8",  # garden: pink
    11: "#8a63c9",  # rainbow: violet
}


def line_for(size):
    """The outline weight of a drawing `size` pixels across."""
    return LINE * max(0.6, size / 100.0) ** 0.75


def piece(title, size=100, height=None):
    """A board piece: drawn on a 100-unit square, shown at `size` pixels."""
    return Svg(size, height or size, title, view=(100, 100))


def shadow(doc, cx=50, cy=88, rx=30, ry=7, opacity=0.22):
    """The soft ground shadow a board piece stands on."""
    doc.ellipse(cx, cy, rx, ry, P["shadow"], opacity=opacity)


def shine(doc, cx, cy, rx, ry, opacity=0.55):
    """The highlight in a shape's upper left."""
    doc.ellipse(cx, cy, rx, ry, P["white"], opacity=opacity)


def outlined(colour):
    return outline_of(colour)


def lighter(colour, k=0.35):
    return shade(colour, k)


def darker(colour, k=0.25):
    return shade(colour, -k)
