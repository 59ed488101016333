"""The panel before a mission, and its booster slots."""

from kit import *
from results.settlement import mission_dialog, star_socket

layout("missionReady.json", mission_dialog(
    [group(f"star{i + 1}_panel", star_socket(scale, at=(1, -3)), at=(x, y), scale=0.72)
     for i, (x, y, scale) in enumerate([(-104, 204, 0.9), (0, 220, 1), (104, 204, 0.9)])],
    Image("", WELL, at=(0, -14), size=(510, 312)),
    group("boosters_panel", at=(-5, 84)),
    button("play_btn", "play_lbf", width=300, height=100, at=(0, -246), touchable=False),
    height=700, closes_at_once=False), name="missionReady")

sprite("graphResources/cashcoin/coin7.png", coin_icon(84))

PAD = circle(56)
layout("missionReadyBooster.json", root=group("boosterSlot", Image(
    "boosterBg_img", (PAD.shadow(3, 2) + PAD.candy(BLUE, 3, 0.2) + circle(47).fill(radial(WHITE, ICE.base))).canvas(128),
    Image("booster_img", EMPTY, at=(0, 4)),
    Image("bigLock_img", 
          (circle(64).fill("#f6dfae") + circle(52).fill(alpha(SAND.dark, 0.28)) + circle(52).inner_shadow(alpha(SAND.rim, 0.4), 0, -3, 3)
           + lock_icon(56).silhouette(alpha(SAND.rim, 0.3))).canvas(132)),
    Image("lock_img", lock_icon(50).outlined(2), at=(36, -36)),
    Image("gou_img", circle(24).candy(GREEN, 2.5) + embossed(tick(26, 8), GREEN), at=(38, -36), visible=False),
    Image("amountBg_img", circle(21).candy(RED, 2.5), Label("amount_lbf", at=(0, 1)), at=(44, 38), visible=False),
    Image("coinBg_img", PLATE, group("", Image("coinIcon_img", COIN, scale=0.4), at=(-40, 0), scale=0.72),
          Label("coin_lbf", at=(15, 1), scale=0.92), at=(0, -54), size=(112, 38)),
    Label("boosterNumber_lbf"))))

texts(
    MissionReady_title=("Level {id}", "Nivel {id}", "المرحلة {id}"),
    MissionReady_button=("Play!", "¡Jugar!", "العب!"),
)
