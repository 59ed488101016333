"""The gate between two regions, and the one behind the last level."""

from kit import *

sprite("graphResources/photoUnknown.png",
       (box(104, 104).fill(vertical(STONE.light, STONE.base)) + letters("?", 54)).canvas(100))


def photo_place(number):
    return group(f"photoPosition{number}_panel",
                 Image(f"frame{number}_img", PHOTO_FRAME, scale=0.82),
                 Image(f"check{number}_img", TICK, at=(26, -24), scale=0.62))


GATE = stack(glow(200, GOLD.light), coral(74, PINK, 2).at(-104, -52), seaweed(96, GREEN, 3).at(-150, -52),
             coral(66, ORANGE, 5).at(108, -52), seaweed(88, TEAL, 5).at(152, -52),
             ellipse(400, 30).at(0, -54).fill(vertical(SAND.base, SAND.dark)),
             emoji("🗺", 116).outlined(3).shadowed().at(-12, 2), emoji("🗝", 66).outlined(3).at(48, -26))

# The game puts the photos around (-133, 4) of their parent.
layout("unlockBlocker.ExportJson", dialog(
    Image("gate_img", GATE, at=(0, 232)),
    paragraph("explantation_lbf", width=530, at=(0, 104)),
    group("ways",
          Image("friendsWell", WELL, size=(284, 200), at=(-133, 2)),
          [photo_place(number) for number in range(1, 5)],
          Image("starsWell", WELL, Image("star_img", star_icon(112), at=(0, 28)), Label("starnum_lbf", at=(0, -58)),
                size=(252, 200), at=(145, 2)),
          button("askFriend_btn", "askfriend_lbf", tone=BLUE, width=284, height=76, at=(-133, -142)),
          button("starunlock_btn", "starunlock_lbf", width=252, height=76, at=(145, -142)),
          at=(2, -72)),
    button("buy_btn", "buy_lbf", Label("cost_lbf"), Image("cash_img", gem_icon(50).at(5, 0).canvas(62, 54)), tone=ORANGE, at=(0, -306)),
    button("continue_btn", "share_lbf", width=320, at=(0, -262)),
    size=(620, 790), dim=120))

HORIZON = stack(rays(250), bubble(190), emoji("🧭", 132).outlined(3).shadowed(),
                emoji("🐠", 70).flipped().outlined(2).at(-160, -30), emoji("🐡", 62).outlined(2).at(160, 26),
                bubble(24).at(-118, 36), bubble(16).at(-134, 66), bubble(20).at(124, -52))

layout("lastBlocker.ExportJson", dialog(
    Image("well", BLUE_WELL, Image("horizon_img", HORIZON, scale=0.92), size=(500, 240), at=(0, 158)),
    paragraph("content_lbf", width=490, at=(0, -40)),
    Label("progress_lbf", at=(0, -156), scale=0.85),
    button("getNow_btn", "getnow_lbf", width=320, at=(0, -166)),
    button("later_btn", "later_lbf", tone=BLUE, width=320, at=(0, -260)),
    Label("debug_url", at=(0, -390), fontSize=16),
    size=(600, 720), dim=120))

texts(
    UnlockBlocker_title_notUnlock=("The gate is shut", "Puerta cerrada", "البوابة مغلقة"),
    UnlockBlocker_title_unlocked=("The gate is open!", "¡Puerta abierta!", "فُتحت البوابة!"),
    UnlockBlocker_exlpantation_connectFB=(
        "New waters lie ahead! Open the gate with your friends, with stars, or for {num} gems.",
        "¡Te esperan nuevas aguas! Abre la puerta con amigos, con estrellas o por {num} gemas.",
        "مياه جديدة بانتظارك! افتح البوابة بمساعدة أصدقائك أو بالنجوم أو مقابل {num} من الجواهر."),
    UnlockBlocker_explantation_noConnectFB=(
        "Log in to ask your friends, or open the gate with stars or for {num} gems.",
        "Conéctate para pedir ayuda, o abre la puerta con estrellas o por {num} gemas.",
        "سجل الدخول لتطلب مساعدة أصدقائك، أو افتح البوابة بالنجوم أو مقابل {num} من الجواهر."),
    UnlockBlocker_exlpantation_unlocked=(
        "The way is clear. Dive in and explore the new waters!",
        "El camino está libre. ¡Sumérgete y explora las nuevas aguas!", "الطريق مفتوح. اغطس واستكشف المياه الجديدة!"),
    UnlockBlocker_askFriendBtn=("Ask friends", "Pedir ayuda", "اطلب المساعدة"),
    UnlockBlocker_starunlockBtn=("Use stars", "Usar estrellas", "استخدم النجوم"),
    UnlockBlocker_buyBtn=("Open now  ", "Abrir ya  ", "  افتح الآن"),
    UnlockBlocker_continueBtn=("Share", "Compartir", "مشاركة"),

    GetNewLevel_title=("New levels", "Nuevos niveles", "مراحل جديدة"),
    GetNewLevel_getNow=("Download", "Descargar", "تنزيل"),
    GetNewLevel_later=("Later", "Más tarde", "لاحقًا"),
    GetNewLevel_content=(
        "The tide has brought new levels! Download them and swim on.",
        "¡La marea ha traído nuevos niveles! Descárgalos y sigue nadando.", "جلب المد مراحل جديدة! نزلها وواصل السباحة."),
    GetNewLevel_nogetnow=(
        "You have explored the whole ocean! More levels are on their way.",
        "¡Has explorado todo el océano! Pronto llegarán más niveles.", "استكشفت المحيط كله! مراحل أخرى في الطريق."),
    GetNewLevel_needUpdatePackage=(
        "New levels are waiting. Update the game to play them.",
        "Hay nuevos niveles. Actualiza el juego para jugarlos.", "مراحل جديدة بانتظارك. حدث اللعبة لتلعبها."),
    GetNewLevel_downloading=(
        "Downloading levels {from} to {to}...", "Descargando los niveles del {from} al {to}...",
        "جاري تنزيل المراحل من {from} إلى {to}..."),
    GetNewLevel_fetchingList=("Connecting...", "Conectando...", "جاري الاتصال..."),
    GetNewLevel_errorDownload=(
        "The download failed. Check your connection and try again.",
        "La descarga ha fallado. Revisa tu conexión e inténtalo de nuevo.", "فشل التنزيل. تحقق من اتصالك وحاول مجددًا."),
    GetNewLevel_errorSave=(
        "The levels could not be saved. Free some space and try again.",
        "No se pudieron guardar los niveles. Libera espacio e inténtalo de nuevo.",
        "تعذر حفظ المراحل. أفرغ بعض المساحة وحاول مجددًا."),
)
