"""The funny 'broken screen' pictures that scroll onto the board before a
series. Each is 360 x 136 and repeats over the board's screen, so their left
and right edges meet cleanly."""

import random

from shapes import INK, INK_RGB, svg, rect, circle, ellipse, path, line, text

W, H = 360, 136


def _sad_screen():
    b = rect(0, 0, W, H, "#2a5ac8")
    b += rect(0, 0, W, 4, "#4a7ae8") + rect(0, H - 4, W, 4, "#1a3a98")
    b += circle(70, 66, 34, "#ffd84d", INK, 3)
    b += circle(58, 56, 5, INK) + circle(82, 56, 5, INK)
    b += path("M52 86 Q70 70 88 86", stroke=INK, sw=4)
    b += ellipse(93, 66, 4, 6, "#8fd8ff", INK, 1.5)
    b += text(128, 50, "Oups !", 30, "#ffffff", anchor="start")
    b += text(128, 78, "Le lapin a grignoté", 17, "#dfe8ff", anchor="start", weight="normal")
    b += text(128, 98, "le câble des lettres.", 17, "#dfe8ff", anchor="start", weight="normal")
    b += text(128, 122, "Appuyez sur une carotte...", 13, "#a8c0ff", anchor="start",
              weight="normal", style="italic")
    return b


def _colour_bars():
    colours = ["#f0f0f0", "#f0e040", "#40e0e0", "#58d858", "#e040e0", "#e04040", "#4040e0", "#282838"]
    b = ""
    for i, c in enumerate(colours):
        b += rect(i * 45, 0, 45, 96, c)
    for i in range(8):
        b += rect(i * 45, 96, 45, 40, "#1a1a2a" if i % 2 else "#3a3a4a")
    b += rect(80, 36, 200, 50, "#1a1a2a", 10, "#ffffff", 3)
    b += text(180, 70, "PAS DE SIGNAL", 22, "#ffffff")
    # a cat peeking over the bars, shocked
    b += path("M300 96 L306 70 L318 84 L334 84 L346 70 L352 96 Z", "#ff9a4a", INK, 3)
    b += circle(318, 92, 4, "#ffffff", INK, 1.5) + circle(334, 92, 4, "#ffffff", INK, 1.5)
    b += text(36, 124, "réglez l'antenne !", 13, "#e0e0f0", anchor="start", weight="normal",
              style="italic")
    return b


def _bug_screen():
    rnd = random.Random(11)
    b = rect(0, 0, W, H, "#1c2a24")
    for _ in range(180):
        x, y = rnd.randrange(0, W, 8), rnd.randrange(0, H, 8)
        c = rnd.choice(["#2e6a50", "#3a8a64", "#1f4a3a", "#58b080", "#24503e"])
        b += rect(x, y, 8, 8, c)
    for y in range(12, H, 18):
        s = "".join(rnd.choice("01") for _ in range(40))
        b += text(4, y, s, 11, "#5ad8a0", family="Liberation Mono", weight="normal",
                  anchor="start", extra='opacity="0.5"')
    # the bug itself
    b += '<g transform="rotate(20 180 68)">'
    for k in (-1, 1):
        for j in range(3):
            y = 56 + j * 12
            b += path("M%g %g l%g -6 l%g 4" % (180 + k * 18, y, k * 16, k * 8), stroke=INK, sw=3)
    b += ellipse(180, 70, 22, 28, "#ff5a4a", INK, 3)
    b += line(180, 44, 180, 98, INK, 2.5)
    b += circle(170, 62, 4, INK) + circle(192, 78, 5, INK) + circle(172, 84, 3, INK)
    b += circle(180, 40, 12, "#3a2440", INK, 2.5)
    b += circle(175, 37, 3.5, "#ffffff") + circle(186, 37, 3.5, "#ffffff")
    b += circle(176, 37, 1.5, INK) + circle(187, 37, 1.5, INK)
    b += path("M174 28 q-6 -12 -14 -12 M186 28 q6 -12 14 -12", stroke=INK, sw=2.5)
    b += "</g>"
    b += rect(236, 100, 112, 26, "#ffd84d", 6, INK, 2.5)
    b += text(292, 119, "un bug !", 17, INK)
    return b


def _snow_screen():
    rnd = random.Random(23)
    b = rect(0, 0, W, H, "#5a5a68")
    for _ in range(1400):
        x, y = rnd.randrange(0, W, 3), rnd.randrange(0, H, 3)
        v = rnd.randrange(70, 240)
        b += rect(x, y, 3, 3, "#%02x%02x%02x" % (v, v, min(255, v + 10)))
    for y in (30, 31, 88, 89, 90):
        b += rect(0, y, W, 1, "#e8e8f4", extra='opacity="0.6"')
    b += rect(104, 44, 152, 48, "#2a2a38", 12, "#ffffff", 3, extra='opacity="0.92"')
    b += text(180, 76, "chhhhhh...", 24, "#ffffff", style="italic")
    return b


def _lost_letters():
    rnd = random.Random(5)
    b = rect(0, 0, W, H, "#3a1e5a")
    b += text(180, 40, "Erreur 404", 26, "#ffd84d", stroke=INK, sw=4)
    b += text(180, 62, "lettres introuvables", 15, "#e8dcff", weight="normal")
    colours = ["#ff6f61", "#ffd84d", "#5cc8b0", "#6ec6ff", "#ff8fb1", "#b38cff"]
    for k, ch in enumerate("abcdefghijk"):
        x = 18 + k * 31 + rnd.randint(-4, 4)
        y = 100 + rnd.randint(-6, 16)
        rot = rnd.randint(-50, 50)
        b += text(x, y, ch, 26, colours[k % len(colours)], stroke=INK, sw=3.5,
                  extra='transform="rotate(%d %d %d)"' % (rot, x, y - 9))
    return b


PICTURES = [_sad_screen, _colour_bars, _bug_screen, _snow_screen, _lost_letters]


def build(out):
    for n, draw in enumerate(PICTURES):
        out("images/err%d.lif" % n, svg(W, H, draw()), "opaque", INK_RGB)
