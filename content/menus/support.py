"""The links to the help desk and the community, and the choice of a social network."""

from board.creatures import animal
from kit import *
from menus.gear import NETWORKS

sprite("graphResources/supportLine.png", box(40, 3).fill(INK).canvas(24, 5))


def darkened(label):
    """The game writes these texts in a blue that is too pale for paper."""
    return group("", label, color="#008cb4")


def link(name, symbol, title, underline, caption, y):
    """A card with an underlined title and, given the name of its label, a caption."""
    top = 36 if caption else 4
    return Button(name, BLUE_ROW, Image("", emoji(symbol, 84).outlined(3).shadowed(), at=(-180, 2)),
                  Label(title, at=(-118, top), anchor=(0, 0.5)), Image(underline, EMPTY, at=(-118, top - 20)),
                  caption and darkened(Label(caption, at=(-118, -26), anchor=(0, 0.5), width=340)),
                  at=(0, y), size=(496, 156 if caption else 130))


layout("supportPanel.ExportJson", dialog(
    darkened(paragraph("info_lbf", at=(0, 168))),
    link("FAQ_img", "📖", "FAQ_lbf", "FAQUnderline_img", "FAQTapInfo_lbf", 24),
    link("community_img", "🐬", "community_lbf", "ComUnderline_img", "communityTapInfo_lbf", -144),
    size=(600, 620), dim=120))
layout("communityPanel.ExportJson", dialog(
    darkened(paragraph("content_lbf", at=(0, 66))),
    link("community_img", "🐬", "community_lbf", "ComUnderline_img", None, -78),
    size=(600, 440), dim=120))

texts(
    supportPanel_title=("Support", "Soporte", "الدعم"),
    supportPanel_info=("Caught in a net? We are glad to help you out.", "¿Te has enredado? Te echamos una mano con gusto.",
                       "هل علقت في الشباك؟ يسعدنا أن نساعدك."),
    supportPanel_FAQTitle=("Common questions", "Preguntas frecuentes", "الأسئلة الشائعة"),
    supportPanel_FAQInfo=("Tap to find an answer, or to write to us.", "Toca para buscar respuestas o escribirnos.",
                          "المس لتجد إجابة أو لتراسلنا."),
    supportPanel_CommunityTitle=("Community", "Comunidad", "المجتمع"),
    supportPanel_CommunityInfo=("Tap to swap tips with other divers.", "Toca para compartir trucos con otros buzos.",
                                "المس لتتبادل النصائح مع الغواصين."),
    communityPanel_title=("Community", "Comunidad", "المجتمع"),
    communityPanel_info=("Meet other divers, swap tips and hear the news of the reef first.",
                         "Conoce a otros buzos, comparte trucos y entérate de las novedades.",
                         "تعرّف على غواصين آخرين وتبادل النصائح وتابع أخبار الشعاب."),
    communityPanel_CommunityTitle=("Visit the community", "Visita la comunidad", "زر صفحة المجتمع"),
)


def network_button(provider, tone, y):
    symbol = embossed(NETWORKS[provider][1], tone)
    return button(f"btn{provider}", None, Image("", symbol, at=(-112, 1)), Label(f"{provider}Connect_lbf", at=(28, 1)),
                  tone=tone, width=330, at=(0, y))


def porthole(code, tone, x, y, size):
    return (circle(size / 2).candy(GOLD, 2) + circle(size / 2 - 7).fill(vertical(tone.light, tone.base))
            + animal(code, round(size * 0.7), "glad")).shadowed().at(x, y)


FRIENDS = stack(porthole(30, TEAL, -150, -8, 116), porthole(40, PINK, 150, -8, 116), porthole(10, BLUE, 0, 0, 156),
                heart_icon(40).rotated(-16).at(-88, 62), heart_icon(32).rotated(14).at(92, 58))

layout("tangoConnect.ExportJson", dialog(
    Image("", WELL, Image("", FRIENDS), at=(0, 176), size=(496, 216)),
    group("Firstlogin_outer", at=(0, 176)),
    paragraph("info_lbf", at=(0, -14)),
    network_button("tango", ORANGE, -148), network_button("facebook", BLUE, -246),
    Label("LastLogin_lbf", at=(208, -148)),
    button("cancel_btn", "close_lbf", tone=ORANGE, width=330, at=(0, -200)),
    size=(600, 730), dim=120))

# It covers the picture of the friends.
armature("uianimation/Tangofirstlogin/firstlogin.ExportJson",
         Bone("sea", box(488, 208, 22).fill(radial(BLUE.light, DEEP.light, reach=1.2))),
         sunburst("offer", 208),
         Bone("coins", stack(coin_icon(70).at(-34, -18), coin_icon(84).at(12, 4)).shadowed(), at=(-140, -8)).on("offer", bob(120, 10)),
         Bone("gems", stack(gem_icon(64).at(36, -20), gem_icon(84).at(-10, 4)).shadowed(), at=(140, 2)).on("offer", bob(120, -10)),
         Bone("gift", emoji("🎁", 140).outlined(4).shadowed()).on("offer", shake(50, 9), pulse(120)),
         sparkles("offer", (420, 160)), loops="offer")

texts(
    SocialConnectTitle_text=("Connect", "Conéctate", "اتصل"),
    SocialDisconnectTitle_text=("Your account", "Tu cuenta", "حسابك"),
    FBConnect_text=("Connect to keep your progress safe, and to trade lives with your friends!",
                    "¡Conéctate para guardar tu progreso e intercambiar vidas con tus amigos!",
                    "اتصل لتحفظ تقدمك وتتبادل المحاولات مع أصدقائك!"),
    UiTitle_facebook_logout_message=("If you log out, you cannot trade lives with your friends until you are back.",
                                     "Si cierras la sesión, no podrás intercambiar vidas hasta que vuelvas.",
                                     "إذا سجلت الخروج فلن تتبادل المحاولات مع أصدقائك حتى تعود."),
    TGConnectButton_text=("Tango", "Tango", "تانغو"),
    FBConnectButton_text=("Facebook", "Facebook", "فيسبوك"),
    TGclose_button=("Log out", "Cerrar sesión", "تسجيل الخروج"),
)
