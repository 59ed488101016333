"""The friends' ranking along the bottom of the window, its cards, and the panel about one friend."""

from kit import *

CARD_WIDTH = 171


def life_to_give(tone):
    return (heart_icon(56, tone) + embossed(plus(20, 6.5), tone).at(0, 1)).outlined(2)


FULL_HEART = sprite("graphResources/heartPlusFull.png", life_to_give(RED))
sprite("graphResources/heartPlusEmpty.png", life_to_give(STONE))

layout("rank.json", Image(
    "bg_img", EMPTY,
    group("bgTouch_panel", at=(0, 115), size=(WIDTH, 210)),
    Image("invitation", BLUE_ROW, at=(0, 108), size=(640, 156)),
    [Image("", emoji(face, 76), at=(x, 108)) for face, x in (("🤝", -262), ("🏆", 262))],
    Image("facebook_img", EMPTY),
    paragraph("content_lbf", width=430, at=(0, 110)),
    at=(CENTRE[0], 0)), name="ranking")

# The reef on which the cards stand. Its origin is 190 above the bottom of the window.
armature("uianimation/sanhu/sanhu.ExportJson",
         [Bone(f"weed{i}", seaweed(height, tone, i), at=(x, -24)).on("sway", sway(180, 5 if i % 2 else -5))
          for i, (x, height, tone) in enumerate([(-326, 96, GREEN), (-171, 66, TEAL), (0, 72, GREEN), (171, 66, TEAL), (326, 96, GREEN)])],
         [Bone(f"coral{i}", coral(76, tone, i), at=(x, -18)) for i, (x, tone) in enumerate([(-372, PINK), (372, ORANGE)])],
         Bone("shelf", (box(68, 204).fill(vertical(DEEP.base, DEEP.rim)) + box(68, 10).at(0, 96).fill(vertical(TEAL.light, TEAL.base))).canvas(64, 200),
              at=(0, -96), scaleX=40),
         loops="sway")


def card(path, name, ground, medal):
    body = Image(
        "touch_panel", ground,
        Image("photoFrame_img", PHOTO_FRAME, at=(0, 38)),
        Image("", circle(23).candy(medal, 2.5), Label("rank_lbf", at=(0, 1), scale=0.72), at=(-54, 72)),
        Image("sendHeart_img", FULL_HEART, at=(52, 16), visible=False),
        # A name in another script comes in a plain, light font, and so needs a dark ground.
        Image("", PLATE, Label("name_lbf", at=(0, 1), scale=0.82), at=(0, -35), size=(150, 38)),
        Label("score_lbf", at=(0, -70)),
        size=(CARD_WIDTH - 6, 200))
    layout(path, group("card", body, at=(CARD_WIDTH / 2, 142), opacity=0)
           .on("enter", slide_in(dy=-160, frames=22), fade_in(8)).on("exit", slide_out(dy=-240, frames=14)),
           name=name, size=(CARD_WIDTH, 250))


card("rankCell_me.json", "myCard", GOLD_ROW, ORANGE)
card("rankCell_friend.json", "friendCard", BLUE_ROW, BLUE)


def action_button(holder, name, label, icon, tone, y, mark):
    return group(holder, button(name, label, Image(mark, EMPTY), tone=tone, width=380),
                 icon, at=(0, y))


layout("friendInfo.ExportJson", dialog(
    Image("", rays(320), at=(0, 128), scale=0.75),
    Image("", ribbon_art(DEEP), Label("name_lbf", at=(0, 3)), at=(0, 268)), close_button(at=(284, 294)),
    Image("photoBg_img", PHOTO_FRAME, at=(0, 128), scale=1.45),
    Label("lvInfo_lbf", at=(0, 20), scale=1.15),
    action_button("greenBtn_panel", "green_btn", "send_lbf", Image("heart_img", FULL_HEART, at=(-176, 6), scale=1.3), GREEN, -72, "send_img"),
    action_button("bragBtn_panel", "red_btn", "brag_lbf", Image("hand_img", emoji("✌", 72).outlined(3), at=(-176, 6)), RED, -174, "brag_img"),
    size=(600, 580), frame=WHITE_FRAME, title=None, close=None, dim=120), name="friendInfo")

texts(
    Rank_explaintation=("Tap here to connect, and race your friends!", "¡Toca aquí para conectarte y retar a tus amigos!",
                        "المس هنا لتتصل وتنافس أصدقاءك!"),
    FriendInfo_text=("Reached level {id}", "Va por el nivel {id}", "وصل إلى المرحلة {id}"),
    FriendInfo_button1=("Brag", "Presumir", "تفاخر"),
    FriendInfo_button2=("Send a life", "Enviar vida", "أرسل محاولة"),
    SendHeart_success_title=("Life sent!", "¡Vida enviada!", "تم الإرسال!"),
    SendHeart_success_content=("Your gift is on its way to {name}.", "Tu regalo va de camino a {name}.", "هديتك في طريقها إلى {name}."),
    Brag_success_title=("Message sent!", "¡Mensaje enviado!", "تم الإرسال!"),
    Brag_success_content=("Now your friend knows who rules the reef.", "Ya sabe quién manda en el arrecife.", "صديقك يعرف الآن من بطل الشعاب."),
    Brag_disable_title=("Not yet!", "¡Aún no!", "ليس بعد!"),
    Brag_disable_content=("Beat your friend's score on this level first.", "Supera antes sus puntos en este nivel.",
                          "تفوّق أولًا على نتيجة صديقك في هذه المرحلة."),
    Brag_timelimit_content=("Enough bragging for today. Come back tomorrow!", "Ya has presumido bastante. ¡Vuelve mañana!",
                            "يكفي تفاخرًا اليوم. عد غدًا!"),
)
