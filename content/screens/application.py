"""The texts that belong to no screen: reminders, the wait for the server, and the offer of a new version."""

from kit.language import texts

texts(
    Game_title=("Tidewyn", "Tidewyn", "Tidewyn"),
    LocalNotification_buttonText=("Play", "Jugar", "العب"),
    LocalNotification_days1=("The tide is in. Come and play!", "Ha subido la marea. ¡Ven a jugar!",
                             "ارتفع المد. تعال والعب!"),
    LocalNotification_days2=("Your animals miss you!", "¡Tus animales te echan de menos!", "حيواناتك تشتاق إليك!"),
    LocalNotification_days3=("New shores are waiting for you.", "Te esperan nuevas costas.", "شواطئ جديدة بانتظارك."),
    LocalNotification_LivesFilled=("Your lives are full again!", "¡Ya tienes todas tus vidas!",
                                   "اكتملت محاولاتك من جديد!"),
    LocalNotification_Cards=("Your daily card is ready.", "Tu carta diaria está lista.", "بطاقتك اليومية جاهزة."),
    InitTipPanel_title=("Connecting", "Conectando", "جاري الاتصال"),
    InitTipPanel_content=("Fetching your progress...", "Cargando tu progreso...", "جاري تحميل تقدمك..."),
    InitTipPanel_content_fetched=("Signed in. ", "Sesión iniciada. ", "تم تسجيل الدخول. "),
    InitFailedPanel_title=("The server cannot be reached.", "No hay conexión con el servidor.",
                           "تعذر الوصول إلى الخادم."),
    InitFailedPanel_retry=("Retry", "Reintentar", "إعادة"),
    InitFailedPanel_offline=("Offline", "Sin red", "تخطّي"),
    Social_error_title=("Oops!", "¡Vaya!", "عذرًا!"),
    Social_postFeed_title=("Sharing", "Compartiendo", "جاري النشر"),
    NewPackage_title=("New version", "Nueva versión", "إصدار جديد"),
    NewPackage_text=("A new version of Tidewyn is in the store.", "Hay una nueva versión de Tidewyn en la tienda.",
                     "يتوفر إصدار جديد من Tidewyn في المتجر."),
    NewPackage_ok=("Update", "Actualizar", "تحديث"),
    NewPackage_cancel=("Later", "Más tarde", "لاحقًا"),
    XSell_ok=("Show me", "Ver", "أرني"),
    XSell_cancel=("No, thanks", "No, gracias", "لا، شكرًا"),
)
