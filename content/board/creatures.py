"""The reef's creatures. Each is a list of layers that fit a cell, and `drawn` paints them at any size."""

from kit import *

PUPIL = "#1b1740"
CRIMSON = Tone("#ff9a8a", "#fa3f45", "#c81c3a", "#74102b")
LEMON = Tone("#fffcb0", "#ffe32e", "#f5b50f", "#9a5f06")
SKY = Tone("#b4f0ff", "#3fc0ff", "#1a86e6", "#0a3f8a")
TANGERINE = Tone("#ffc36b", "#ff8a17", "#e85f08", "#863204")
VIOLET = Tone("#e6b8ff", "#b45cf7", "#8034d8", "#41187f")


def drawn(layers, zoom=1):
    return stack(*(layer(zoom) for layer in layers))


def flat(shape, paint):
    return lambda zoom: shape.scaled(zoom).fill(paint)


def plump(shape, tone, rim=2.4):
    """Round and soft, lit from the upper left."""

    def paint(zoom):
        body = shape.grown(-rim).scaled(zoom)
        depth = min(shape.width, shape.height) * 0.09 * zoom
        return stack(shape.scaled(zoom).fill(tone.rim),
                     body.fill(radial(tone.light, (0.55, tone.base), tone.base, centre=(-0.3, 0.65), reach=1.5)),
                     body.inner_shadow(tone.dark, -depth * 0.3, depth, depth * 0.7),
                     body.inner_shadow(alpha(WHITE, 0.45), 0, -1.6 * zoom, 0.6 * zoom))

    return paint


def shine(x, y, size=15):
    return flat(ellipse(size, size * 0.48).rotated(-32).at(x, y), alpha(WHITE, 0.8))


def both(shape):
    """With its mirror image."""
    return shape | shape.scaled(-1, 1)


def eye(x, y, mood, size):
    if mood == "hurt":
        return [flat(cross(size * 2.1, size * 0.42).at(x, y), PUPIL)]
    if mood in ("blink", "glad", "sad"):
        bow = arc(size * 0.72, -65, 65, size * 0.34).at(0, -size * 0.4)
        return [flat(bow.scaled(1, 1 if mood == "glad" else -1).at(x, y), PUPIL)]
    white = ellipse(size * 1.9, size * 2.2).at(x, y)
    pupil = size * (0.42 if mood == "cross" else 0.68)
    return [flat(white.grown(1), alpha(PUPIL, 0.55)), flat(white, WHITE),
            flat(ellipse(pupil * 1.85, pupil * 2.15).at(x, y - size * 0.08), PUPIL),
            flat(circle(pupil * 0.38).at(x - pupil * 0.3, y + pupil * 0.35), WHITE)]


def mouth(x, y, mood):
    if mood == "cross":
        jaw = box(26, 10, 4.5).at(x, y - 3)
        teeth = union(*(polygon([(x + dx - 3, y + 2), (x + dx + 3, y + 2), (x + dx, y - 4)]) for dx in (-9, -3, 3, 9)))
        return [flat(jaw, PUPIL), flat(teeth & jaw.grown(-0.8), WHITE)]
    if mood == "hurt":
        return [flat(ellipse(11, 13).at(x, y - 3), PUPIL)]
    if mood == "glad":
        jaw = (ellipse(15, 20) & box(20, 12).at(0, -6)).at(x, y + 2)
        return [flat(jaw, PUPIL), flat(circle(5).at(x, y - 8) & jaw.grown(-1), PINK.base)]
    if mood == "sad":
        return [flat(arc(7, -50, 50, 2.4).at(x, y - 8), PUPIL)]
    return [flat(arc(7, 130, 230, 2.4).at(x, y + 5), PUPIL)]


def face(x, y, mood, apart=12, size=8):
    """`mood` is calm, blink, glad, sad, cross or hurt."""
    layers = [flat(both(ellipse(10, 6).at(apart + 8, 0)).at(x, y - size - 3), alpha("#ff5f9a", 0.45)),
              *eye(x - apart, y, mood, size), *eye(x + apart, y, mood, size), *mouth(x, y - size - 5, mood)]
    if mood == "cross":
        layers.append(flat(both(line([(4, size * 0.6), (apart + size, size * 1.4)], 4)).at(x, y), PUPIL))
    return layers


def octopus(mood, tone=VIOLET):
    arms = [line(curve([(16, -10), (27, -24), (35, -23), (37, -16)]), 13), line(curve([(8, -12), (12, -29), (18, -34)]), 15)]
    return [plump(both(arms[0]), tone), plump(union(ellipse(68, 62).at(0, 11), both(arms[1]), smooth=7), tone),
            flat(circle(3.5).at(15, 30) | circle(2.3).at(23, 24), alpha(tone.dark, 0.6)), shine(-15, 30), *face(0, 7, mood)]


def crab(mood, tone=CRIMSON):
    legs = union(*(line([(20, y), (x - 3, y - 2), (x, y - 10)], 9) for x, y in ((39, -13), (29, -25))))
    claw = (ellipse(29, 33) - polygon([(0, -1), (-11, 22), (5, 22)])).rotated(-8).at(29, 24)
    return [plump(both(legs | line([(22, -2), (31, 12)], 11)), tone), plump(both(claw), tone),
            plump(ellipse(72, 54).at(0, -10), tone), shine(-22, 3, 10), *face(0, -3, mood, 11)]


def sea_star(mood, tone=LEMON):
    spots = union(*(circle(2.3).at(*polar(32, 72 * arm)) for arm in range(5)))
    return [plump(star(46, inner=0.58, rounding=0.22).at(0, -4), tone), flat(spots.at(0, -4), alpha(tone.dark, 0.9)),
            shine(-4, 21, 9), *face(0, 0, mood, 10.5, 7.5)]


def turtle(mood):
    skin, shell = Tone("#e2ffa0", "#9cec45", "#58bd28", "#175c17"), Tone("#7fe360", "#2eb53c", "#17842f", "#0c4a1c")
    dome = ellipse(80, 70).at(0, 7)
    seams = line([(-30, 28), (-13, 22), (-8, 40), (-13, 22), (13, 22), (8, 40), (13, 22), (30, 28), (13, 22), (22, 6), (40, 6)], 2.6)
    return [plump(both(ellipse(30, 19).rotated(38).at(31, -27)), skin), plump(dome, shell),
            flat(both(seams) & dome.grown(-2), alpha(shell.rim, 0.6)), plump(pill(86, 15).at(0, -11), shell),
            plump(ellipse(56, 50).at(0, -14), skin), shine(-20, 31, 12), *face(0, -10, mood, 11, 7.5)]


def whale(mood, tone=SKY):
    tail = union(line(curve([(14, -18), (31, -8), (33, 10)]), 15), ellipse(17, 12).rotated(35).at(27, 18),
                 ellipse(17, 12).rotated(-45).at(38, 18), smooth=4)
    body = union(box(70, 60, 29).at(-9, -8), tail, smooth=6)
    spout = union(ellipse(17, 11).rotated(35).at(-19, 33), ellipse(17, 11).rotated(-35).at(-3, 33), pill(7, 18).at(-11, 26))
    return [plump(spout, ICE, 1.6), plump(body, tone), flat(ellipse(66, 26).at(-9, -34) & body.grown(-2.4), "#e6faff"),
            shine(-27, 12, 12), *face(-10, -3, mood)]


def lantern_fish(mood, tone=TANGERINE):
    body = ellipse(70, 60).at(7, -10)
    tail = polygon([(-20, -10), (-39, 6), (-35, -10), (-39, -26)]).grown(5)
    stripe = arc(36, 235, 305, 9).at(21, -10) & body.grown(-2.4)
    return [flat(line(curve([(0, 16), (3, 31), (14, 37), (24, 33)]), 4.5), tone.rim), plump(tail, tone),
            plump(ellipse(22, 16).rotated(-30).at(-2, -37), tone), plump(body, tone), flat(stripe, WHITE),
            flat(circle(16).at(27, 29), radial(LEMON.light, alpha(LEMON.light, 0))),
            plump(circle(9).at(27, 29), Tone(WHITE, LEMON.light, LEMON.base, tone.dark), 1.5),
            shine(0, 11, 11), *face(15, -6, mood, 10.5, 7.5)]


def jellyfish(mood, tone):
    threads = [line(curve([(x, -6), (x + 3, -18), (x - 3, -28), (x + 1, -38 + abs(x) / 4)]), 7.5) for x in (-22, -8, 8, 22)]
    bell = union(ellipse(76, 84).at(0, -2) & box(90, 50).at(0, 19), *(circle(9).at(x, -5) for x in (-30, -15, 0, 15, 30)))
    return [plump(union(*threads), tone, 1.6), plump(bell, tone), flat(arc(29, -65, -15, 4).at(0, 3), alpha(WHITE, 0.85)),
            flat(bell.grown(-4).edge(1.5), alpha(WHITE, 0.5)), *face(0, 13, mood, 11, 6)]


def puffer(mood, tone=Tone("#f0e58a", "#bdb43c", "#86862a", "#434a16")):
    spots = both(circle(2.6).at(9, 27) | circle(2).at(22, 21) | circle(1.8).at(29, 8))
    return [plump(star(44, 20, 0.76, 0.03), SAND, 1.2), plump(both(ellipse(20, 22).rotated(30).at(36, -10)), TANGERINE, 1.6),
            plump(circle(36), tone), flat(spots, tone.dark),
            flat(ellipse(62, 34).at(0, -25) & circle(33.6), alpha(CREAM, 0.85)), shine(-15, 24), *face(0, 5, mood, 13)]


def shark(mood, tone=Tone("#cfe3f5", "#7f9fc4", "#52709e", "#24365c")):
    fins = polygon([(-11, 20), (4, 42), (12, 20)]) | both(polygon([(26, -4), (43, -27), (22, -22)]))
    body = ellipse(72, 68).at(0, -7)
    return [plump(fins.grown(3), tone), plump(body, tone), flat(ellipse(74, 46).at(0, -29) & body.grown(-2.4), FOAM),
            shine(-17, 17, 12), *face(0, 2, mood, 14, 7)]


ANIMALS = {10: octopus, 20: crab, 30: sea_star, 40: turtle, 50: whale, 60: lantern_fish}
TONES = {10: VIOLET, 20: CRIMSON, 30: LEMON, 40: GREEN, 50: SKY, 60: TANGERINE}


def animal(code, size=88, mood="calm"):
    return drawn(ANIMALS[code](mood), size / 88)
