"""Pictures of the left panel, the buttons both programs share and the
controls below the board, in the decorated and the plain variant."""

from shapes import (INK, PANEL, PANEL_RGB, NIGHT, NIGHT_RGB, INK_RGB, svg, vgrad,
                    rgrad, rect, circle, path, line, text, group)

# Button grounds shared with the editor must be opaque and free of pure
# black: their rounded corners are filled with the panel ground instead.
OUTLINE = "#1c1420"

LIGHT_TOP, LIGHT_BOTTOM = "#e0b27c", "#bd8450"     # takes dark and light labels
DARK_TOP, DARK_BOTTOM = "#5a3478", "#3e2258"       # selected, light labels


def _button(w, h, top, bottom, edge, highlight, rx=5, pressed=False):
    defs = vgrad("g", top, bottom)
    body = rect(0, 0, w, h, PANEL)
    body += rect(0.5, 0.5, w - 1, h - 1, "url(#g)", rx, edge, 1)
    if pressed:
        body += path("M%g %g H%g" % (rx, 2, w - rx), stroke="#24122e", sw=1.5,
                     extra='opacity="0.7"')
    else:
        body += path("M%g %g H%g" % (rx, 1.8, w - rx), stroke=highlight, sw=1.2,
                     extra='opacity="0.85"')
    return svg(w, h, body, defs)


def shared_buttons(out):
    # grapheme buttons (40 x 26) and the long toggles (85 x 24)
    out("images/bouton1b.lif", _button(40, 26, LIGHT_TOP, LIGHT_BOTTOM, "#7a4c2a", "#f6dcb8"),
        "opaque", PANEL_RGB)
    out("images/bouton2b.lif", _button(40, 26, DARK_TOP, DARK_BOTTOM, "#a27cc0", "#24122e",
                                       pressed=True), "opaque", PANEL_RGB)
    out("images/bouton1btlong.lif", _button(85, 24, LIGHT_TOP, LIGHT_BOTTOM, "#7a4c2a", "#f6dcb8",
                                            rx=8), "opaque", PANEL_RGB)
    out("images/bouton2btlong.lif", _button(85, 24, DARK_TOP, DARK_BOTTOM, "#a27cc0", "#24122e",
                                            rx=8, pressed=True), "opaque", PANEL_RGB)
    # counter arrows (25 x 25), light labels drawn on them
    out("images/bouton1d.lif", _button(25, 25, "#8a5aa8", "#5e3a7c", "#c4a2dc", "#d8c0ea", rx=6),
        "opaque", PANEL_RGB)
    out("images/bouton2d.lif", _button(25, 25, "#4a2a64", "#3a1e52", "#a27cc0", "#24122e", rx=6,
                                       pressed=True), "opaque", PANEL_RGB)
    # plate behind the export label, the menu entries and the editor's labels
    out("images/boutonexport.lif", _button(148, 27, "#76468e", "#552e6e", "#b48ccc", "#c8a8dc",
                                           rx=9), "opaque", PANEL_RGB)


def border_tiles(out):
    # one 16-pixel band, outside to inside; each tile repeats seamlessly
    band = [("#2a1c30", 2), ("#6e4a78", 3), ("#8c6296", 4), ("#6e4a78", 3),
            ("#b894c0", 1), ("#3a2840", 2), ("#5a4260", 1)]

    def band_rects(horizontal, flip):
        body, pos = "", 0
        for colour, width in band:
            p = 16 - pos - width if flip else pos
            if horizontal:
                body += rect(0, p, 16, width, colour)
            else:
                body += rect(p, 0, width, 16, colour)
            pos += width
        # a small stud in the middle of every tile
        c = 16 - 7.5 if flip else 7.5
        if horizontal:
            body += circle(8, c, 1.6, "#d9b8e0") + circle(8.4, c + 0.4, 0.8, "#8c6296")
        else:
            body += circle(c, 8, 1.6, "#d9b8e0") + circle(c + 0.4, 8.4, 0.8, "#8c6296")
        return body

    out("images/borduregauche.lif", svg(16, 16, band_rects(False, False)), "opaque", PANEL_RGB)
    out("images/borduredroite.lif", svg(16, 16, band_rects(False, True)), "opaque", PANEL_RGB)
    out("images/bordurehaut.lif", svg(16, 16, band_rects(True, False)), "opaque", PANEL_RGB)
    out("images/bordurebas.lif", svg(16, 16, band_rects(True, True)), "opaque", PANEL_RGB)

    def corner(rot):
        # drawn as the top-left corner, then turned
        body = rect(0, 0, 16, 16, NIGHT)
        parts = ""
        # nested quarter rings
        pos = 0
        for colour, width in band:
            r = 16 - pos
            parts += '<path d="M%g 16 A%g %g 0 0 1 16 %g L16 16 Z" fill="%s"/>' % (pos, r, r, pos, colour)
            pos += width
        parts += rect(15, 15, 1, 1, "#5a4260")
        parts += circle(9.5, 9.5, 2.2, "#f2c14e") + circle(9.9, 9.9, 1.0, "#b8862a")
        body += '<g transform="rotate(%d 8 8)">%s</g>' % (rot, parts)
        return svg(16, 16, body)

    out("images/coinhautgauche.lif", corner(0), "opaque", NIGHT_RGB)
    out("images/coinhautdroit.lif", corner(90), "opaque", NIGHT_RGB)
    out("images/coinbasdroite.lif", corner(180), "opaque", NIGHT_RGB)
    out("images/coinbasgauche.lif", corner(270), "opaque", NIGHT_RGB)


def panel_pictures(out):
    # editor icon: sliders; clear-selection icon: a rubber
    sl = rect(0.5, 0.5, 15, 15, "#f2c14e", 3.5, INK, 1)
    for i, k in enumerate((5, 10, 7)):
        y = 4 + i * 4
        sl += line(3.5, y, 12.5, y, INK, 1.2) + circle(k, y, 1.7, "#ffffff", INK, 0.8)
    out("images/boutonr1a.lif", svg(16, 16, sl), "mask", INK_RGB)
    er = rect(0.5, 0.5, 15, 15, "#7fd0e6", 3.5, INK, 1)
    er += '<g transform="rotate(-35 8 8)">' + rect(2.5, 5.5, 11, 5, "#ff8fa8", 1.2, INK, 0.9) \
        + rect(2.5, 5.5, 4, 5, "#ffffff", 1.2, INK, 0.9) + "</g>"
    out("images/boutonr1b.lif", svg(16, 16, er), "mask", INK_RGB)

    # the unlimited display time, drawn in the dark value field
    inf = path("M7.5 4.5 C5.5 1.5 1.5 1.5 1.5 4.5 C1.5 7.5 5.5 7.5 7.5 4.5 "
               "C9.5 1.5 13.5 1.5 13.5 4.5 C13.5 7.5 9.5 7.5 7.5 4.5 Z",
               stroke="#f0f0f0", sw=1.6)
    out("images/infini.lif", svg(15, 9, inf), "mask", (10, 30, 25))

    # menu plates and radio buttons
    def plate(w, h):
        defs = vgrad("p", "#5c3f70", "#3a2850")
        b = rect(1, 1, w - 2, h - 2, "url(#p)", 10, "#b894c0", 2)
        b += rect(5, 5, w - 10, h - 10, "none", 7, "#2a1c30", 1)
        return svg(w, h, b, defs)
    # the mode menu reaches 20 px below the menu row's top, as the item menu does, so its
    # last row lies inside the frame
    out("images/plaquemenu1.lif", plate(170, 356), "mask", (58, 40, 80))
    out("images/plaquemenu2.lif", plate(170, 230), "mask", (58, 40, 80))
    r1 = circle(10, 10, 7.5, "#f4ecf6", "#2a1c30", 2)
    out("images/radio1.lif", svg(20, 20, r1), "mask", INK_RGB)
    r2 = r1 + circle(10, 10, 4.2, "#ffb020") + circle(9, 9, 1.5, "#fff2c8")
    out("images/radio2.lif", svg(20, 20, r2), "mask", INK_RGB)

    # pause and play symbols over the centre button (both variants)
    pause = rect(21.5, 2.5, 5, 15, "#f4f4f4", 1.5, INK, 1.5) + rect(31.5, 2.5, 5, 15, "#f4f4f4", 1.5, INK, 1.5)
    out("images/boutpause.lif", svg(58, 20, pause), "mask", INK_RGB)
    play = path("M23 2.5 L37 10 L23 17.5 Z", "#f4f4f4", INK, 1.5)
    out("images/boutplay.lif", svg(58, 20, play), "mask", INK_RGB)


def title_and_tile(out):
    # home-screen background tile: faint letters on the night ground
    import random
    rnd = random.Random(7)
    body = rect(0, 0, 128, 128, "#241838")
    letters = "abcdéfilmnoprstuvz"
    for gx in range(4):
        for gy in range(4):
            ch = letters[rnd.randrange(len(letters))]
            x = gx * 32 + 16 + rnd.randint(-5, 5)
            y = gy * 32 + 24 + rnd.randint(-4, 4)
            rot = rnd.randint(-25, 25)
            body += text(x, y, ch, 22, "#30214a", weight="bold",
                         extra='transform="rotate(%d %d %d)"' % (rot, x, y - 7))
    for gx in range(4):
        for gy in range(4):
            body += circle(gx * 32 + 31, gy * 32 + 4, 1.2, "#3a2a58")
    out("images/ci.lif", svg(128, 128, body), "opaque", (36, 24, 56))

    # title: bouncy letters with a thick outline
    colours = ["#ff6f61", "#ffb020", "#ffd84d", "#5cc8b0", "#6ec6ff", "#b38cff", "#ff8fb1", "#ffb020"]
    widths = [778, 611, 556, 611, 500, 556, 389, 278]
    size, spacing = 84, 3
    total = sum(widths) * size / 1000 + spacing * 7
    x = (380 - total) / 2
    defs = vgrad("shine", "#ffffff", "#ffffff")
    body = ""
    # soft shadow plate
    body += rect(14, 78, 352, 30, "#1a1028", 15, extra='opacity="0.55"')
    for i, ch in enumerate("Quenzari"):
        w = widths[i] * size / 1000
        cx = x + w / 2
        dy = (-5, 3, -3, 4, -4, 2, -2, 3)[i]
        rot = (-7, 5, -4, 6, -5, 4, -3, 6)[i]
        t = 'transform="rotate(%d %g 60)"' % (rot, cx)
        body += text(cx + 3, 90 + dy + 4, ch, size, "#1a1028", stroke="#1a1028", sw=12, extra=t)
        body += text(cx, 90 + dy, ch, size, colours[i], stroke=INK, sw=9, extra=t)
        body += text(cx, 90 + dy, ch, size, colours[i], extra=t)
        x += w + spacing
    # two little stars
    def star(cx, cy, r, colour):
        import math
        pts = []
        for k in range(10):
            a = math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append("%.2f,%.2f" % (cx + rr * math.cos(a), cy - rr * math.sin(a)))
        return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
            " ".join(pts), colour, INK)
    body += star(22, 22, 13, "#ffd84d") + star(358, 30, 10, "#ff8fb1") + star(345, 104, 7, "#6ec6ff")
    out("images/vizotitre2.lif", svg(380, 119, body, defs), "mask", INK_RGB)


# --- controls below the board -------------------------------------------

def _decor_button(w, h, top, bottom, edge, rx):
    defs = vgrad("b", top, bottom)
    b = rect(1, 1, w - 2, h - 2, "url(#b)", rx, INK, 2)
    b += path("M%g 4.5 H%g" % (rx + 2, w - rx - 2), stroke="#ffffff", sw=2, extra='opacity="0.45"')
    b += rect(3, 3, w - 6, h - 6, "none", rx - 2, edge, 1, extra='opacity="0.6"')
    return defs, b


def _plain_button(w, h, rx):
    b = rect(0.5, 0.5, w - 1, h - 1, "#3c4058", rx, "#6c7290", 1)
    return "", b


def _arrow(w, h, left):
    pts = [(12, 8), (22, 8), (22, 4), (30, 13), (22, 22), (22, 18), (12, 18)]
    if left:
        pts = [(w - x, y) for x, y in pts]
    return "M" + " L".join("%g %g" % p for p in pts) + " Z"


def board_controls(out):
    for suffix, decor in (("", True), ("2", False)):
        arrow_suffix = "" if decor else "_2"
        if decor:
            d, b = _decor_button(77, 33, "#56d0d8", "#2a93a0", "#c8f4f6", 10)
        else:
            d, b = _plain_button(77, 33, 6)
        out("images/boutonrevoir%s.lif" % suffix, svg(77, 33, b, d), "mask",
            INK_RGB if decor else (60, 64, 88))
        if decor:
            cap = text(29, 15, "revoir", 15, "#ffffff", stroke=INK, sw=3.5)
        else:
            cap = text(29, 15, "revoir", 14, "#e2e4ec", weight="normal")
        out("images/boutrevoirtxt%s.lif" % suffix, svg(58, 20, cap), "mask",
            INK_RGB if decor else (60, 64, 88))
        for name, left in (("boutfleche", False), ("boutfleche2", True)):
            if decor:
                d, b = _decor_button(39, 26, "#ffd45a", "#f29a2e", "#fff0b8", 8)
                b += path(_arrow(39, 26, left), "#ffffff", INK, 2)
            else:
                d, b = _plain_button(39, 26, 5)
                b += path(_arrow(39, 26, left), "#d8dbe6", "#d8dbe6", 1)
            out("images/%s%s.lif" % (name, arrow_suffix), svg(39, 26, b, d), "mask",
                INK_RGB if decor else (60, 64, 88))
        # the plate that carries the button row
        if decor:
            d = vgrad("p", "#b86a3a", "#8a4424")
            b = rect(1, 1, 199, 64, "url(#p)", 14, INK, 2)
            b += rect(5, 5, 191, 56, "none", 10, "#e0a070", 1.5, extra='opacity="0.7"')
            for sx, sy in ((10, 10), (191, 10), (10, 56), (191, 56)):
                b += circle(sx, sy, 3, "#f2d2a8", INK, 1) + line(sx - 1.8, sy, sx + 1.8, sy, INK, 1)
        else:
            d = ""
            b = rect(0.5, 0.5, 200, 65, "#2a2640", 8, "#4c4868", 1)
        out("images/plaque%s.lif" % suffix, svg(201, 66, b, d), "mask",
            INK_RGB if decor else (42, 38, 64))


def options_plate(out):
    for n, decor in (("1", True), ("2", False)):
        matte = INK_RGB if decor else (46, 44, 66)
        if decor:
            hover = rect(1, 1, 46, 42, "#f2a93a", 9, INK, 2) + rect(4, 4, 40, 36, "none", 6, "#ffe0a0", 1)
            faint = rect(1.5, 1.5, 45, 41, "#4a3460", 9, "#7a5c92", 1.5)
            faint += text(24, 29, "Aa", 18, "#7a5c92")
            d = vgrad("o", "#f6c060", "#e08a30")
            opened = rect(1, 1, 136, 140, "url(#o)", 12, INK, 2)
            opened += rect(5, 5, 128, 132, "none", 9, "#ffe6b0", 1.5, extra='opacity="0.8"')
        else:
            hover = rect(0.5, 0.5, 47, 43, "#4a4e6a", 6, "#8a90b0", 1)
            faint = rect(0.5, 0.5, 47, 43, "#2c2a40", 6, "#44425c", 1)
            faint += text(24, 28, "Aa", 16, "#55536e", weight="normal")
            d = ""
            opened = rect(0.5, 0.5, 137, 141, "#34364c", 6, "#6c7290", 1)
        out("images/pplaque%s.lif" % n, svg(48, 44, hover), "mask", matte)
        out("images/pplaquefant%s.lif" % n, svg(48, 44, faint), "mask", matte)
        out("images/pplaqueg%s.lif" % n, svg(138, 142, opened, d), "mask", matte)

        def btn(w, h, label, size, family_weight="bold"):
            if decor:
                dd, b = _decor_button(w, h, "#8a5ac8", "#5a3496", "#d0b8f0", 7)
                b += text(w / 2, h / 2 + size * 0.36, label, size, "#ffffff", stroke=INK, sw=3,
                          weight=family_weight)
            else:
                dd, b = _plain_button(w, h, 4)
                b += text(w / 2, h / 2 + size * 0.36, label, size, "#e2e4ec", weight="normal")
            return svg(w, h, b, dd)

        out("images/boutonaa%s.lif" % n, btn(36, 32, "Aa", 17), "mask", matte)
        out("images/boutonaa-%s.lif" % n, btn(60, 28, "A \u2212", 16), "mask", matte)
        out("images/boutonaa+%s.lif" % n, btn(60, 28, "A +", 18), "mask", matte)
        out("images/boutonmaj%s.lif" % n, btn(104, 26, "MAJUSCULES", 12), "mask", matte)
        out("images/boutonauto%s.lif" % n, btn(104, 26, "comme écrit", 13), "mask", matte)
        out("images/boutonmin%s.lif" % n, btn(104, 26, "minuscules", 13), "mask", matte)


def build(out):
    shared_buttons(out)
    border_tiles(out)
    panel_pictures(out)
    title_and_tile(out)
    board_controls(out)
    options_plate(out)
