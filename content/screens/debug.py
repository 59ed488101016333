"""The developers' panels. They speak English only."""

from kit import *


def caption(text, size=24, color=NAVY, **options):
    return Label("", text=text, fontSize=size, color=color, **options)


def tool(name, text, width=230, **options):
    return button(name, None, caption(text, color=WHITE), tone=BLUE, width=width, **options)


def field(name, text, **options):
    return TextField(name, WELL, text=text, size=(220, 64), **options)


def row(y, name, *children):
    return group(name, children, at=(0, y))


LEFT, RIGHT = (-125, 0), (125, 0)

layout("goldFinger.ExportJson", dialog(
    row(290, "", field("mission_textfield", "", placeholder="levels", at=LEFT), tool("changeMission_btn", "Set levels won", at=RIGHT)),
    row(194, "", field("gem_textfield", "", placeholder="cash", at=LEFT), tool("addGem_btn", "Add cash", at=RIGHT)),
    row(98, "", field("coin_textfield", "", placeholder="frames", at=LEFT), tool("addCoin_btn", "Frame rate", at=RIGHT)),
    row(2, "autoPassMission", field("status", "No", touchable=False, at=LEFT), tool("btn", "Auto pass", at=RIGHT)),
    row(-94, "heart", tool("btn_add", "Add a life", tag=1, at=LEFT), tool("btn_sub", "Take a life", tag=-1, at=RIGHT)),
    row(-190, "map_animPos", tool("btn", "Move map scenery", width=480)),
    row(-286, "", tool("reset_btn", "Reset player", at=LEFT), tool("resetFTUE_btn", "Pick up cash", at=RIGHT)),
    size=(600, 800), title=None, dim=120))

# The buttons' captions are long, so each is drawn wide and shown small. The middle is left for the timing.
layout("test.json", shield(230), close_button(at=(630, 975)),
       [button(f"btn{i:02}", tone=BLUE, width=760, height=130, scale=0.42, at=(178 + 328 * (i % 2), 890 - 76 * (i // 2) - 76 * (i >= 10)))
        for i in range(20)])

layout("ads_test.ExportJson", dialog(
    [tool(f"{line}{column}_img", text, at=(-375 + 250 * column, 200 - 100 * line))
     for line, texts_of_line in enumerate([("Fyber video", "Aarki video"), ("Fyber screen", "Aarki screen"), ("Log", "Log")], 1)
     for column, text in enumerate(texts_of_line, 1)],
    size=(600, 460), title=None, close="close_img", dim=120))
