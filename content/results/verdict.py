"""What drops in over the board when a mission is won or lost. It is on screen for about `FRAMES`."""

import random

from board.creatures import animal
from kit import *

FRAMES = 216
LANDED = 26
TONES = [PINK, GOLD, GREEN, BLUE, ORANGE, PURPLE]


def words(name, tone, *versions):
    frame = f"graphResources/verdict/{name}.png"
    for code, text in zip(LANGUAGES, versions):
        largest = 64 if code == "arAR" else 84  # Arabic letters reach further up and down.
        localized_sprite(frame, code, headline(text, min(largest, 800 // len(text)), tone))
    return frame


def snow_holders():
    """The code hangs its two emitters on these."""
    return [Bone("snowParent", at=(0, 215)), Bone("snowRotate", at=(0, -120)).on("show", sway(FRAMES, 12))]


def hop(frames, height):
    return tween("quadOut", dy={0: 0, frames / 2: height}) + tween("quadIn", dy={frames: 0}) + \
        tween(scaleX={0: 1.12, frames * 0.2: 0.95, frames * 0.8: 1, frames: 1.12},
              scaleY={0: 0.86, frames * 0.2: 1.06, frames * 0.8: 1, frames: 0.86})


def dancer(index, code):
    x, start = (index - 2.5) * 112, LANDED + 4 * index
    return [Bone(f"place{index}", at=(x, -196 + abs(x) * 0.14), scale=0).on("show", pop_in(16).delayed(start)),
            Bone(f"dancer{index}", animal(code, 112, mood="glad"), parent=f"place{index}")
            .on("show", hop(30, 44).repeated(6).delayed(start - 10))]


def confetti(count=72):
    """Two cannons that fire twice. The pieces shoot up, and then flutter down."""
    chance = random.Random("confetti")
    papers = [box(20, 12, 3).fill(vertical(tone.light, tone.base)) for tone in TONES]
    pieces = []
    for i in range(count):
        side, start = (-1, 1)[i % 2], LANDED + chance.randint(0, 8) + (54 if i % 3 == 2 else 0)
        across, up, life = -side * chance.uniform(40, 640), chance.uniform(480, 1020), chance.randint(105, 125)
        flight = (tween("expoOut", dx={0: 0, 50: across}) + tween(dx={life: across + chance.uniform(-70, 70)})
                  + tween("quadOut", dy={0: 0, 28: up}) + tween("sineIn", dy={life: up - chance.uniform(420, 640)})
                  + tween("linear", rotation={0: 0, life: chance.uniform(-720, 720)}, opacity={0: 0, 1: 255, life - 20: 255, life: 0},
                          scaleY={frame: (1.4, 0.3)[n % 2] for n, frame in enumerate(range(0, life, chance.randint(7, 13)))}))
        pieces.append(Bone(f"paper{i}", papers[i // 2 % len(papers)], at=(side * 390, -480), scaleX=1.4, opacity=0, z=20)
                      .on("show", flight.delayed(start)))
    return pieces


def firework(index, at, tone, start):
    return [burst("show", sparkle(48, tone.light), count=10, radius=130, frames=40, start=start, name=f"firework{index}_", at=at),
            shock_wave("show", 220, tone.light, start=start, name=f"flash{index}", at=at)]


armature("uianimation/win/youwin.ExportJson",
         Bone("rays", rays(320), at=(0, 90), scale=2.9, z=-1).on("show", fade_in(30), spin(FRAMES, 0.25)),
         Bone("trophy", emoji("🏆", 250).outlined(5).shadowed(), at=(0, 190))
         .on("show", squash(30, 0.18).delayed(LANDED), sway(72, 5).repeated(3)),
         Bone("ribbon", ribbon_art(CORAL), at=(0, -14), scale=1.16),
         Bone("words", words("win", GOLD, "You win!", "¡Ganaste!", "لقد فزت!"), at=(0, -6), scale=0)
         .on("show", pop_in(20).delayed(LANDED - 8).then(pulse(40, 0.06).repeated(4))),
         [dancer(index, code) for index, code in enumerate(range(10, 70, 10))],
         sparkles("show", (520, 420), count=10, frames=FRAMES, at=(0, 190)),
         [firework(index, at, tone, LANDED + 14 + 32 * index)
          for index, (at, tone) in enumerate([((-230, 330), PINK), ((240, 290), GREEN), ((-200, 160), GOLD), ((170, 420), BLUE)])],
         confetti(), snow_holders())

CLOUD = union(circle(62).at(-4, 22), circle(46).at(-74, -2), circle(48).at(72, 0), pill(260, 66).at(0, -20), smooth=8)

armature("uianimation/lose/youlose.ExportJson",
         Bone("gloom", glow(128, alpha(BLUE.base, 0.6)), at=(0, 60), scale=6, z=-1).on("show", fade_in(30)),
         Bone("octopus", animal(10, 210, mood="sad"), at=(0, 50)).on("show", squash(30, 0.18).delayed(LANDED), sway(108, 4).repeated(2)),
         Bone("cloud", CLOUD.candy(STONE, 4, 0.3), at=(0, 270), z=12).on("show", bob(108, 10).repeated(2)),
         Bone("ribbon", ribbon_art(PURPLE), at=(0, -110), scale=1.16, z=16),
         Bone("words", words("lose", ICE, "Level failed", "Nivel fallido", "حظًا أوفر"), at=(0, -102), scale=0, z=16)
         .on("show", pop_in(20, 0.92).delayed(LANDED - 8)),
         snow_holders())

RAINDROP = union(circle(9).at(0, -7), polygon([(-5, -2), (0, 16), (5, -2)]), smooth=3).fill(vertical(WHITE, BLUE.light)).canvas(36)
particles("partical/youlose_2.plist", RAINDROP, count=26, life=(0.7, 0.1), angle=(270, 2), speed=(200, 50), gravity=(0, -260),
          area=(92, 4), size=(26, 6), end_color=alpha(WHITE, 0.5), additive=False)
particles("partical/youlose_1.plist", bubble(48), **RISE | {"count": 16, "life": (2.4, 0.6), "area": (300, 20)})
