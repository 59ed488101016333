"""The splash, the title screen, the choice of language, and the ripple under a finger."""

from board.creatures import animal
from kit import *

LOGO = headline("Tidewyn", 116)
SEA = seascape(floor=470)

picture("Default@2x.png", (SEA + LOGO.scaled(0.78).at(0, 150)).canvas(WIDTH, HEIGHT))
# Each animal's size, its place below the logo, and its tilt.
CAST = {60: (132, (-226, -218), -8), 50: (140, (222, -214), 8), 40: (136, (-200, -392), -10), 30: (136, (204, -388), 12),
        10: (214, (0, -262), 0), 20: (128, (0, -462), 0)}


def swimmer(turn, code, size, at, tilt):
    looks = [animal(code, size, mood).rotated(tilt).outlined(4).shadowed() for mood in ("calm", "glad")]
    cheer = (tween(display={0: 1, 36: 0}) + squash(36, 0.1)).delayed(turn * 40 + 1)
    return Bone(f"animal{code}", *looks, at=at).on(
        "idle", tween(display=0), cheer, bob(120, 12 if turn % 2 else -12).repeated(2), sway(240, 4 if turn % 2 else -4))


armature("uianimation/title/PLAY.ExportJson",
         Bone("light", glow(128, alpha(WHITE, 0.6)), scaleX=6, scaleY=2.8),
         Bone("logo", stack(seaweed(150, GREEN, 3).at(-262, -40), coral(110, PINK, 2).at(170, 0), LOGO,
                            starfish(66, CORAL).rotated(-16).outlined(3).at(-268, -52),
                            scallop(58, PURPLE).rotated(18).outlined(3).at(272, -56)))
         .on("idle", bob(240, 12), sway(240, 1.2)),
         [swimmer(turn, code, *pose) for turn, (code, pose) in enumerate(CAST.items())],
         rising_bubbles("idle", (640, 420), count=10, frames=240, at=(0, -300)),
         sparkles("idle", (620, 190), count=8, frames=240),
         loops="idle")

particles("partical/fish_xing_l.plist", sparkle(48, GOLD.light), count=12, life=(1.4, 0.4), speed=(14, 8),
          area=(290, 70), size=(26, 12), end_size=2, spin=(0, 120))

sprite("images/space.png", box(4, 4).fill(CLEAR))
sprite("graphResources/button/btnGreen.png", button_art(GREEN, 236, 76))
for code, word in zip(LANGUAGES, ("Play", "Jugar", "العب")):
    face = letters(word, 58).outlined(4, GREEN.rim).shadowed(3, 1, GREEN.rim).at(0, 4)
    plate = pill(330, 118)
    localized_sprite("graphResources/button/btnPlay.png", code,
                     plate.grown(6).shadow(7, 6) + plate.grown(6).fill(WHITE) + plate.candy(GREEN, 4) + face)

WAIT = stack(*(circle(5 + i).candy(BLUE, 2).at(*polar(40, i * 38)) for i in range(8))).outlined(2)


def debug_button(name, x, y):
    return Button(name, BUTTONS[STONE], at=(x, y), size=(200, 64), fontSize=22, textColor=NAVY)


layout("title.json",
       Image("bg", picture("title/sea.jpg", SEA), group("play")),
       Image("btnPlay", WAIT),
       Image("btnSupport", EMPTY, Label("label", at=(0, 3)), touchable=True),
       Panel("corner", round_button("btnSocial", emoji("💬", 46), tone=ORANGE, at=(90, 90)), size=(100, 100)),
       Label("version", anchor=(1.15, -0.2), fontSize=20, color=WOOD.rim),
       group("debug", Image("", BLUE_ROW, at=(0, 4), size=(664, 360), opacity=235),
             Label("info", at=(0, 80), fontSize=18, width=610, align="left"),
             [debug_button(name, 210 * (i % 3 - 1), -60 - 66 * (i // 3))
              for i, name in enumerate(("1", "2", "3", "toggle", "social"))], visible=False),
       fill=True, anchor=(0.5, 0.5))


def language_row(prefix, word, y):
    return [Button(f"{prefix}_btn", ROW, at=(0, y), size=(440, 104)),
            Image(f"{prefix}_Bubble_img", GOLD_ROW, Image("", TICK, at=(166, 4)), at=(0, y), size=(440, 104)),
            Image("", letters(word, 36, INK), at=(0, y + 2))]


layout("selectlanguage.ExportJson", dialog(
    language_row("en", "English", 158), language_row("span", "Español", 48), language_row("ara", "العربية", -62),
    button("ok_btn", "ok_lbf", at=(0, -196)), size=(600, 600), dim=120))

armature("uianimation/tapResponse/tapResponse.ExportJson",
         shock_wave("tap", 110, ICE.dark), burst("tap", bubble(24), count=6, radius=58, frames=34))

texts(
    Title_support_text=("Support", "Soporte", "الدعم"),
    language_title=("Language", "Idioma", "اللغة"),
    FBConnecting_text=("Connecting...", "Conectando...", "جاري الاتصال..."),
    FBSuccess_title=("Connected!", "¡Conectado!", "تم الاتصال!"),
    FBSuccess_text=("Your progress is safe, and your friends can join you on the reef.",
                    "Tu progreso está a salvo y tus amigos pueden acompañarte en el arrecife.",
                    "تقدمك محفوظ، ويمكن لأصدقائك الانضمام إليك في الشعاب."),
    FBFail_title=("Not connected", "Sin conexión", "تعذر الاتصال"),
    FBFail_text=("We could not sign you in. Please try again later.",
                 "No hemos podido iniciar tu sesión. Inténtalo más tarde.",
                 "لم نتمكن من تسجيل دخولك. حاول مرة أخرى لاحقًا."),
    purchaseTipInfo_title=("Your purchases", "Tus compras", "مشترياتك"),
    purchaseTipInfo_Purchasing=("Finishing an earlier purchase...", "Completando una compra anterior...",
                                "جاري إتمام عملية شراء سابقة..."),
    purchaseTipInfo_Finished=("Your purchase has arrived.", "Tu compra ha llegado.", "وصلت مشترياتك."),
    purchaseTipInfo_VerifyFail=("The purchase could not be confirmed.", "No se ha podido confirmar la compra.",
                                "تعذر تأكيد عملية الشراء."),
    purchaseTipInfo_Purchasedone=("All done!", "¡Todo listo!", "تم كل شيء!"),
)
