"""The gear in the corner, and the buttons that unfold from it."""

from kit import *

GEAR = (54, 50)


def icon(name, shape):
    return sprite(f"graphResources/{name}.png", embossed(shape).canvas(64))


def badge(name, tone, symbol):
    """An icon that brings a disc of its own colour."""
    return sprite(f"graphResources/{name}.png", round_button_art(tone, 88, symbol))


def lettering(text, size, tone=BLUE):
    return letters(text, size).shadowed(2, 1, tone.rim)


def head_and_shoulders():
    return circle(9.5).at(0, 10) | (ellipse(36, 38).at(0, -21) & box(40, 22, 3).at(0, -11))


SPEECH = union(ellipse(50, 40).at(0, 3), polygon([(-14, -6), (-19, -22), (2, -12)]).grown(1.5))
COG = union(circle(22), *(box(13, 58, 3).rotated(45 * i) for i in range(4)), smooth=2) - circle(9.5)
NETWORKS = {"tango": (ORANGE, SPEECH - union(*(circle(3.6).at(x, 3) for x in (-12, 0, 12)))),
            "facebook": (DEEP, head_and_shoulders().at(-7, 0)
                         | (head_and_shoulders().scaled(0.8).at(12, 1) - head_and_shoulders().at(-7, 0).grown(2.5)))}

icon("setSoundNormal", union(polygon([(-21, 7), (-11, 7), (1, 18), (1, -18), (-11, -7), (-21, -7)]).grown(2),
                             arc(11, 50, 130, 4.5), arc(21, 48, 132, 4.5)))
icon("setMusicNormal", union(ellipse(18, 15).at(-14, -14), ellipse(18, 15).at(11, -10), line([(-7.5, -13), (-7.5, 15)], 5),
                             line([(17.5, -9), (17.5, 19)], 5), line([(-5.5, 14), (15.5, 18)], 9)).at(-1, 0))
icon("setSupportNormal", union(arc(19, -90, 90, 5).at(0, 3), box(11, 20, 5).at(-18, -2), box(11, 20, 5).at(18, -2),
                               line(curve([(18, -8), (14, -18), (3, -20)]), 3.5), pill(12, 8).at(0, -20)))
icon("setSocial_login", head_and_shoulders().at(-5, 0) | plus(17, 5.5).at(17, 10))
sprite("graphResources/setHelpNormal.png", lettering("?", 50).canvas(64))
badge("setExitNormal", RED, arc(17, 38, 322, 6.5).at(0, -1) | line([(0, 3), (0, 20)], 6.5))
COMMUNITY = badge("setCommunityNormal", PURPLE, SPEECH - heart(22).at(0, 2))
for provider, (tone, symbol) in NETWORKS.items():
    badge(f"setSocial_{provider}", tone, symbol)
for language, text, size in (("English", "EN", 29), ("Spanish", "ES", 30), ("Arabic", "ع", 38)):
    sprite(f"graphResources/{language}Btn.png", lettering(text, size).canvas(64))

layout("setting.ExportJson",
       Image("black_img", BLACK_SQUARE, at=CENTRE, size=(3 * WIDTH, 3 * HEIGHT), visible=False)
       .on("show", tween(visible=True, opacity={0: 0, 12: 130}))
       .on("hide", tween(opacity={0: 130, 16: 0}, visible={0: True, 16: False}))
       .on("enter", hidden()),
       Button("Community_btn", COMMUNITY, at=(146, GEAR[1] - 4), scale=0.9).on("enter", slide_in(dy=-130, frames=30)),
       Image("setBgBg_btn", round_button_art(TEAL, 96),
             Image("cog_img", embossed(COG, TEAL).canvas(72), at=(0, 1), scale=0.92)
             .on("show", tween("backOut", rotation={0: 0, 24: 135})).on("hide", tween("backOut", rotation={0: 135, 24: 0})),
             at=GEAR).on("enter", slide_in(dy=-130)).on("exit", slide_out(dy=-130)),
       group("touchPanel", at=GEAR, size=(100, 88)).on("enter", tween(visible=True)).on("exit", hidden()))

REST = hold(200)
layout("settingButton.ExportJson", root=group(
    "root",
    group("pop", Image("bg_img", circle(42).fill(alpha(WHITE, 0.85)).canvas(92)),
          Image("action_img", sprite("graphResources/btnRoundNormal.png", round_button_art(BLUE)),
                Image("icon_img", EMPTY)
                .on("toSoundEffect", pulse(24, 0.14).repeated(2), REST)
                .on("toBgMusic", shake(60, 14).delayed(30), REST)
                .on("toLanguage", squash(36, 0.14).delayed(70), REST)
                .on("toHelp", shake(44, 16).delayed(110), REST)
                .on("toExit", pulse(200, 0.04)),
                Image("line", pill(70, 11).rotated(-45).candy(RED, 1.5).outlined(2))), visible=False)
    .on("show", tween(visible={0: False, 0.5: True}), pop_in(16), slide_in(dy=-50, frames=16))
    .on("hide", pop_out(10), tween(visible={0: True, 10: False}))),
       loops=["toSoundEffect", "toBgMusic", "toLanguage", "toHelp", "toExit"])
