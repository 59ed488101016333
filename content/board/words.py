"""The big words over the board, in the player's language."""

from board.effects import BUBBLE, SPARK, STAR, effect
from kit import *


def phrase(name, versions, tone, size=78):
    frame = f"words/{name}.png"
    for code, text in zip(LANGUAGES, versions):
        localized_sprite(frame, code, headline(text, min(size, 860 // len(text)), tone))
    return frame


def shout(frames):
    return pop_in(14) + tween("quadIn", scale={frames - 10: 1.05, frames: 1.35}, opacity={frames - 10: 255, frames: 0})


PRAISE = [(("Good!", "¡Bien!", "جيد!"), GREEN), (("Great!", "¡Genial!", "رائع!"), BLUE),
          (("Excellent!", "¡Excelente!", "ممتاز!"), GOLD), (("Amazing!", "¡Asombroso!", "مذهل!"), PINK),
          (("Unbelievable!", "¡Increíble!", "لا يصدق!"), PURPLE)]
_RANKS = [str(rank + 1) for rank in range(len(PRAISE))]

effect("AutoMacthType",
       [bone.on(_RANKS[1:], bone.motions["1"]) for bone in burst("1", star_icon(48), 10, 250, 38, at=(15, 0))],
       Bone("shade", glow(128, DEEP.rim), at=(15, 0), scaleX=7, scaleY=2.6, opacity=0)
       .on(_RANKS, tween(opacity={0: 0, 8: 255, 36: 255, 46: 0})),
       [Bone(f"word{rank}", phrase(f"praise{rank}", versions, tone, 90), at=(15, 0), opacity=0)
        .on(rank, shout(46), tween("backOut", rotation={0: -14, 16: -4})) for rank, (versions, tone) in zip(_RANKS, PRAISE)],
       movements=_RANKS)


def banner(name, words, frames, piece, *motions):
    band = box(64, 170).fill(vertical(alpha(DEEP.rim, 0), (0.2, alpha(DEEP.rim, 0.7)), (0.8, alpha(DEEP.rim, 0.7)), alpha(DEEP.rim, 0)))
    effect(name, Bone("band", band, scaleX=16, opacity=0).on("1", tween(opacity={0: 0, 10: 255, frames - 10: 255, frames: 0})),
           burst("1", piece, 14, 320, 50, start=4), Bone("words", words, opacity=0).on("1", shout(frames), *motions))


banner("NoMatch", phrase("shuffle", ("Let's shuffle!", "¡A mezclar!", "لنخلط القطع!"), BLUE), 70, BUBBLE, event(46, "action"))
banner("WellDone", phrase("wellDone", ("Well done!", "¡Bien hecho!", "أحسنت!"), GOLD, 90), 76, STAR)
banner("Final", phrase("bonus", ("Bonus tide!", "¡Marea extra!", "موجة المكافآت!"), PINK, 90), 70, SPARK)

for name, text in (("4", "4"), ("5", "5"), ("T", "T"), ("Match", "Match")):
    sprite(f"img{name}.png", headline(text, 64), "effect/match")
