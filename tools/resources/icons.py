"""The two programs' icons: the desktop's (hicolor, every usual size and the
scalable SVG) and the picture each program gives its window. Drawn without
text, so the SVG looks the same whatever fonts the desktop has.

usage: icons.py DATA_DIR WORK_DIR"""

import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pngio import read_png, write_png_rgba  # noqa: E402
from shapes import INK, svg, vgrad, rect, circle, path, line  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
WINDOW_ICON_SIZE = 128
GAME_ID = "fr.quenzari.Quenzari"
EDITOR_ID = "fr.quenzari.Borvexan"


def _star(cx, cy, r, colour, sw):
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append("%.2f,%.2f" % (cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" '
            'stroke-linejoin="round"/>' % (" ".join(pts), colour, INK, sw))


def _tile():
    """The rounded night-blue tile both icons stand on, with the panel's
    purple rim."""
    defs = vgrad("ground", "#3c2a5c", "#1e1432")
    body = rect(12, 12, 232, 232, "url(#ground)", 52, INK, 8)
    body += rect(22, 22, 212, 212, "none", 43, "#8c6296", 5)
    body += path("M64 34 H192", stroke="#ffffff", sw=5, extra='opacity="0.25"')
    return defs, body


def _outlined(d, colour, width, outline=18):
    """A stroke with the cartoon set's dark outline around it."""
    return (path(d, stroke=INK, sw=width + outline), path(d, stroke=colour, sw=width))


def game_icon():
    defs, body = _tile()
    # a bold Q in the title's first colour: the ring, then the tail over it
    tail = "M136 144 L198 196"
    tail_ink, tail_fill = _outlined(tail, "#ff6f61", 30)
    body += circle(124, 118, 62, "none", INK, 48) + tail_ink
    body += circle(124, 118, 62, "none", "#ff6f61", 34) + tail_fill
    # the shine of the title's letters
    body += path("M84 96 A50 50 0 0 1 122 72", stroke="#ffffff", sw=7, extra='opacity="0.55"')
    body += _star(198, 62, 30, "#ffd84d", 5)
    body += _star(58, 200, 17, "#6ec6ff", 4)
    return svg(256, 256, body, defs)


def editor_icon():
    defs, body = _tile()
    # three sliders, as on a control plate
    for y, x, colour in ((78, 158, "#ffd84d"), (128, 92, "#56d0d8"), (178, 138, "#ff8fb1")):
        body += line(56, y, 200, y, INK, 22)
        body += line(56, y, 200, y, "#2a1c30", 12)
        body += line(56, y, x, y, colour, 8, extra='opacity="0.6"')
        body += circle(x, y, 21, colour, INK, 6)
        body += circle(x - 6, y - 7, 5, "#ffffff", extra='opacity="0.7"')
    return svg(256, 256, body, defs)


def main():
    data, work = sys.argv[1], sys.argv[2]
    for program_id, source, window_icon in ((GAME_ID, game_icon(), "iconequenzari.lif"),
                                            (EDITOR_ID, editor_icon(), "iconeborvexan.lif")):
        scalable = os.path.join(data, "icons", "hicolor", "scalable", "apps", program_id + ".svg")
        os.makedirs(os.path.dirname(scalable), exist_ok=True)
        with open(scalable, "w", encoding="utf-8") as f:
            f.write(source)

        def render(size, dst):
            raw = os.path.join(work, "%s-%d.png" % (program_id, size))
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png",
                            "-o", raw, scalable], check=True)
            w, h, rows = read_png(raw)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            write_png_rgba(dst, w, h, rows)

        for size in SIZES:
            render(size, os.path.join(data, "icons", "hicolor", "%dx%d" % (size, size), "apps",
                                      program_id + ".png"))
        render(WINDOW_ICON_SIZE, os.path.join(data, "images", window_icon))
    print("%d icons" % (2 * (len(SIZES) + 2)))


if __name__ == "__main__":
    main()
