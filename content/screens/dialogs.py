"""The message boxes, the question before quitting, and the two waiting animations."""

from board.creatures import animal
from kit import *

layout("common_1.json",
       dialog(group("armature_panel", at=(0, 58)), Label("title_lbf", at=(0, -42)),
              size=(580, 330), title=None, close=None, dim=120),
       close_button(at=(596, 640), visible=False))
layout("common_2.json", dialog(paragraph("content_lbf", at=(0, -18)), size=(600, 400), dim=120))
layout("common_3.json",
       dialog(paragraph("content_lbf", at=(0, 32)), button("ok_btn", "ok_lbf", at=(0, -152)), size=(600, 490), dim=120))

# The question about a mission puts its broken heart over the octopus.
layout("quitMission.ExportJson", dialog(
    Image("heart_img", animal(10, 140).outlined(4).shadowed(), at=(0, 138)),
    paragraph("content_lbf", at=(0, -30)),
    button("ok_btn", "ok_lbf", tone=ORANGE, width=250, at=(-126, -168)),
    button("cancel_btn", "cancel_lbf", width=250, at=(126, -168)),
    size=(600, 570), title=None, close=None, dim=120))

CRACK = [(0, 90), (0, 30), (-13, 12), (11, -10), (-8, -32), (0, -52), (0, -90)]
HEART = heart_icon(140)


def heart_half(side):
    half = HEART.clipped(polygon([*CRACK, (side * 90, -90), (side * 90, 90)]).grown(0.5))
    return (Bone(f"half{side}", half.at(0, 60), at=(0, -60), parent="heart")
            .on("break", tween("backOut", rotation={30: 0, 44: side * 9}))
            .on("ache", tween(rotation={0: side * 9, 60: side * 5, 120: side * 9})))


armature("uianimation/quitmission/tuichu.ExportJson",
         Bone("porthole", circle(88).candy(TEAL, 4, 0.3) + circle(76).fill(radial(WHITE, ICE.dark)), at=(0, 40))
         .on("break", pop_in(14)),
         Bone("heart", at=(0, 38), scale=0.85).on("break", pop_in(scale=0.85), shake(16, 8).delayed(14)).on("ache", bob(120, 4)),
         heart_half(-1), heart_half(1),
         burst("break", heart_icon(28), radius=120, start=30, at=(0, 40)),
         movements=["break", "ache"], loops="ache")


def bubble_wheel(radius, size):
    """Bubbles that swell one after the other."""
    bead = (circle(size / 2).candy(BLUE, 2) + glint(size * 0.3).at(-size * 0.16, size * 0.2))
    return [Bone("wheel").on("wait", spin(72)),
            [Bone(f"bead{i}", bead, parent="wheel", at=polar(radius, i * 38), scale=0.35 + i * 0.09, opacity=115 + i * 20)
             for i in range(8)]]


armature("load/loading3.ExportJson", bubble_wheel(38, 26), loops="wait")

armature("uianimation/startloading/loading.ExportJson",
         Bone("light", glow(128, alpha(BLUE.base, 0.9)), scale=3.4),
         Bone("bubble", bubble(210)).on("wait", breathe(72).repeated(2)),
         Bone("fish", emoji("🐠", 124).shadowed(), at=(0, -5)).on("wait", bob(72, 10).repeated(2), sway(144, 7)),
         [Bone(f"dot{i}", circle(11).candy(GOLD, 2), at=(36 * (i - 1), -150))
          .on("wait", bob(30, 16).delayed(i * 9).then(hold(42 - i * 9)).repeated(2)) for i in range(3)],
         rising_bubbles("wait", (320, 300), count=8, frames=144),
         loops="wait")

texts(
    Common_Button=("OK", "Aceptar", "حسنًا"),
    Exit_title=("Leaving so soon? The reef will miss you!", "¿Ya te vas? ¡El arrecife te echará de menos!",
                "هل ستغادر الآن؟ ستشتاق إليك الشعاب!"),
    Exit_ok=("Quit", "Salir", "خروج"),
    Exit_cancel=("Stay", "Seguir", "البقاء"),
    ExitMission_title=("If you leave this level now, you will lose a life.",
                       "Si abandonas el nivel ahora, perderás una vida.",
                       "إذا غادرت هذه المرحلة الآن فستخسر محاولة."),
    ExitMission_button=("Leave", "Salir", "مغادرة"),
)
