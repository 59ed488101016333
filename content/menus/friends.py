"""The mailbox, the friend picker and the invitation."""

from kit import *

CELL = (574, 140)
LIST_X = -15  # The code puts both lists here.


def list_dialog(*children, height, list_y, list_height):
    thumb = Image("listStrip_img", pill(14, 90).candy(BLUE, 1.5))
    track = Image("listStripBg_img", pill(14, 60).fill(alpha(ICE.rim, 0.35)), thumb,
                  at=(287, list_y), size=(14, list_height), insets=(0, 10, 0, 10))
    return dialog(Image("", BLUE_WELL, at=(LIST_X, list_y), size=(CELL[0] + 8, list_height + 8)), track, *children,
                  close_button(at=(296, height / 2 - 4)), close=None,
                  size=(WIDTH, height), frame=WHITE_FRAME, dim=120, garlands=False)


def person_card(name, frame, *children):
    return Image(name, ROW, Image(frame, PHOTO_FRAME, at=(-220, 2)), Image("icon_img", EMPTY, at=(-184, -32), scale=0.8),
                 *children, at=(CELL[0] / 2, CELL[1] / 2), size=(CELL[0] - 8, CELL[1] - 4))


layout("mail.json", list_dialog(
    Label("noMail_lbf", Image("", emoji("📭", 170).outlined(4).shadowed(), at=(0, 190)), at=(LIST_X, -80), width=480),
    Image("letter_img", emoji("💌", 92).rotated(-14).outlined(3).shadowed(), at=(-262, 428)).on("enter", pop_in().delayed(16), tween(scale=0)),
    height=880, list_y=0, list_height=700))

layout("mailCell.ExportJson", person_card(
    "bg_img", "photoFrame_img",
    Label("title_lbf", at=(-152, 34), anchor=(0, 0.5), scale=0.78),
    Label("content_lbf", at=(-152, -21), anchor=(0, 0.5), width=345, align="left", scale=0.8),
    button("check_btn", None, Label("check_lbf", at=(0, 1), scale=0.86), width=146, height=72, at=(200, 0),
           touchable=False, pressedData=button_art(Tone(GREEN.base, GREEN.dark, GREEN.dark, GREEN.rim), height=72))), size=CELL)

sprite("graphResources/sourchBg.png", (pill(88, 58).fill(BLUE.dark) + pill(82, 52).fill(vertical(ICE.base, (0.3, WHITE), WHITE))).canvas(90, 60))
sprite("graphResources/magnifier.png", (circle(11).edge(5).at(-4, 4) | line([(5, -5), (14, -14)], 6)).fill(BLUE.dark))
sprite("graphResources/invitationsmall.png", emoji("✉️", 52).outlined(2))

layout("friends.ExportJson", list_dialog(
    Label("noFriend_lbf", Image("", emoji("🐡", 150).outlined(4).shadowed(), at=(0, 190)), at=(LIST_X, -110), width=480),
    button("select_btn", "ok_lbf", width=340, at=(0, -432)),
    height=916, list_y=-40, list_height=680))

layout("friendCell.ExportJson", person_card(
    "bg_img_0", "photo_img",
    Label("name_lbf", at=(-148, 2), anchor=(0, 0.5), align="left"),
    button("plus_img", "plus_lbf", tone=BLUE, width=152, height=72, at=(194, 0), touchable=False),
    Image("gou_img", round_button_art(GREEN, 88, tick(42, 12)), at=(194, 0))), size=CELL)


def invitation_cell(index):
    return Image(f"cell{index}", ROW, Image("frame_img", PHOTO_FRAME, at=(0, 24)), Label("name_lbf", at=(0, -52)),
                 check_box("select_cb", at=(84, 50)), at=(index % 2 * 250 - 125, 92 - index // 2 * 184), size=(244, 180))


layout("inviteFriends.ExportJson", dialog(
    paragraph("info_lbf", at=(0, 282)),
    group("FriendsRoot", group("friendCells", [invitation_cell(i) for i in range(4)], at=(0, 36)),
          check_box("selectAll_cb", at=(-208, -190)), Label("selectall_lbf", at=(-170, -190), anchor=(0, 0.5))),
    Label("notFriends_lbf", at=(0, 30), width=760, visible=False),
    button("more_btn", "more_lbf", tone=BLUE, width=240, at=(-124, -290)),
    button("invite_btn", "Invite_lbf", width=240, at=(124, -290)),
    size=(610, 830), close="close_btn", dim=120))

texts(
    Message_title=("Mailbox", "Buzón", "صندوق البريد"),
    NoMail_content=("No mail for now. Come back later!", "No hay mensajes. ¡Vuelve más tarde!", "لا رسائل الآن. عد لاحقًا!"),
    Mail_btnOk=("Accept", "Aceptar", "قبول"),
    Mail_noRoomForLives=("No room for more lives now. This will wait here for you!",
                         "Ahora no caben más vidas. ¡Esto te esperará aquí!",
                         "لا مكان لمحاولات أخرى الآن. ستنتظرك هنا!"),
    friendcell_select=("Select", "Elegir", "اختيار"),
    ShowFriends_OK=("Send ({count})", "Enviar ({count})", "إرسال ({count})"),
    ShowFriends_Input=("Search by name", "Buscar por nombre", "ابحث بالاسم"),
    ShowFriends_loading=("Looking for your friends...", "Buscando a tus amigos...", "جاري البحث عن أصدقائك..."),
    ShowFriends_nologin=("Connect to see your friends.", "Conéctate para ver a tus amigos.", "اتصل لترى أصدقاءك."),
    ShowFriends_nofriends=("No friends to show here.", "No hay amigos que mostrar.", "لا أصدقاء لعرضهم هنا."),
    inviteFriend_OK=("Invite ({count})", "Invitar ({count})", "دعوة ({count})"),
    inviteFriend_title=("Invite friends", "Invita a amigos", "ادعُ الأصدقاء"),
    inviteFriend_info=("The reef is more fun together!", "¡El arrecife es mejor en compañía!", "الشعاب أمتع مع الأصدقاء!"),
    inviteFriend_inviteBtn=("Invite", "Invitar", "دعوة"),
    inviteFriend_moreBtn=("More", "Más", "المزيد"),
    inviteFriend_selectAllCheckBox=("Select all", "Elegir a todos", "اختيار الكل"),
    inviteFriend_noFriend=("Nobody", "Nadie", "لا أحد"),
    inviteFriend_noFriendInfo=("All your friends are playing already!", "¡Todos tus amigos ya juegan!", "كل أصدقائك يلعبون بالفعل!"),
)
