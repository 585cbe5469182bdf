"""A small SVG writer that only emits what the game's loader draws (see
docs/art.md): svg, g, path, rect, circle, ellipse, line, polyline, polygon and
plain attributes. Numbers are rounded so the files stay short and stable."""

import colorsys
import math


def num(value):
    text = "%.1f" % value
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


# ---- colours -------------------------------------------------------------

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c * 255)))) for c in (r, g, b))


def shade(colour, k):
    """k < 0 darkens towards black, k > 0 lightens towards white (-1..1)."""
    r, g, b = rgb(colour)
    if k < 0:
        f = 1 + k
        return hexc(r * f, g * f, b * f)
    return hexc(r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k)


def outline_of(colour):
    """The outline of a fill: the same hue, much darker and a little more saturated."""
    r, g, b = rgb(colour)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return hexc(*colorsys.hls_to_rgb(h, max(0.0, l * 0.38), min(1.0, s * 1.1 + 0.05)))


def mix(a, b, t):
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def hsl(h, s, l):
    return hexc(*colorsys.hls_to_rgb((h % 360) / 360.0, l, s))


def gray(colour):
    r, g, b = rgb(colour)
    v = r * 0.3 + g * 0.59 + b * 0.11
    return hexc(v, v, v)


# ---- geometry ------------------------------------------------------------

def star(cx, cy, outer, inner, n=5, turn=-90):
    out = []
    for i in range(n * 2):
        a = math.radians(turn + i * 180.0 / n)
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular(cx, cy, r, n, turn=-90, sx=1.0, sy=1.0):
    return [(cx + r * sx * math.cos(math.radians(turn + i * 360.0 / n)),
             cy + r * sy * math.sin(math.radians(turn + i * 360.0 / n))) for i in range(n)]


def smooth(points, closed=True, tension=0.5):
    """A path through the points with Catmull-Rom curves (as cubic Beziers)."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(pts([p]) for p in points)
    d = ["M%s" % pts([points[0]])]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append("C%s %s %s" % (pts([c1]), pts([c2]), pts([p2])))
    if closed:
        d.append("Z")
    return " ".join(d)


def blob(cx, cy, rx, ry, n=9, wobble=0.08, seed=1, turn=0.0):
    """A soft lumpy round shape; the same seed gives the same lumps."""
    points = []
    for i in range(n):
        a = math.radians(turn + i * 360.0 / n)
        w = 1 + wobble * math.sin(seed * 12.9898 + i * 78.233) * 1.0
        points.append((cx + rx * w * math.cos(a), cy + ry * w * math.sin(a)))
    return smooth(points)


def poly(points):
    return "M" + " L".join(pts([p]) for p in points) + " Z"


def rotate(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


# ---- the document --------------------------------------------------------

class Svg:
    """One drawing of width x height native pixels, drawn in `view` units."""

    def __init__(self, width, height, title="", view=None):
        self.width = width
        self.height = height
        self.view = view or (width, height)  # the drawing's own units, stretched over the pixels
        self.origin = (0, 0)  # the view's top left corner
        self.title = title
        self.parts = []
        self.depth = 1

    def fit(self, width, height):
        """Shows the drawing at width x height pixels: a view of another shape
        grows round its middle to that shape, so nothing is stretched."""
        vw, vh = self.view
        if vw * height > vh * width:
            grown = (vw, vw * height / width)
        else:
            grown = (vh * width / height, vh)
        self.origin = (self.origin[0] - (grown[0] - vw) / 2, self.origin[1] - (grown[1] - vh) / 2)
        self.view = grown
        self.width, self.height = width, height

    def _attrs(self, attrs):
        out = []
        for key, value in attrs.items():
            if value is None:
                continue
            key = key.rstrip("_").replace("_", "-")
            if isinstance(value, float):
                value = num(value)
            out.append('%s="%s"' % (key, value))
        return " ".join(out)

    def add(self, tag, **attrs):
        self.parts.append("  " * self.depth + "<%s %s/>" % (tag, self._attrs(attrs)))
        return self

    def open(self, transform=None, **attrs):
        attrs = dict(attrs)
        if transform:
            attrs["transform"] = transform
        text = self._attrs(attrs)
        self.parts.append("  " * self.depth + ("<g %s>" % text if text else "<g>"))
        self.depth += 1
        return self

    def close(self):
        self.depth -= 1
        self.parts.append("  " * self.depth + "</g>")
        return self

    # Shapes with the house outline: `line` is the outline colour or None.
    def path(self, d, fill, line=None, width=3.0, **extra):
        return self.add("path", d=d, fill=fill, stroke=line, stroke_width=width if line else None,
                        stroke_linejoin="round" if line else None, stroke_linecap="round" if line else None, **extra)

    def circle(self, cx, cy, r, fill, line=None, width=3.0, **extra):
        return self.add("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=line,
                        stroke_width=width if line else None, **extra)

    def ellipse(self, cx, cy, rx, ry, fill, line=None, width=3.0, **extra):
        return self.add("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill,
                        stroke=line, stroke_width=width if line else None, **extra)

    def rect(self, x, y, w, h, fill, line=None, width=3.0, r=0, **extra):
        return self.add("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                        rx=float(r) if r else None, fill=fill, stroke=line,
                        stroke_width=width if line else None, stroke_linejoin="round" if line else None, **extra)

    def polygon(self, points, fill, line=None, width=3.0, **extra):
        return self.add("polygon", points=pts(points), fill=fill, stroke=line,
                        stroke_width=width if line else None, stroke_linejoin="round" if line else None, **extra)

    def line(self, x1, y1, x2, y2, colour, width=3.0, **extra):
        return self.add("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), stroke=colour,
                        stroke_width=width, stroke_linecap="round", **extra)

    def stroke(self, d, colour, width=3.0, **extra):
        """An open line along a path."""
        return self.add("path", d=d, fill="none", stroke=colour, stroke_width=width,
                        stroke_linecap="round", stroke_linejoin="round", **extra)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                % (num(self.width), num(self.height), num(self.origin[0]), num(self.origin[1]),
                   num(self.view[0]), num(self.view[1])))
        lines = [head]
        if self.title:
            lines.append("  <title>%s</title>" % self.title.replace("&", "&amp;").replace("<", "&lt;"))
        lines.extend(self.parts)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"
