"""The lives panel, the sixth life slot and the offer of a video."""

from kit import *
from screens.shop import heap

layout("getmorelives.ExportJson", dialog(
    Image("well", WELL, Image("heart_img", EMPTY, at=(0, -4)), size=(500, 300), at=(0, 92)),
    group("askfriend_Panel",
          button("askfriend_btn", tone=BLUE, width=440),
          Image("plus_img", heart_icon(56) + plus(26, 9).candy(GREEN, 2).outlined(2).at(20, -14), at=(-168, 1)),
          Label("askFriend_lbf", at=(28, 1)), at=(0, -124)),
    Image("refill_btn", BUTTONS[GREEN], Label("refill_lbf", at=(-76, 1)), Image("", CASH, at=(58, 1), scale=0.42),
          Label("refillPrice_lbf", at=(122, 1)), size=(440, 88), at=(0, -226)),
    group("refill_panel", size=(440, 88), at=(0, -226)),
    size=(600, 660), dim=120))

# The game hangs the countdown on the bone "12".
armature("uianimation/getMoreLife/lifeHeart.ExportJson",
         sunburst("beat", size=330, enter="appear"),
         Bone("heart", heart_icon(250).shadowed())
         .on("appear", pop_in(24)).on("beat", pulse(20, 0.05).then(pulse(24, 0.03)), hold(120)),
         Bone("12", parent="heart", at=(0, 8), scale=1.5),
         burst("appear", heart_icon(34), radius=190, start=8),
         sparkles("beat", (460, 280)),
         movements=["appear", "beat"], loops="beat")

layout("addaslot.ExportJson", dialog(
    Image("well", WELL,
          Image("", rays(320), at=(0, 44), scale=0.8),
          Image("", (heart_icon(176, GOLD) + headline("+1", 54, RED).at(0, 6)).shadowed(), at=(0, 46)),
          [Image("", heart_icon(66, GOLD if slot == 5 else RED), at=(74 * (slot - 2.5), -104)) for slot in range(6)],
          size=(500, 320), at=(0, 34)),
    price_button("buy_btn", "addPrice_lbf", at=(0, -194)),
    size=(600, 590), dim=120))

SEA_BED = stack(
    dunes(900, 150, 22, 4).fill(vertical(BLUE.base, DEEP.base)).at(0, -110),
    seaweed(190, GREEN, 2).at(-290, -60), seaweed(160, TEAL, 7).at(280, -60),
    coral(110, PINK, 3).at(-200, -60), coral(96, CORAL, 6).at(196, -60),
    dunes(900, 80, 14, 9).fill(vertical(SAND.light, SAND.dark)).at(0, -110),
    emoji("🐠", 84).flipped().at(-84, 66), emoji("🐡", 68).at(92, 90), starfish(56).rotated(18).at(30, -62)).canvas(860, 320)
PLAY_SIGN = polygon([(-15, 24), (26, 0), (-15, -24)]).grown(4)

layout("showAd.ExportJson",
       shield(130),
       Image("water_fish_img", SEA_BED, at=(342, 104)),
       paragraph("explantation_lbf", width=560, at=(342, 810)),
       Image("", box(520, 340, 54).candy(PURPLE, 4, 0.2).shadowed()
             + (water(460, 280) + rays(420) + heap(coin_icon, (3, 5, 6), 92).at(0, -92)).clipped(box(460, 280, 32)),
             at=(342, 530)),
       Image("playBtn_img", round_button_art(GREEN, 140, PLAY_SIGN), at=(342, 572)),
       paragraph("state_lbf", width=560, at=(342, 312)),
       close_button(at=(628, 968)))

texts(
    GetLife_title=("More Lives", "Más vidas", "محاولات إضافية"),
    GetLife_button1=("Ask friends", "Pedir a amigos", "اطلب من الأصدقاء"),
    refillbtn_title=("Refill", "Llenar", "تعبئة"),
    Map_lifeFullText=("Full", "Llenas", "كاملة"),
    AddASlot_title=("A Sixth Life", "Una sexta vida", "محاولة سادسة"),
    ShowAd_explantation=("Watch a short video and earn free coins!", "¡Mira un vídeo corto y gana monedas gratis!",
                         "شاهد فيديو قصيرًا واربح عملات مجانية!"),
    ShowAd_loading=("Loading the video...", "Cargando el vídeo...", "جاري تحميل الفيديو..."),
    ShowAd_cannotShow=("No more videos for now. Come back later!", "No hay más vídeos por ahora. ¡Vuelve luego!",
                       "لا مزيد من الفيديوهات الآن. عد لاحقًا!"),
    ShowAd_notAvailable_title=("No video", "Sin vídeo", "لا يوجد فيديو"),
    ShowAd_notAvailable_content=("No video is available right now. Please try again later.",
                                 "Ahora no hay ningún vídeo. Inténtalo más tarde.",
                                 "لا يتوفر فيديو الآن. حاول مرة أخرى لاحقًا."),
    ShowAd_interrupt_title=("Video stopped", "Vídeo detenido", "توقف الفيديو"),
    ShowAd_interrupt_content=("Watch the video to its end to earn your reward.",
                              "Mira el vídeo hasta el final para ganar tu premio.",
                              "شاهد الفيديو حتى نهايته لتحصل على مكافأتك."),
)
