"""Writes every picture of data/images and data/animations: the SVG of each
one goes to a work folder, rsvg-convert rasterises it, and flatten.py turns
the result into the opaque PNG that is stored under the program's name.

usage: pictures.py DATA_DIR WORK_DIR"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import errors  # noqa: E402
import scene  # noqa: E402
import ui  # noqa: E402
from flatten import flatten  # noqa: E402
from pngio import read_png  # noqa: E402

# Sizes the programs' drawing positions and click areas call for; a strip's
# width is its cell width times its frame count.
EXPECTED = {
    "images/bouton1b.lif": (40, 26), "images/bouton2b.lif": (40, 26),
    "images/boutonexport.lif": (148, 27),
    "images/plaquemenu1.lif": (170, 356), "images/plaquemenu2.lif": (170, 230),
    "images/borduregauche.lif": (16, 16), "images/coinhautgauche.lif": (16, 16),
    "images/boutonr1a.lif": (16, 16), "images/boutonr1b.lif": (16, 16),
    "animations/tapeanim.lif": (111 * 2, 230), "animations/marcheanim.lif": (157 * 5, 240),
    "animations/balai.lif": (129 * 3, 226), "animations/chif.lif": (137 * 3, 166),
    "animations/rangeeboutanim.lif": (129 * 3, 39), "images/rangeebout.lif": (129, 39),
    "images/potardb.lif": (102 * 2, 26), "images/confetb.lif": (6 * 5, 4),
    "images/vizotitre2.lif": (380, 119), "images/plaque.lif": (201, 66),
    "images/pplaqueg1.lif": (138, 142), "images/err0.lif": (360, 136),
}


def main():
    data, work = sys.argv[1], sys.argv[2]
    made = []

    def out(name, svg_text, mode, matte):
        svg_path = os.path.join(work, name.replace("/", "_") + ".svg")
        png_path = svg_path[:-4] + ".png"
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(svg_text)
        subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, svg_path], check=True)
        dst = os.path.join(data, name)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        flatten(png_path, dst, mode, matte)
        made.append(name)

    ui.build(out)
    scene.build(out)
    errors.build(out)
    for i in range(1, 6):
        EXPECTED["images/confet%d.lif" % i] = (36, 6)
    bad = []
    for name, size in EXPECTED.items():
        w, h, _ = read_png(os.path.join(data, name))
        if (w, h) != size:
            bad.append("%s is %dx%d, expected %dx%d" % (name, w, h, size[0], size[1]))
    if len(set(made)) != len(made):
        bad.append("a picture was written twice")
    if bad:
        sys.exit("\n".join(bad))
    print("%d pictures" % len(made))


if __name__ == "__main__":
    main()
