"""The celebrations of beating friends' scores and of passing them on the map."""

from board.creatures import animal
from kit import *

MOVEMENTS = ["enter", "idle", "exit"]
# The entrance and the loop are played at double speed.
ARRIVAL, LOOP, DEPARTURE = 100, 240, 28
MY_SCALE = 1.35


def screen(path, name):
    """Its children count from the middle of its lower edge. The code moves the four holders out to the window's edges."""
    def comes_from(widget, dy):
        return widget.on("enter", slide_in(dy=dy, frames=56)).on("exit", slide_out(dy=dy, frames=22))

    layout(path, root=Panel(
        name,
        Panel("bottomLeft_panel", at=(-WIDTH / 2, 0)),
        group("top_panel", comes_from(Image("ribbon_img", CORAL_RIBBON, Label("title_lbf", at=(0, 3)),
                                            Label("level_lbf", at=(0, -72), scale=0.78), size=(608, 128)), 400), at=(0, 905), z=1),
        group("topRight_panel", comes_from(group("closer", close_button()), 400), at=(WIDTH / 2 - 50, HEIGHT - 50), z=2),
        group("bottom_panel",
              Image("caption", PLATE, paragraph("content_lbf", width=540, at=(0, 2)), at=(0, 114), size=(600, 112))
              .on("enter", pop_in(40).delayed(40)).on("exit", pop_out()),
              comes_from(group("sharer", button("share_btn", "share_lbf")), -400), at=(0, 184), z=1),
        anchor=(0.5, 0), size=(WIDTH, HEIGHT), **half_centred(CENTRE[0])))


def photo(name, **options):
    """The code fills the frame. The photo lies just behind it."""
    return Bone(name, PHOTO_FRAME, **options)


def winner(at, dx, dy):
    """The player, who comes from that far away and leaves the other way. Bubbles trail from "61"."""
    return [Bone("me", at=at).on("enter", slide_in(dx, dy, 70).delayed(20), fade_in(6).delayed(20), hold(ARRIVAL))
            .on("idle", bob(LOOP, 12)).on("exit", slide_out(-dx, -dy, DEPARTURE), fade_out(8).delayed(DEPARTURE - 8)),
            sunburst("idle", 560, LOOP, parent="me").on("enter", fade_in(30).delayed(ARRIVAL - 30)),
            photo("01", parent="me", scale=MY_SCALE, z=20),
            Bone("crown", emoji("👑", 84).outlined(3), parent="me", at=(-34, 76), rotation=-22, z=22)
            .on("enter", pop_in(30).delayed(70)),
            burst("enter", star_icon(36), count=12, radius=260, frames=50, start=56, at=at, z=24),
            sparkles("idle", (420, 300), frames=LOOP, at=at, z=24)]


def loser(name, at, delay):
    return [Bone(f"holder{name}", at=at).on("enter", pop_in(30).delayed(delay), shake(40, 16).delayed(50))
            .on("idle", bob(LOOP // 2, 5).repeated(2)).on("exit", pop_out(18)),
            photo(name, parent=f"holder{name}", z=10)]


screen("beatFriend.json", "beatFriend")
armature("uianimation/beatingFriends1/quanbingdonghua2.ExportJson",
         winner((0, 330), 0, -700), Bone("61", parent="me", at=(-120, 160)),
         loser("04", (0, 72), 0), loser("03", (-150, 92), 6), loser("02", (150, 92), 12),
         movements=MOVEMENTS, loops="idle")

screen("passFriend.json", "passFriend")
armature("uianimation/passFriend/quanbingdonghua.ExportJson",
         winner((110, 310), -700, -420), Bone("61", parent="me", at=(-200, 130)),
         Bone("dolphin", emoji("🐬", 210).flipped().outlined(4), parent="me", at=(100, -40), z=8),
         loser("02", (-190, 170), 0),
         Bone("turtle", animal(40, 128), parent="holder02", at=(0, -84), z=8),
         movements=MOVEMENTS, loops="idle")

WAKE = RISE | {"count": 20, "life": (1.1, 0.3), "area": (50, 14), "gravity": (0, 0), "speed": (130, 50)}
particles("partical/passfriend_001.plist", bubble(48), **WAKE | {"angle": (270, 35)})
particles("partical/passfriend_002.plist", bubble(48), **WAKE | {"angle": (205, 18), "area": (20, 30)})

RANK = ("#{num}", "#{num}", "#{num}")
LEVEL = ("Level {size}", "Nivel {size}", "المرحلة {size}")
SHARE = ("Share", "Compartir", "مشاركة")
texts(
    PassBeat_rank=RANK, Pass_rank=RANK, BeatFriend_level=LEVEL, PassFriend_level=LEVEL,
    Beating_friends_BUTTON=SHARE, PassFriend_friends_BUTTON=SHARE,
    BeatFriend_title=("What a score!", "¡Qué puntuación!", "نتيجة رائعة!"),
    BeatFriend_text1=("You beat {name1}!", "¡Has superado a {name1}!", "تفوقت على {name1}!"),
    BeatFriend_text2=("You beat {name1} and {name2}!", "¡Has superado a {name1} y a {name2}!", "تفوقت على {name1} و {name2}!"),
    BeatFriend_text3=("You beat {name1}, {name2} and {name3}!", "¡Has superado a {name1}, {name2} y {name3}!",
                      "تفوقت على {name1} و {name2} و {name3}!"),
    BeatFriend_text=("You beat {name1} and {num} more friends!", "¡Has superado a {name1} y a {num} amigos más!",
                     "تفوقت على {name1} و {num} من الأصدقاء!"),
    PassFriend_title=("Full speed ahead!", "¡A toda vela!", "إلى الأمام!"),
    PassFriend_text1=("You overtook {name1}!", "¡Has adelantado a {name1}!", "لقد سبقت {name1}!"),
    PassFriend_text=("You overtook {name1} and {num} more!", "¡Has adelantado a {name1} y a {num} más!",
                     "لقد سبقت {name1} و {num} من الأصدقاء!"),
)
