"""The sign on the map bar while the game talks to its server."""

from kit import *

WAVES = [Bone(f"wave{i}", arc(10 + 9 * i, -42, 42, 5).fill(WHITE).canvas(64, 64), parent="sign", at=(0, -14))
         .on("connecting", tween(opacity={0: 70, 8 + 10 * i: 70, 16 + 10 * i: 255, 48: 255, 60: 70}))
         for i in range(3)]

# The bar hangs it from the top edge of the window, so it is drawn lower down, beside the star total.
armature("uianimation/connectsever/lianjieanniu.ExportJson",
         Bone("sign", circle(30).candy(BLUE) + circle(4).fill(WHITE).at(0, -14), at=(145, -116))
         .on("idle", hidden()).on("connecting", breathe(60)).on("ended", hold(20).then(pop_out())),
         WAVES, movements=["idle", "connecting", "ended"], loops="connecting")
