"""What players say to each other: requests, mail and feed posts. And the sample people's photos."""

from kit import *

sprite("graphResources/mailIconHeart.png", heart_icon(56))
sprite("graphResources/mailIconBlocker.png", lock_icon(56))

PHOTO_SIZE = 150
PORTRAITS = [  # In the order of the Java side's photo numbers.
    ("👩", PINK), ("👨🏽", BLUE), ("👩‍🦰", TEAL), ("🧔🏻", ORANGE), ("🧕🏽", PURPLE), ("👦🏿", GOLD), ("👩🏾", GREEN),
    ("👨🏾‍🦱", CORAL), ("👵", ICE), ("👨🏻‍🦱", GREEN), ("👧🏻", PURPLE), ("👴🏽", TEAL), ("🧑‍🦱", GOLD), ("👱", BLUE)]

for number, (face, tone) in enumerate(PORTRAITS, 1):
    backdrop = box(PHOTO_SIZE + 4, PHOTO_SIZE + 4).fill(vertical(tone.light, tone.base))
    picture(f"photos/{number}.png", (backdrop + emoji(face, 118).at(0, -4)).canvas(PHOTO_SIZE))

# Requests. A content text is both the sender's dialog and what the recipient reads in the mailbox.
texts(
    Social_askHeart_title=("Ask for a life", "Pedir una vida", "اطلب محاولة"),
    Social_askHeart_content=("Could you spare me a life?", "¿Me das una vida?", "هل ترسل لي محاولة؟"),
    Social_askHeartResponse_title=("Send a life", "Enviar una vida", "أرسل محاولة"),
    Social_askHeartResponse_content=("Here is the life you asked for!", "¡Aquí tienes tu vida!", "إليك المحاولة التي طلبتها!"),
    Social_askHeartThanks_title=("Say thanks", "Dar las gracias", "أرسل شكرًا"),
    Social_askHeartThanks_content=("Thanks! Have some coins.", "¡Gracias! Toma unas monedas.", "شكرًا! إليك بعض العملات."),
    Social_sendHeart_title=("Give a life", "Regalar una vida", "أهدِ محاولة"),
    Social_sendHeart_content=("A life for you. Enjoy!", "Una vida para ti. ¡Disfruta!", "محاولة لك. استمتع!"),
    Social_sendHeartResponse_title=("Return the favour", "Devolver el favor", "رد الجميل"),
    Social_sendHeartResponse_content=("Thanks! Have a life back.", "¡Gracias! Toma otra vida.", "شكرًا! إليك محاولة مني."),
    Social_heartCoin_content=("A life, turned into coins!", "¡Una vida hecha monedas!", "محاولة تحولت إلى عملات!"),
    Social_askBlocker_title=("Ask for help", "Pedir ayuda", "اطلب المساعدة"),
    Social_askBlocker_content=("Help me open the next gate!", "¡Ayúdame a abrir la puerta!", "ساعدني في فتح البوابة!"),
    Social_askBlockerResponse_title=("Help a friend", "Ayudar a un amigo", "ساعد صديقًا"),
    Social_askBlockerResponse_content=("Here is a key for your gate!", "¡Una llave para tu puerta!", "إليك مفتاحًا لبوابتك!"),
    Social_askBlockerThanks_title=("Say thanks", "Dar las gracias", "أرسل شكرًا"),
    Social_askdBlockerThanks_content=("Coins for your key. Thanks!", "Monedas por tu llave. ¡Gracias!", "عملات مقابل مفتاحك. شكرًا!"),
    Social_brag_title=("Show off", "Presumir", "تفاخر"),
    Social_brag_content=("I beat your score. Catch me if you can!", "Te he superado. ¡A ver si me alcanzas!", "تفوقت عليك. الحق بي إن استطعت!"),
    Social_invite_title=("Join me in Tidewyn", "Juega conmigo a Tidewyn", "انضم إليّ في اللعبة"),
    Social_invite_content=("Come and explore the reef with me!", "¡Ven a explorar el arrecife conmigo!", "تعال نستكشف الشعاب معًا!"),
    Social_requestDialog_title=("Choose friends", "Elige amigos", "اختر الأصدقاء"),
    Social_inviteDialog_title=("Invite friends", "Invita a amigos", "ادعُ الأصدقاء"),
    Social_linkText=("Play now", "Jugar ahora", "العب الآن"),
    Social_FriendName=("A friend", "Un amigo", "صديق"),
    Social_MeName=("Me", "Yo", "أنا"),
)

# A present from the game reads "100 coins, 2 lives!", and behind Social_systemGet once it is accepted.
texts(
    Social_systemName=("The Tidewyn crew", "El equipo de Tidewyn", "فريق اللعبة"),
    Social_systemGet=("You got ", "Has recibido ", "حصلت على "),
    Social_systemCoin_content=("{num} coins", "{num} monedas", "{num} من العملات"),
    Social_systemCash_content=("{num} gems", "{num} gemas", "{num} من الجواهر"),
    Social_systemEnergy_content=("{num} lives", "{num} vidas", "{num} من المحاولات"),
    Social_systemBooster_content=("{num} x {name}", "{num} x {name}", "{num} من {name}"),
    Social_systemDivide=(", ", ", ", "، "),
    Social_systemEnd=("!", ".", "!"),
)

texts(
    Social_networkDown=(
        "{socialName} cannot be reached. Check your connection and try again.",
        "No hay conexión con {socialName}. Revísala e inténtalo de nuevo.",
        "تعذر الوصول إلى {socialName}. تحقق من اتصالك وحاول مجددًا."),
    Social_networkDown_login=(
        "Could not log in to {socialName}. Check your connection and try again.",
        "No se pudo entrar en {socialName}. Revisa tu conexión e inténtalo de nuevo.",
        "تعذر تسجيل الدخول إلى {socialName}. تحقق من اتصالك وحاول مجددًا."),
    Social_networkDown_cannotPost=(
        "You need a connection to post to {socialName}.",
        "Necesitas conexión para publicar en {socialName}.",
        "تحتاج إلى اتصال للنشر على {socialName}."),
    Social_internalError=(
        "Something went wrong in {socialName}. Please try again.",
        "Algo ha fallado en {socialName}. Inténtalo de nuevo.",
        "حدث خطأ في {socialName}. حاول مجددًا."),
    Social_operationTimeout=(
        "{socialName} took too long to answer. Please try again.",
        "{socialName} ha tardado demasiado. Inténtalo de nuevo.",
        "تأخر رد {socialName}. حاول مجددًا."),
    Social_serverError=(
        "{socialName} is having trouble. Please try again later.",
        "{socialName} tiene problemas. Inténtalo más tarde.",
        "يواجه {socialName} مشكلة. حاول لاحقًا."),
    Social_authCancelled=(
        "The {socialName} login was cancelled.",
        "Se ha cancelado el acceso a {socialName}.",
        "تم إلغاء تسجيل الدخول إلى {socialName}."),
    Social_unknowError=(
        "That did not work with {socialName}. Please try again.",
        "No ha funcionado con {socialName}. Inténtalo de nuevo.",
        "لم ينجح ذلك مع {socialName}. حاول مجددًا."),
    Share_timelimit_content=(
        "That is enough sharing for today!", "¡Ya has compartido bastante por hoy!", "تكفي هذه المشاركات اليوم!"),
)


def post(id, pic, title, desc):
    feed(id, pic=f"{{subdir}}/{pic}.png", title=title, desc=desc)


post(1, "level", ("Level cleared!", "¡Nivel superado!", "اكتملت المرحلة!"),
     ("{myName} cleared level {levelNum}.", "{myName} ha superado el nivel {levelNum}.", "أنهى {myName} المرحلة {levelNum}."))
post(2, "score", ("A new best!", "¡Nuevo récord!", "رقم قياسي جديد!"),
     ("{myName} set a new best score.", "{myName} ha batido su récord.", "حقق {myName} أفضل نتيجة له."))
post(3, "stars", ("More stars!", "¡Más estrellas!", "نجوم أكثر!"),
     ("{myName} earned another star.", "{myName} ha ganado otra estrella.", "ربح {myName} نجمة أخرى."))
post(6, "daily", ("A gift from the tide", "Un regalo de la marea", "هدية من البحر"),
     ("{myName} found the daily treasure.", "{myName} ha encontrado el tesoro diario.", "وجد {myName} كنز اليوم."))
post(7, "level100", ("100 levels!", "¡100 niveles!", "100 مرحلة!"),
     ("{myName} is a legend of the reef.", "{myName} es una leyenda del arrecife.", "أصبح {myName} أسطورة الشعاب."))
post(8, "level50", ("50 levels!", "¡50 niveles!", "50 مرحلة!"),
     ("{myName} is diving ever deeper.", "{myName} bucea cada vez más hondo.", "يغوص {myName} أعمق فأعمق."))
post(9, "region{region}", ("New waters!", "¡Nuevas aguas!", "مياه جديدة!"),
     ("{myName} has explored {mapName}.", "{myName} ha explorado {mapName}.", "استكشف {myName} {mapName}."))
post(11, "overtake", ("Out in front!", "¡En cabeza!", "في الصدارة!"),
     ("{myName} swam past a friend at level {levelNum}.", "{myName} ha adelantado a un amigo en el nivel {levelNum}.",
      "تجاوز {myName} صديقًا في المرحلة {levelNum}."))
post(12, "beat", ("Beat that!", "¡Supera eso!", "تفوق على هذا!"),
     ("{myName} scored {score} at level {levelNum}.", "{myName} ha logrado {score} puntos en el nivel {levelNum}.",
      "سجل {myName} {score} نقطة في المرحلة {levelNum}."))
post(14, "booster{id}", ("A new booster!", "¡Nuevo potenciador!", "معزز جديد!"),
     ("{myName} unlocked {itemName}.", "{myName} ha desbloqueado {itemName}.", "حصل {myName} على {itemName}."))
post(101, "jackpot", ("Jackpot!", "¡Premio gordo!", "الجائزة الكبرى!"),
     ("{myName} won the wheel's top prize.", "{myName} ha ganado el gran premio de la ruleta.", "ربح {myName} جائزة العجلة الكبرى."))
post(102, "wheel", ("A lucky spin!", "¡Un giro con suerte!", "دورة محظوظة!"),
     ("{myName} won a prize on the wheel.", "{myName} ha ganado un premio en la ruleta.", "ربح {myName} جائزة من العجلة."))
