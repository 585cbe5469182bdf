"""Drawing pieces shared by several chains: soil, leaves, blades, trunks,
canopies, fruit, sparkles. Each draws into a document with the house
outline."""

import math

from style import DETAIL, FINE, LINE, P, darker, lighter, outlined, shine
from svg import blob, mix, poly, pts, smooth, star


def soil(doc, cx=50, cy=82, rx=28, ry=9, colour=None):
    colour = colour or P["soil"]
    doc.path("M%s A%s %s 0 0 1 %s Z" % (pts([(cx - rx, cy)]), rx, ry * 1.6, pts([(cx + rx, cy)])),
             colour, outlined(colour), LINE)
    doc.ellipse(cx - rx * 0.35, cy - ry * 0.55, rx * 0.28, ry * 0.28, lighter(colour, 0.25))


def leaf_path(bx, by, angle, length, width, curl=0.0):
    """A pointed leaf from its base along `angle` (degrees, 0 = up, clockwise)."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)      # along the leaf
    nx, ny = -uy, ux                        # across it
    tip = (bx + ux * length + nx * curl, by + uy * length + ny * curl)
    mid = (bx + ux * length * 0.45 + nx * curl * 0.4, by + uy * length * 0.45 + ny * curl * 0.4)
    left = (mid[0] - nx * width, mid[1] - ny * width)
    right = (mid[0] + nx * width, mid[1] + ny * width)
    return ("M%s Q%s %s Q%s %s Z" % (pts([(bx, by)]), pts([left]), pts([tip]), pts([right]), pts([(bx, by)])),
            tip, mid)


def leaf(doc, bx, by, angle, length, width, colour, vein=True, curl=0.0, line=LINE):
    d, tip, mid = leaf_path(bx, by, angle, length, width, curl)
    doc.path(d, colour, outlined(colour), line)
    if vein:
        doc.stroke("M%s Q%s %s" % (pts([(bx, by)]), pts([mid]), pts([tip])), darker(colour, 0.3), FINE,
                   opacity=0.8)


def blade(doc, bx, by, angle, length, width, colour, bend=6.0, line=LINE):
    """A grass blade: a thin curved wedge."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    nx, ny = -uy, ux
    tip = (bx + ux * length + nx * bend, by + uy * length + ny * bend)
    c = (bx + ux * length * 0.55 + nx * bend * 0.2, by + uy * length * 0.55 + ny * bend * 0.2)
    d = "M%s Q%s %s Q%s %s Z" % (pts([(bx - nx * width, by - ny * width)]),
                                 pts([(c[0] - nx * width * 0.6, c[1] - ny * width * 0.6)]), pts([tip]),
                                 pts([(c[0] + nx * width * 0.6, c[1] + ny * width * 0.6)]),
                                 pts([(bx + nx * width, by + ny * width)]))
    doc.path(d, colour, outlined(colour), line)


def stem(doc, x0, y0, x1, y1, colour, width=3.0, bend=0.0):
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    d = "M%s Q%s %s" % (pts([(x0, y0)]), pts([(mx, my)]), pts([(x1, y1)]))
    doc.stroke(d, outlined(colour), width + 2.4)
    doc.stroke(d, colour, width)


def trunk(doc, x, y_base, y_top, w_base, w_top, colour, lean=0.0):
    d = poly([(x - w_base, y_base), (x - w_top + lean, y_top), (x + w_top + lean, y_top), (x + w_base, y_base)])
    doc.path(d, colour, outlined(colour), LINE)
    doc.stroke("M%s L%s" % (pts([(x - w_base * 0.35, y_base - 3)]), pts([(x - w_top * 0.3 + lean, y_top + 4)])),
               darker(colour, 0.25), FINE)


def cluster(doc, circles, colour, line=LINE, shading=True):
    """A shape made of overlapping circles with one outline round the whole."""
    edge = outlined(colour)
    for cx, cy, r in circles:
        doc.circle(cx, cy, r + line / 2, edge)
    for cx, cy, r in circles:
        doc.circle(cx, cy, r - line / 2, colour)
    if shading:
        dark = darker(colour, 0.12)
        for cx, cy, r in circles:
            doc.circle(cx + r * 0.18, cy + r * 0.22, r * 0.62, dark)
        light = lighter(colour, 0.22)
        for cx, cy, r in sorted(circles, key=lambda c: c[0] + c[1])[:2]:
            doc.circle(cx - r * 0.25, cy - r * 0.3, r * 0.38, light)


def canopy_circles(cx, cy, rx, ry, seed=1, lumps=9):
    r = min(rx, ry) * 0.46
    circles = [(cx, cy, min(rx, ry) * 0.78)]
    for i in range(lumps):
        a = math.radians(i * 360.0 / lumps + seed * 17)
        k = 1 + 0.14 * math.sin(seed * 3.1 + i * 2.3)
        circles.append((cx + math.cos(a) * (rx - r), cy + math.sin(a) * (ry - r) * 0.95, r * k))
    return circles


def canopy(doc, cx, cy, rx, ry, colour, seed=1, lumps=9, wobble=0.09, highlight=True):
    """A tree's crown: lumps of leaves round a full middle."""
    cluster(doc, canopy_circles(cx, cy, rx, ry, seed, lumps), colour, shading=highlight)


def fruit(doc, cx, cy, r, colour, leaf_colour=None):
    doc.circle(cx, cy, r, colour, outlined(colour), LINE * 0.75)
    doc.circle(cx - r * 0.35, cy - r * 0.35, r * 0.32, lighter(colour, 0.55))
    if leaf_colour:
        leaf(doc, cx + r * 0.1, cy - r * 0.9, 35, r * 0.9, r * 0.35, leaf_colour, vein=False, line=LINE * 0.6)


def sparkle(doc, cx, cy, r, colour=None, opacity=1.0):
    colour = colour or P["white"]
    doc.polygon(star(cx, cy, r, r * 0.3, 4, -90), colour, opacity=opacity)


def starshape(doc, cx, cy, r, colour, turn=-90, line=LINE):
    doc.polygon(star(cx, cy, r, r * 0.48, 5, turn), colour, outlined(colour), line)


def withered(colour):
    """A leaf's colour once the plant has dried out."""
    return mix(colour, "#a07845", 0.75)


def regrowing(colour):
    """A young colour for a plant growing back."""
    return mix(colour, "#b8e06a", 0.35)


def droplet(doc, cx, cy, r, colour):
    d = "M%s C%s %s %s Z" % (pts([(cx, cy - r * 1.6)]), pts([(cx + r * 1.4, cy - r * 0.2)]),
                             pts([(cx + r * 0.9, cy + r)]), pts([(cx, cy + r)]))
    d2 = "M%s C%s %s %s Z" % (pts([(cx, cy - r * 1.6)]), pts([(cx - r * 1.4, cy - r * 0.2)]),
                              pts([(cx - r * 0.9, cy + r)]), pts([(cx, cy + r)]))
    doc.path(d, colour, outlined(colour), LINE * 0.7)
    doc.path(d2, colour, outlined(colour), LINE * 0.7)
    doc.path(d, colour)


def rounded_poly(points, radius=3.0):
    """A closed outline through the points with its corners rounded a little."""
    return smooth(points, True, 0.2) if radius else poly(points)


def bubble(doc, cx, cy, r):
    doc.circle(cx, cy, r, P["white"], P["sea"], DETAIL * 0.7, fill_opacity=0.5)
    shine(doc, cx - r * 0.3, cy - r * 0.3, r * 0.3, r * 0.3, 0.9)
