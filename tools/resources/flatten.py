"""Turns the RGBA output of rsvg-convert into the opaque RGB pictures the
programs load.

The game keys pure green (0, 255, 0) out of its pictures; the editor sets no
key colour, so there pure black is transparent. Two modes follow from that:

- "mask": pixels with little coverage become exactly (0, 255, 0); the rest
  are composited over a matte colour chosen to match the outline, so edges
  stay clean instead of fading into green.
- "opaque": everything is composited over a ground colour, for pictures that
  both programs draw and that must show whole in either.

In both modes an opaque pixel never ends up as exact key green or exact
black, so nothing disappears by accident."""

from pngio import read_png, write_png_rgb

KEY = (0, 255, 0)
ALPHA_CUT = 110


def flatten(src, dst, mode, matte):
    width, height, rows = read_png(src)
    mr, mg, mb = matte
    out = []
    for line in rows:
        rgb = bytearray(width * 3)
        for x in range(width):
            r, g, b, a = line[4 * x:4 * x + 4]
            if mode == "mask" and a < ALPHA_CUT:
                r, g, b = KEY
            else:
                if a < 255:
                    # rsvg writes straight (unpremultiplied) colour
                    r = (r * a + mr * (255 - a) + 127) // 255
                    g = (g * a + mg * (255 - a) + 127) // 255
                    b = (b * a + mb * (255 - a) + 127) // 255
                if (r, g, b) == KEY:
                    g = 254
                elif (r, g, b) == (0, 0, 0):
                    r, g, b = 8, 6, 10
            rgb[3 * x:3 * x + 3] = bytes((r, g, b))
        out.append(rgb)
    write_png_rgb(dst, width, height, out)
