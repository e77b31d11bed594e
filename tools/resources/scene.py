"""The decorated scene right of the panel: the board's frame, the floor, the
machine with its keyboard, the counters, the antenna and the cable, and the
characters and props of the animations."""

import math
import random

from shapes import (INK, INK_RGB, NIGHT, NIGHT_RGB, svg, vgrad, rgrad, rect, circle, ellipse,
                    path, line, text, group, strip)

SKIN, SKIN_SHADE = "#f6c49a", "#e0a47a"
HAIR = "#7a3f24"
JUMPER, JUMPER_DARK, STRIPE = "#f28c28", "#c96a18", "#ffd84d"
TROUSERS, TROUSERS_DARK = "#3f74c0", "#2c568f"
SHOE = "#e0463a"

# --- the child who walks and taps --------------------------------------


def _leg(hx, hy, angle, length, colour, knee=0.0, lift=0.0):
    """A leg from the hip, swung by angle (degrees, positive = forward),
    with a knee bend and a lift of the foot; returns (svg, foot x, foot y)."""
    a = math.radians(angle)
    kx = hx + math.sin(a) * length * 0.5 + knee
    ky = hy + math.cos(a) * length * 0.5
    fx = hx + math.sin(a) * length
    fy = hy + math.cos(a) * length - lift
    s = path("M%g %g L%g %g L%g %g" % (hx, hy, kx, ky, fx, fy), stroke=INK, sw=15)
    s += path("M%g %g L%g %g L%g %g" % (hx, hy, kx, ky, fx, fy), stroke=colour, sw=11)
    shoe = ellipse(fx + 5, fy + 3, 10, 5.5, SHOE, INK, 2)
    shoe += path("M%g %g H%g" % (fx - 1, fy + 6.5, fx + 12), stroke="#fff3e0", sw=1.5)
    return s + shoe


def _arm(sx, sy, hx, hy, colour, elbow=(0, 0)):
    ex = (sx + hx) / 2 + elbow[0]
    ey = (sy + hy) / 2 + elbow[1]
    s = path("M%g %g Q%g %g %g %g" % (sx, sy, ex, ey, hx, hy), stroke=INK, sw=13)
    s += path("M%g %g Q%g %g %g %g" % (sx, sy, ex, ey, hx, hy), stroke=colour, sw=9)
    s += circle(hx, hy, 6, SKIN, INK, 2)
    return s


def _head(cx, cy, mouth="smile", look=1.0):
    s = ""
    # hair at the back, then the face
    s += circle(cx - 4, cy - 4, 27, HAIR, INK, 2.5)
    s += circle(cx, cy, 25, SKIN, INK, 2.5)
    s += path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        cx - 27, cy + 2, cx - 26, cy - 30, cx + 4, cy - 28, cx + 22, cy - 24, cx + 23, cy - 11,
        cx + 10, cy - 17, cx - 2, cy - 13, cx - 16, cy - 10, cx - 18, cy + 4),
        HAIR, INK, 2.5)
    s += path("M%g %g q6 -14 16 -10" % (cx - 2, cy - 27), stroke=INK, sw=2.5)
    # ear, tucked under the hair
    s += path("M%g %g q-7 2 -4 10 q3 3 6 0" % (cx - 13, cy - 2), SKIN_SHADE, INK, 2)
    # eye looking to the right
    s += ellipse(cx + 11, cy - 2, 5.5, 7, "#ffffff", INK, 1.8)
    s += circle(cx + 12.5 * look, cy - 1, 3, "#3a2240")
    s += circle(cx + 13.5 * look, cy - 2.5, 1.1, "#ffffff")
    s += path("M%g %g q5 -4 10 -1" % (cx + 6, cy - 12), stroke=INK, sw=2)
    # nose, cheek and mouth
    s += path("M%g %g q5 3 0 6" % (cx + 23, cy + 1), stroke=INK, sw=2)
    s += circle(cx + 8, cy + 10, 4.5, "#ff9f9f", extra='opacity="0.75"')
    if mouth == "smile":
        s += path("M%g %g q7 7 13 -1" % (cx + 9, cy + 13), stroke=INK, sw=2.2)
    else:
        s += ellipse(cx + 15, cy + 15, 4, 4.5, "#8a2a3a", INK, 1.8)
    return s


def _torso(cx, top, tilt=0):
    s = '<g transform="rotate(%g %g %g)">' % (tilt, cx, top + 60)
    s += path("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" % (
        cx - 19, top + 6, cx, top - 4, cx + 19, top + 6,
        cx + 22, top + 58, cx, top + 64, cx - 22, top + 58), JUMPER, INK, 2.5)
    s += path("M%g %g Q%g %g %g %g" % (cx - 21, top + 34, cx, top + 40, cx + 21, top + 34),
              stroke=STRIPE, sw=6)
    s += path("M%g %g Q%g %g %g %g" % (cx - 8, top + 2, cx, top + 8, cx + 8, top + 2),
              stroke=JUMPER_DARK, sw=3)
    s += "</g>"
    return s


def _child(cx, hip_y, legs, arms, mouth="smile", tilt=0, head_dy=0):
    """legs: ((angle, knee, lift) far, (angle, knee, lift) near);
    arms: ((hand x, hand y) far, (hand x, hand y) near), relative to the shoulder."""
    top = hip_y - 62
    sx, sy = cx + 2, top + 10
    s = ""
    (fa, fk, fl), (na, nk, nl) = legs
    s += _arm(sx - 4, sy, sx - 4 + arms[0][0], sy + arms[0][1], JUMPER_DARK)
    s += _leg(cx - 3, hip_y - 4, fa, 62, TROUSERS_DARK, fk, fl)
    s += _leg(cx + 3, hip_y - 4, na, 62, TROUSERS, nk, nl)
    # shorts top covers the hips
    s += path("M%g %g H%g L%g %g H%g Z" % (cx - 20, hip_y - 14, cx + 20, cx + 18, hip_y + 4, cx - 18),
              TROUSERS, INK, 2.5)
    s += _torso(cx, top, tilt)
    s += _head(cx + 2 + tilt * 0.6, top - 24 + head_dy, mouth)
    s += _arm(sx + 2, sy + 2, sx + 2 + arms[1][0], sy + 2 + arms[1][1], JUMPER,
              elbow=(-4, 6))
    return s


def tap_strip():
    # 111 x 230: frame 0 presses the big key, frame 1 holds the hand up
    def frame(i):
        hip = 229 - 62 - 9
        if i == 0:
            arms = ((20, 40), (58, 44))
            body = _child(44, hip, ((-6, -2, 0), (6, 2, 0)), arms, mouth="o", tilt=6)
            body += path("M100 128 l4 -6 M108 134 l7 -3 M92 126 l0 -7", stroke="#ffd84d", sw=2.5)
        else:
            arms = ((18, 42), (50, 22))
            body = _child(44, hip, ((-6, -2, 0), (6, 2, 0)), arms, tilt=2)
        return "", body
    return strip(111, 230, 2, frame)


def walk_strip():
    # 157 x 240, five poses of one stride; WalkDrop lowers the spread poses
    poses = [(24, -24), (12, -12), (0, 0), (-12, 12), (-24, 24)]

    def frame(i):
        near, far = poses[i]
        hip = 228 - 62 - 9
        lift_far = 8 if i == 2 else 0
        legs = ((far, -4 if far < 0 else 4, lift_far), (near, 5 if near > 0 else -2, 0))
        swing = near * 1.4
        arms = ((swing + 4, 44), (-swing + 6, 44))
        return "", _child(57, hip, legs, arms, tilt=4)
    return strip(157, 240, 5, frame)


# --- the scene's furniture -------------------------------------------


def floor_tile():
    body = rect(0, 0, 160, 76, "#6e4636")
    body += rect(0, 0, 160, 6, "#9a6448") + rect(0, 6, 160, 2, "#4a2c26")
    for y in (8, 30, 54):
        body += rect(0, y, 160, 22 if y < 54 else 22, "#7a4e3c" if y == 30 else "#6e4636")
        body += rect(0, y, 160, 1.5, "#8c5c46")
    for y, xs in ((8, (40, 120)), (30, (0, 80)), (54, (50, 130))):
        for x in xs:
            body += rect(x, y, 2, 22, "#4e3028")
            body += circle(x + 7, y + 6, 1.2, "#4e3028") + circle(x - 5, y + 15, 1.2, "#4e3028")
    # a soft glow line where the floor meets the wall
    body += rect(0, 0, 160, 2, "#c08660")
    return svg(160, 76, body)


def keyboard_desk():
    # 224 x 120; the child stands over the left part, the big key is at (116, 40)
    d = vgrad("body", "#6a58a8", "#443778") + vgrad("top", "#9a88d8", "#7462b4")
    b = ""
    b += rect(18, 58, 188, 58, "url(#body)", 8, INK, 2.5)
    b += rect(26, 112, 20, 8, "#2e2450", 2, INK, 2) + rect(178, 112, 20, 8, "#2e2450", 2, INK, 2)
    b += path("M10 58 L24 22 H200 L214 58 Z", "url(#top)", INK, 2.5)
    # rows of coloured keys
    colours = ["#ff6f61", "#ffd84d", "#5cc8b0", "#6ec6ff", "#ff8fb1", "#b38cff"]
    rnd = random.Random(3)
    for row, (y, x0, x1) in enumerate(((27, 30, 196), (37, 140, 202), (47, 140, 208))):
        x = x0
        while x + 12 <= x1:
            if row == 0 or x > 134:
                c = colours[rnd.randrange(len(colours))]
                b += rect(x, y, 11, 7, c, 2, INK, 1.3)
            x += 14
    # the big red key the child presses
    b += ellipse(116, 44, 14, 6.5, "#b02a2a", INK, 2) + ellipse(116, 41, 12, 5, "#ff4a3a", INK, 1.5)
    b += ellipse(112, 39.5, 4, 1.6, "#ffd0c8")
    # front panel: a slot, lamps and a grille
    b += rect(60, 72, 60, 8, "#2e2450", 3, INK, 1.5)
    for i, c in enumerate(("#ffd84d", "#5cc8b0", "#ff6f61")):
        b += circle(146 + i * 16, 76, 4.5, c, INK, 1.5) + circle(145 + i * 16, 74.5, 1.4, "#ffffff")
    for i in range(5):
        b += line(68 + i * 11, 92, 68 + i * 11, 104, "#2e2450", 3)
    b += rect(140, 88, 54, 18, "#2e2450", 4, INK, 1.5)
    b += path("M146 101 l8 -8 l8 6 l8 -9 l8 5 l8 -4", stroke="#7fe0c8", sw=2)
    return svg(224, 120, b, d)


def counters():
    # 116 x 104 at the lower right: two gauges and a digit counter
    d = vgrad("c", "#4f8fb0", "#2f6080")
    b = rect(3, 4, 110, 98, "url(#c)", 10, INK, 2.5)
    b += rect(9, 10, 98, 86, "none", 7, "#a8e0f0", 1.2, extra='opacity="0.5"')
    for cx, angle, colour in ((32, -40, "#ff6f61"), (84, 30, "#ffd84d")):
        b += circle(cx, 36, 19, "#fff8e8", INK, 2.5)
        for k in range(7):
            a = math.radians(-120 + k * 40)
            b += line(cx + 14 * math.sin(a), 36 - 14 * math.cos(a), cx + 17 * math.sin(a),
                      36 - 17 * math.cos(a), INK, 1.5)
        a = math.radians(angle)
        b += line(cx, 36, cx + 13 * math.sin(a), 36 - 13 * math.cos(a), colour, 3)
        b += circle(cx, 36, 3, INK)
    b += rect(16, 64, 84, 22, "#1e2a30", 4, INK, 2)
    for i, digit in enumerate("0427"):
        b += rect(20 + i * 20, 67, 16, 16, "#2c3c44", 2)
        b += text(28 + i * 20, 81, digit, 15, "#ffd84d", family="Liberation Mono")
    b += rect(10, 98, 16, 6, "#2a3a48", 1, INK, 1.5) + rect(90, 98, 16, 6, "#2a3a48", 1, INK, 1.5)
    return svg(116, 104, b, d)


def antenna():
    # 44 x 112: a little radio box with two rods, standing on the floor
    b = line(22, 70, 6, 10, INK, 5) + line(22, 70, 38, 14, INK, 5)
    b += line(22, 70, 6, 10, "#c8ccd8", 2.5) + line(22, 70, 38, 14, "#c8ccd8", 2.5)
    b += circle(6, 9, 5, "#ff5a4a", INK, 2) + circle(38, 13, 5, "#ffd84d", INK, 2)
    b += circle(4.5, 7.5, 1.5, "#ffffff") + circle(36.5, 11.5, 1.5, "#ffffff")
    b += rect(4, 70, 36, 34, "#5cc8b0", 7, INK, 2.5)
    for i in range(3):
        b += line(10, 80 + i * 6, 24, 80 + i * 6, "#2e7a6c", 2)
    b += circle(32, 86, 4.5, "#ffffff", INK, 1.5) + circle(32, 86, 1.5, INK)
    b += rect(7, 103, 8, 7, "#2e7a6c", 1, INK, 1.5) + rect(29, 103, 8, 7, "#2e7a6c", 1, INK, 1.5)
    return svg(44, 112, b)


def cable():
    # 36 x 300: hangs from a ceiling mount into the top of the board
    b = rect(2, 0, 32, 12, "#8a7cb0", 3, INK, 2) + circle(9, 6, 2, INK) + circle(27, 6, 2, INK)
    d = "M18 12 C30 60 6 100 18 150 C30 200 6 240 18 300"
    b += path(d, stroke=INK, sw=10) + path(d, stroke="#5a5a80", sw=6)
    b += path("M17 14 C29 60 5 100 17 150 C29 200 5 240 17 300", stroke="#9a9ac8", sw=1.5,
              extra='opacity="0.8"')
    return svg(36, 300, b)


def lamp_row(frame):
    """129 x 39: a shelf of lamps with a little door; the cuckoo pops out."""
    d = vgrad("w", "#b86a3a", "#8a4424")
    b = rect(1, 4, 127, 33, "url(#w)", 8, INK, 2)
    lit = {0: (), 1: (0, 2), 2: (0, 1, 2, 3)}[frame]
    colours = ["#ff6f61", "#ffd84d", "#5cc8b0", "#6ec6ff"]
    for k, x in enumerate((15, 36, 93, 114)):
        on = k in lit
        c = colours[k] if on else "#5a3a40"
        if on:
            b += circle(x, 20, 10, colours[k], extra='opacity="0.35"')
        b += circle(x, 20, 6.5, c, INK, 1.8)
        if on:
            b += circle(x - 2, 18, 2, "#ffffff")
    # the door in the middle
    b += rect(51, 7, 27, 28, "#3a1e18", 3, INK, 1.8)
    if frame == 0:
        b += rect(52, 8, 25, 26, "#d89058", 2, INK, 1.5) + circle(72, 21, 1.8, INK)
    elif frame == 1:
        b += path("M52 8 L60 11 L60 31 L52 34 Z", "#d89058", INK, 1.5)
        b += circle(70, 24, 6, "#ffd84d", INK, 1.5) + circle(72, 22, 1.3, INK)
    else:
        # the open door stays on the shelf: frame 0, painted over it, must cover all of it
        b += path("M52 8 L46 5 L46 37 L52 34 Z", "#d89058", INK, 1.5)
        b += circle(65, 20, 10, "#ffd84d", INK, 2)
        b += path("M73 18 L84 21 L73 24 Z", "#ff8a2a", INK, 1.5)
        b += circle(68, 16, 2, INK) + path("M56 26 q5 4 10 1", stroke=INK, sw=1.5)
    return d, b


def knob_strip():
    # 102 x 26, frame 0 off, frame 1 on
    def frame(i):
        d = vgrad("k", "#6a58a8", "#443778")
        b = rect(1, 1, 100, 24, "url(#k)", 12, INK, 2)
        b += text(22, 18, "OFF", 11, "#ff9f9f" if i == 0 else "#8a7cb0")
        b += text(80, 18, "ON", 11, "#9fffd0" if i == 1 else "#8a7cb0")
        b += rect(38, 7, 26, 12, "#2e2450", 6, INK, 1.5)
        kx = 44 if i == 0 else 58
        b += circle(kx, 13, 8, "#ffd84d", INK, 2) + circle(kx - 2, 11, 2.5, "#fff4c0")
        return d, b
    return strip(102, 26, 2, frame)


def top_right_labels(out):
    def sign(w, h, label, colour, icon=""):
        b = rect(1, 1, w - 2, h - 2, colour, h / 2 - 1, INK, 2)
        b += text(w / 2, h / 2 + 5, label, 15, "#ffffff", stroke=INK, sw=3)
        return svg(w, h, b + icon)
    out("images/motnoim.lif", sign(86, 26, "mot n°", "#ff8a5a"), "mask", INK_RGB)
    out("images/scoreim.lif", sign(80, 24, "score", "#5cc8b0"), "mask", INK_RGB)
    out("images/chrono.lif", sign(90, 22, "chrono", "#6ea6ff"), "mask", INK_RGB)
    # value box: a small screen with a lamp on its right
    b = rect(1, 1, 94, 32, "#8a7cb0", 8, INK, 2)
    b += rect(5, 4, 66, 26, "#0e2a26", 4, INK, 1.5)
    b += circle(83, 17, 6, "#ffd84d", INK, 1.5) + circle(81, 15, 2, "#ffffff")
    out("images/rectscore.lif", svg(96, 34, b), "mask", INK_RGB)


# --- the board's frame ---------------------------------------------------
# The pieces are drawn in the coordinates of the grabbed frame picture:
# the screen inside runs from x 28 to the right edge minus 88 and from row
# 27 to row 163; the left pieces stand at x 0, the right ones at fw - 220.

SCREEN = "#12342e"


def _frame_body(anchor, dx, dy, w, h):
    """anchor 'left', 'middle' or 'right'; (dx, dy) is the piece's place in
    frame coordinates, where the right pieces put the right edge at 160."""
    far = 4000
    if anchor == "left":
        x0, x1 = 2, far
    elif anchor == "right":
        x0, x1 = -far, 158
    else:
        x0, x1 = -far, far
    ix0 = 28 if anchor == "left" else -far
    ix1 = 132 if anchor == "right" else far
    d = vgrad("bz", "#8a6ad0", "#4e3890")
    b = '<g transform="translate(%g %g)">' % (-dx, -dy)
    b += rect(x0, 2, x1 - x0, 192, "url(#bz)", 18, INK, 3)
    b += rect(x0 + 6, 8, x1 - x0 - 12, 180, "none", 13, "#b8a0f0", 1.5, extra='opacity="0.6"')
    b += rect(ix0 - 3, 24, ix1 - ix0 + 6, 143, "#2a1a48", 8)
    b += rect(ix0, 27, ix1 - ix0, 137, SCREEN, 5)
    # faint scan lines give the screen some life without disturbing the text
    b += rect(ix0, 27, ix1 - ix0, 137, "url(#scan)")
    if anchor == "left":
        b += circle(15, 14, 5, "#ff5a4a", INK, 1.5) + circle(13.5, 12.5, 1.5, "#ffffff")
        b += circle(15, 181, 4, "#f2d2a8", INK, 1.2) + line(12.5, 181, 17.5, 181, INK, 1.2)
        b += rect(40, 170, 56, 16, "#f2c14e", 4, INK, 1.5)
        b += text(68, 182, "LECTO", 11, INK)
    if anchor == "right":
        for k in range(4):
            b += line(100 + k * 10, 10, 100 + k * 10, 18, "#3a2870", 3)
        b += circle(145, 181, 4, "#f2d2a8", INK, 1.2) + line(142.5, 181, 147.5, 181, INK, 1.2)
        b += circle(104, 179, 6, "#5cc8b0", INK, 1.5) + circle(122, 179, 6, "#ffd84d", INK, 1.5)
    b += "</g>"
    d += ('<pattern id="scan" width="4" height="4" patternUnits="userSpaceOnUse">'
          '<rect width="4" height="2" fill="#ffffff" opacity="0.025"/></pattern>')
    return svg(w, h, b, d)


def frame_pieces(out):
    out("images/bordtabhg.lif", _frame_body("left", 0, 0, 120, 96), "mask", NIGHT_RGB)
    out("images/bordtabh.lif", _frame_body("middle", 0, 0, 60, 96), "mask", NIGHT_RGB)
    out("images/bordtabhd.lif", _frame_body("right", 0, -1, 160, 97), "mask", NIGHT_RGB)
    out("images/bordtabbg.lif", _frame_body("left", 0, 95, 120, 101), "mask", NIGHT_RGB)
    out("images/bordtabb.lif", _frame_body("middle", 0, 95, 60, 101), "mask", NIGHT_RGB)
    out("images/bordtabbd.lif", _frame_body("right", 0, 95, 160, 101), "mask", NIGHT_RGB)


# --- props of the celebration and the results ------------------------------


def broom_strip():
    # 129 x 226, three stroke poses; the bristles sweep around x 60..110
    def frame(i):
        angle = (-18, -8, 4)[i]
        b = '<g transform="rotate(%g 80 212)">' % angle
        b += line(80, 14, 80, 170, INK, 10) + line(80, 14, 80, 170, "#c8864a", 6)
        b += line(78, 20, 78, 160, "#e8b078", 1.5)
        b += rect(70, 8, 20, 12, "#ff6f61", 5, INK, 2)
        b += rect(58, 164, 44, 16, "#ff6f61", 4, INK, 2.5)
        b += path("M56 178 L104 178 L118 220 L42 220 Z", "#f2c14e", INK, 2.5)
        for k in range(9):
            x = 50 + k * 7.5
            b += line(x + (k - 4) * 0.5, 184, x + (k - 4) * 1.6, 218, "#c8962e", 1.5)
        b += "</g>"
        if i == 2:
            b += path("M112 214 q6 -4 12 0 M110 204 q6 -4 12 -1", stroke="#ffffff", sw=2,
                      extra='opacity="0.8"')
        return "", b
    return strip(129, 226, 3, frame)


def cloth_strip():
    # 137 x 166: a gloved hand wipes with a yellow cloth
    def frame(i):
        rot = (-8, 0, 8)[i]
        b = '<g transform="rotate(%g 68 100)">' % rot
        b += path("M20 70 Q40 40 70 52 Q100 40 118 66 Q126 100 112 128 Q90 150 62 142 "
                  "Q30 146 18 118 Q8 96 20 70 Z", "#ffd84d", INK, 3)
        b += path("M30 80 Q60 70 104 82 M28 102 Q62 94 110 104 M34 124 Q64 118 102 126",
                  stroke="#e0a820", sw=3)
        # glove on top
        b += path("M52 40 Q50 10 68 8 Q88 8 88 40 L92 60 Q80 76 60 72 Q46 66 52 40 Z",
                  "#ffffff", INK, 3)
        for k in range(3):
            b += path("M%g 24 V44" % (60 + k * 9), stroke="#c8c8d8", sw=2)
        b += rect(56, 2, 30, 12, "#6ec6ff", 4, INK, 2.5)
        b += "</g>"
        # bubbles of the wipe
        for k, (x, y, r) in enumerate(((16, 40, 6), (124, 36, 5), (118, 150, 7), (10, 140, 4))):
            if (k + i) % 2 == 0:
                b += circle(x, y, r, "#dff6ff", "#6ec6ff", 1.5) + circle(x - r / 3, y - r / 3, r / 4, "#ffffff")
        return "", b
    return strip(137, 166, 3, frame)


CONFETTI = ["#ff5a4a", "#ffd84d", "#5cc8e0", "#ff8fd0", "#b38cff"]


def confetti_strip(colour):
    # 6 x 6, six turning frames; only frame 0 is used but a strip is expected
    def frame(i):
        w = (6, 5, 3, 1.5, 3, 5)[i]
        b = rect(3 - w / 2, 1, w, 4, colour, 0.6, extra='stroke="#ffffff" stroke-width="0.6"')
        return "", b
    return strip(6, 6, 6, frame)


def resting_confetti():
    def frame(i):
        return "", rect(0, 0.5, 6, 3, CONFETTI[i], 0.8)
    return strip(6, 4, 5, frame)


def build(out):
    out("animations/tapeanim.lif", tap_strip(), "mask", INK_RGB)
    out("animations/marcheanim.lif", walk_strip(), "mask", INK_RGB)
    out("images/sol.lif", floor_tile(), "opaque", (110, 70, 54))
    out("images/clavier.lif", keyboard_desk(), "mask", INK_RGB)
    out("images/compteurs.lif", counters(), "mask", INK_RGB)
    out("images/antenne.lif", antenna(), "mask", INK_RGB)
    out("images/cable.lif", cable(), "mask", INK_RGB)
    d, b = lamp_row(0)
    out("images/rangeebout.lif", svg(129, 39, b, d), "mask", INK_RGB)
    out("animations/rangeeboutanim.lif", strip(129, 39, 3, lamp_row), "mask", INK_RGB)
    out("images/potardb.lif", knob_strip(), "mask", INK_RGB)
    top_right_labels(out)
    frame_pieces(out)
    out("animations/balai.lif", broom_strip(), "mask", INK_RGB)
    out("animations/chif.lif", cloth_strip(), "mask", INK_RGB)
    for k, c in enumerate(CONFETTI):
        out("images/confet%d.lif" % (k + 1), confetti_strip(c), "mask", (255, 255, 255))
    out("images/confetb.lif", resting_confetti(), "mask", NIGHT_RGB)
