"""SVG building blocks shared by the picture sources."""

INK = "#2a1a30"        # outline colour of the cartoon set (never pure black)
INK_RGB = (42, 26, 48)
PANEL = "#503c50"      # left-panel ground, (80, 60, 80)
PANEL_RGB = (80, 60, 80)
NIGHT = "#1e1432"      # window ground, (30, 20, 50)
NIGHT_RGB = (30, 20, 50)
SANS = "Liberation Sans"
SERIF = "Liberation Serif"


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n'
            % (w, h, w, h, defs, body))


def vgrad(gid, top, bottom, x1=0, y1=0, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (gid, x1, y1, x2, y2, top, bottom))


def rgrad(gid, inner, outer, cx=0.4, cy=0.35, r=0.7):
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="%g">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</radialGradient>' % (gid, cx, cy, r, inner, outer))


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=1, extra=""):
    s = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"' % (x, y, w, h, rx, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%g"' % (stroke, sw)
    return s + " " + extra + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=1, extra=""):
    s = '<circle cx="%g" cy="%g" r="%g" fill="%s"' % (cx, cy, r, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%g"' % (stroke, sw)
    return s + " " + extra + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=1, extra=""):
    s = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"' % (cx, cy, rx, ry, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%g"' % (stroke, sw)
    return s + " " + extra + "/>"


def path(d, fill="none", stroke=None, sw=1, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += (' stroke="%s" stroke-width="%g" stroke-linecap="round" '
              'stroke-linejoin="round"' % (stroke, sw))
    return s + " " + extra + "/>"


def line(x1, y1, x2, y2, stroke, sw=1, extra=""):
    return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round" %s/>' % (x1, y1, x2, y2, stroke, sw, extra))


def text(x, y, s, size, fill, family=SANS, weight="bold", anchor="middle",
         stroke=None, sw=0, style="normal", extra=""):
    s = (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))
    out = ('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" '
           'font-style="%s" text-anchor="%s" fill="%s"' % (x, y, family, size, weight, style, anchor, fill))
    if stroke:
        out += (' stroke="%s" stroke-width="%g" stroke-linejoin="round" '
                'paint-order="stroke"' % (stroke, sw))
    return out + " " + extra + ">" + s + "</text>"


def group(body, dx=0, dy=0, extra=""):
    return '<g transform="translate(%g %g)" %s>%s</g>' % (dx, dy, extra, body)


def strip(cell_w, cell_h, frames, draw):
    """One picture holding the frames side by side, each clipped to its cell
    so that no frame bleeds into the next. draw(i) gives (defs, body) of
    frame i in cell coordinates."""
    defs, body = [], []
    for i in range(frames):
        d, b = draw(i)
        defs.append(d.replace('id="', 'id="f%d_' % i).replace("url(#", "url(#f%d_" % i))
        b = b.replace("url(#", "url(#f%d_" % i)
        defs.append('<clipPath id="cell%d"><rect x="0" y="0" width="%d" height="%d"/></clipPath>'
                    % (i, cell_w, cell_h))
        body.append('<g transform="translate(%d 0)"><g clip-path="url(#cell%d)">%s</g></g>'
                    % (i * cell_w, i, b))
    return svg(cell_w * frames, cell_h, "\n".join(body), "".join(defs))
