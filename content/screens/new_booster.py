"""The panel that presents a new booster. The game plays its entrance at twice the speed."""

from kit import *

LEAVE = 12

layout("unlockBooster.json", root=Panel(
    "unlockBooster",
    shield(170),
    Panel("bottomLeft_panel"),
    Panel("top_panel", Image("ribbon_img", RIBBON, Label("title_lbf", at=(0, 1)), at=(342, 860), size=(608, 128))
          .on("enter", slide_in(dy=420, frames=56)).on("exit", slide_out(dy=420, frames=LEAVE))),
    Panel("bottom_panel", group(
        "footer", Image("", PLATE, size=(560, 124), at=(0, 130)), paragraph("description_lbf", width=510, at=(0, 130)),
        button("ok_btn", "share_lbf", tone=BLUE, width=300), at=(342, 200))
          .on("enter", slide_in(dy=-520, frames=64)).on("exit", slide_out(dy=-520, frames=LEAVE))),
    Panel("topRight_panel", close_button(at=(628, 968)).on("enter", fade_in(40)).on("exit", fade_out(LEAVE))),
    size=(WIDTH, HEIGHT), **half_centred()))

# The game sets the armature down at (-40, 356), and puts the booster on the bone "36" and its count on "37".
MIDDLE = (382, 230)
OPENS = 130

armature("uianimation/unlockbooster/quanbingdonghua4.ExportJson",
         Bone("all", at=MIDDLE).on("vanish", pop_out(24)),
         Bone("rays", rays(320), parent="all", scale=1.8, opacity=0)
         .on("appear", fade_in(20).delayed(OPENS)).on(["idle", "vanish"], tween(opacity=255)).on("idle", spin(240, 1 / 12)),
         Bone("gift", emoji("🎁", 190).outlined(4), parent="all", opacity=0)
         .on("appear", pop_in(40), shake(40).repeated(2).delayed(44), fade_out(6).delayed(OPENS - 6)),
         Bone("prize", bubble(270), parent="all").on("appear", pop_in(40).delayed(OPENS)).on("idle", bob(240, 12)),
         Bone("36", EMPTY, parent="prize", scale=1.9).on("idle", pulse(120, 0.05, 1.9).repeated(2)),
         Bone("37", EMPTY, parent="prize", at=(96, -100), scale=2),
         shock_wave("appear", 460, frames=44, start=OPENS, parent="all"),
         burst("appear", star_icon(44), count=10, radius=260, frames=56, start=OPENS, parent="all"),
         sparkles("idle", (460, 420), frames=240, parent="all"),
         movements=["appear", "idle", "vanish"], loops="idle")

texts(
    BoosterUnlock_title=("New Booster!", "¡Nuevo potenciador!", "معزّز جديد!"),
    BoosterUnlock_button=("Share", "Compartir", "مشاركة"),
)
