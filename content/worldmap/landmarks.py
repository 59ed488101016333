"""What the map script puts on the trail: way points, faces, gates, signs, and the cloud over what is locked."""

import random

from kit import *
from worldmap.life import SHEET


def map_sprite(name, art, **options):
    return sprite(f"map/{name}.png", art, SHEET, **options)


def way_point(tone):
    face, base = ellipse(84, 76), ellipse(100, 88).at(0, -5)
    return stack(base.shadow(5, 4), base.candy(Tone(WHITE, CREAM, SAND.dark, SAND.rim), 2, 0), face.candy(tone, 2.5, 0.4)).canvas(112)


for state, tone in {"locked": Tone("#d5dff5", "#9fb0d8", "#7386ba", "#46558a"), "open": PINK, "passed": BLUE, "perfect": ORANGE}.items():
    map_sprite(f"wayPoint_{state}", way_point(tone))
map_sprite("star", star_icon(36).outlined(1.5))
map_sprite("noStar", star(16, inner=0.55, rounding=0.2).fill(alpha(DEEP.dark, 0.55)).outlined(1.5, alpha(WHITE, 0.8)))
map_sprite("present", emoji("🎁", 44).outlined(2.5).shadowed(3, 3))

# The way point that is on offer calls for a tap, after a burst when it has only just opened.
armature("map/beacon.ExportJson",
         [Bone(f"ripple{i}", ring(160, WHITE), opacity=0).on("call", flash(80, 0.6, 1.3).delayed(30 * i)) for i in range(2)],
         Bone("halo", glow(128, GOLD.light), scale=1.6, z=-1).on("call", pulse(110, 0.12, 1.6)),
         shock_wave("open", 260), burst("open", star_icon(36), count=10, radius=140, frames=40),
         movements=["call", "open"], loops="call", sheet=SHEET)


def pin(tone):
    """A frame for a photo of 64 points, with its tip 56 below the photo's centre."""
    shape = union(circle(41), polygon([(-18, -30), (18, -30), (0, -53)]).grown(3), smooth=6)
    return (shape.shadow(3, 3) + shape.candy(tone, 2.5, 0.3)).clipped(box(140, 140) - circle(31)) + circle(31.5).stroke(tone.rim, 2)


map_sprite("pin_player", pin(GOLD))
map_sprite("pin_friend", pin(TEAL))
map_sprite("face_player", (box(70, 70).fill(vertical(ICE.base, BLUE.light)) + emoji("🐠", 52)).canvas(66).clipped(circle(33)))
map_sprite("faceMask", circle(33).fill(WHITE))

# A gate: an arch of stone and coral, and two doors that swing away from their posts.
_POST = stack(box(40, 132, 14).at(0, 62).candy(SAND, 2.5, 0.2), box(54, 28, 11).at(0, 4).candy(SAND, 2.5, 0.2),
              box(52, 22, 10).at(0, 118).candy(SAND, 2.5, 0.2))
map_sprite("gateArch", stack(
    ellipse(250, 40).fill(alpha(NAVY, 0.25), 8).at(0, -8),
    seaweed(120, GREEN, 1).at(-116, -6), seaweed(104, TEAL, 2).at(118, -6),
    arc(82, -90, 90, 32).scaled(1, 0.54).at(0, 126).candy(CORAL, 2.5, 0.3), _POST.at(-82, 0), _POST.at(82, 0),
    *(circle(6.5).candy(ICE, 1.2).at(x, 126 + y * 0.54) for x, y in (polar(82, turn) for turn in (-62, -36, 36, 62))),
    coral(66, PINK, 1).at(-112, -12), coral(58, PURPLE, 4).at(112, -12), scallop(54, GOLD).at(0, 174)).at(0, -90))
map_sprite("gateDoor", union(*(pill(10, 112 + 9 * i).at(-22 + 22 * i, 4 * i - 6) for i in range(3)),
                             pill(64, 10).at(0, 26), pill(64, 10).at(0, -36)).candy(GOLD, 1.8, 0.2).canvas(64, 140))
map_sprite("gateLock", lock_icon(62).outlined(2).shadowed(3, 3))

_BOARD = box(236, 58, 18)
map_sprite("sign", stack(*(ellipse(34, 12).fill(alpha(NAVY, 0.3), 3).at(x, -56) + box(15, 60, 5).at(x, -28).candy(WOOD, 2, 0) for x in (-76, 76)),
                         _BOARD.shadow(3, 3), _BOARD.candy(WOOD, 2.5, 0.18), starfish(34).rotated(-18).at(-112, 24)))


def cloud(seed):
    chance = random.Random(seed)
    puffs = [circle(chance.uniform(42, 58) * (1.25 - abs(x) / 260)).at(x, chance.uniform(-4, 10) + 26 - abs(x) * 0.26) for x in range(-120, 121, 60)]
    belly = [circle(chance.uniform(34, 46)).at(x, abs(x) * 0.2 - 48) for x in range(-135, 136, 54)]
    shape = union(ellipse(300, 90).at(0, -10), *puffs, *belly, smooth=5)
    return stack(shape.shadow(14, 10, alpha(NAVY, 0.25)), shape.fill(vertical(WHITE, (0.5, "#f3fbff"), "#cfe7fb")),
                 shape.inner_shadow(alpha("#9cc6f0", 0.7), 0, 10, 6))


CLOUDS = [map_sprite(f"cloud{i}", cloud(i)) for i in (1, 2)]

armature("map/cloudBank.ExportJson",
         [Bone(f"cloud{i}", CLOUDS[i % 2], at=(x, y), scale=scale).on("drift", tween(dx={0: -sweep, 210: sweep, 420: -sweep}))
          for i, (x, y, scale, sweep) in enumerate(((-230, 150, 1.3, 16), (220, 165, 1.35, -20), (0, 110, 1.3, 10), (-280, 10, 1.2, -14),
                                                    (280, 20, 1.2, 18), (-150, -90, 1.25, 20), (190, -100, 1.15, -12)))],
         loops="drift", sheet=SHEET)

# The sign hangs from its top edge, so that its texts stay put while it grows to fit them.
layout("map/cloudTip.json", root=group(
    "cloudTip", group("anim"),
    Image("bg", BLUE_ROW, Label("title", at=(0, -44)), paragraph("intro", width=410, at=(0, -80), anchor=(0.5, 1)),
          Image("lock", lock_icon(62).outlined(2), at=(0, 14)), Panel("text_outer", size=(410, 26)),
          size=(460, 160), anchor=(0.5, 1)).on("show", pop_in())))

texts(
    Map_cloud_locked=("Win level {level} and open the gate to dive in!", "¡Supera el nivel {level} y abre la puerta para entrar!",
                      "اجتز المرحلة {level} وافتح البوابة لتغوص هنا!"),
    Map_cloud_endTitle=("Uncharted Waters", "Aguas inexploradas", "مياه مجهولة"),
    Map_cloud_end=("New levels wait beyond the last gate.", "Hay niveles nuevos tras la última puerta.",
                   "مراحل جديدة تنتظرك خلف البوابة الأخيرة."),
)
