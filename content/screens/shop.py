"""The coin and cash shops, and the words of a purchase. The packs themselves are in lua/config/shop.lua."""

from kit import *

LANGUAGES = ("enUS", "esES", "arAR")


def heap(icon, rows, size):
    """Rows of the icon from the top down, each overlapping the one before."""
    return stack(*(icon(size).rotated((column * 37 + row * 53) % 36 - 18)
                   .at((column - (count - 1) / 2) * size * 0.62, ((len(rows) - 1) / 2 - row) * size * 0.36)
                   for row, count in enumerate(rows) for column in range(count)))


def chest(contents, tone):
    body = box(150, 58, 10).at(0, -32)
    bands = union(*(box(16, 60, 4).at(x, -32) for x in (-54, 54)), box(158, 15, 6).at(0, -6))
    return stack(box(138, 66, 22).at(0, 28).candy(Tone(tone.base, tone.dark, tone.dark, tone.rim), 3, 0.1),
                 contents.at(0, 17), body.candy(tone, 3, 0.1), bands.candy(GOLD, 2),
                 box(26, 30, 8).at(0, -18).candy(GOLD, 2), circle(4.5).at(0, -18).fill(GOLD.rim))


def treasures(icon):
    """From the smallest pack to the largest."""
    hoard = heap(icon, (2, 3, 4), 46)
    spilt = stack(*(icon(40).rotated(x / 5).at(x, -43) for x in (-92, -66, 70, 94)))
    return [heap(icon, (1,), 88), heap(icon, (1, 2), 76), heap(icon, (1, 2, 3), 66), heap(icon, (2, 3, 4), 62),
            chest(hoard, WOOD), chest(hoard, PURPLE) + spilt]


for currency, icon in (("coin", coin_icon), ("cash", gem_icon)):
    for number, art in enumerate(treasures(icon), 1):
        sprite(f"shop/{currency}{number}.png", art.shadowed().canvas(240, 140))


def television(width):
    """A screen that shows the sign for "play"."""
    height = width * 0.7
    sign = polygon([(-0.08 * width, 0.12 * width), (0.13 * width, 0), (-0.08 * width, -0.12 * width)]).grown(width * 0.02)
    return stack(box(width, height, width * 0.16).candy(PURPLE, 3),
                 box(width * 0.84, height - width * 0.16, width * 0.1).fill(vertical(BLUE.light, BLUE.base)),
                 embossed(sign, BLUE))


sprite("shop/video.png", (television(136) + gem_icon(54).rotated(14).at(64, -30)).shadowed())


def rosette(text, size, tone=RED):
    return (star(size / 2, 14, 0.84, 0.05).candy(tone, 2.5, 0.2)
            + letters(text, size * 3 // 10, WHITE).outlined(2, tone.rim).fit(size * 0.7)).rotated(12).shadowed()


for percent in (10, 20, 30, 40, 50):
    sprite(f"shop/bonus{percent}.png", rosette(f"+{percent}%", 78))


def tag(text, tone):
    return pill(156, 34).candy(tone, 2, 0.2) + letters(text, 19, WHITE).outlined(1.5, tone.rim)


def lettered(name, words, draw):
    """A sprite that bears a word of the player's language."""
    for code, word in zip(LANGUAGES, words):
        localized_sprite(name, code, draw(word))
    return name


FREE = ("FREE", "GRATIS", "مجانًا")
lettered("shop/popular.png", ("Popular", "Popular", "الأكثر طلبًا"), lambda word: tag(word, ORANGE))
lettered("shop/best.png", ("Best value", "Mejor oferta", "أفضل قيمة"), lambda word: tag(word, PURPLE))
lettered("graphResources/fonts/fntFree.png", FREE, lambda word: letters(word, 25, WHITE).outlined(2.5, GREEN.rim))


def price_tag(label, **options):
    """Looks like a button; the card around it takes the touch."""
    return Image("", button_art(GREEN, height=68), Label(label, at=(0, 1), scale=1.15), size=(190, 68),
                 insets=(42, 0, 42, 0), **options)


def struck_price(label, width, **options):
    scale = options.pop("scale", 1)
    return group("", Label(label, scale=scale), Image("", pill(width, 4).rotated(-7).fill(RED.base)), **options)


layout("addCashCell.json", Image(
    "bg_img", BLUE_ROW,
    Image("light_img", glow(128, alpha(BLUE.light, 0.9)), at=(0, 46), scale=1.5).on("loop", pulse(180, 0.12, 1.5)),
    Image("gem_img", at=(0, 48), scale=0.86).on("loop", bob(180, 5)),
    [Image(f"glint{i}_img", sparkle(48), at=at, scale=0).on("loop", twinkle().delayed(30 + i * 80))
     for i, at in enumerate([(-34, 66), (40, 34)])],
    Label("cash_lbf", at=(0, -34), scale=0.9),
    price_tag("money_lbf", at=(0, -88)),
    Image("onsell_img", at=(96, 90)),
    Image("recommend_img", at=(-34, 120)),
    size=(276, 262), at=(-2, 18)), size=(0, 0), loops="loop")

STARTER_GOODS = stack(rays(250), heart_icon(84).rotated(-16).at(-70, 44), gem_icon(84).rotated(16).at(72, 46),
                      emoji("🎁", 150).outlined(4).shadowed().at(0, -8)).canvas(250)

layout("addCash.json", dialog(
    Image("firstGift_img", GOLD_ROW,
          Image("", STARTER_GOODS, at=(-140, 0)),
          Image("", lettered("shop/starter.png", ("Starter Pack", "Pack inicial", "باقة البداية"),
                             lambda word: headline(word, 34, ORANGE)), at=(122, 66)),
          struck_price("oldPrice_lbf", 112, at=(122, -4)),
          price_tag("price_lbf", at=(122, -70)),
          Image("", "graphResources/discount_88.png", at=(-48, -72), scale=0.8),
          size=(560, 262), at=(0, 245)),
    size=(644, 930), at=(342, 496), frame=WHITE_FRAME, garlands=False))

texts(
    AddCoins_title=("Coin Shop", "Monedas", "متجر العملات"),
    AddGems_title=("Gem Shop", "Gemas", "متجر الجواهر"),
    addCashPanel_FreeCash=("Watch & win", "Mira y gana", "شاهد واربح"),
    Buy_purchase=("Contacting the store...", "Conectando...", "جاري الاتصال بالمتجر..."),
    Buy_forbid_title=("Store closed", "Tienda cerrada", "المتجر مغلق"),
    Buy_forbid_content=("Purchases are not allowed on this device. Please check its settings.",
                        "Este dispositivo no permite compras. Revisa sus ajustes.",
                        "عمليات الشراء غير مسموح بها على هذا الجهاز. تحقق من الإعدادات."),
    Buy_notFound_title=("Not available", "No disponible", "غير متوفر"),
    Buy_notFound_content=("The store can't offer this right now. You have not been charged.",
                          "La tienda no puede ofrecerlo ahora. No se te ha cobrado nada.",
                          "لا يستطيع المتجر توفير هذا الآن. لم يُخصم منك أي مبلغ."),
    # The shop shows "content" as the title, and "title" as the text.
    BuyCashSuccess_content=("Thank you!", "¡Gracias!", "شكرًا لك!"),
    BuyCashSuccess_title=("Your treasure has arrived. Enjoy!", "Tu tesoro ha llegado. ¡Disfrútalo!",
                          "وصل كنزك. استمتع به!"),
    consumeEffect_cash=("{num} gems", "{num} gemas", "{num} من الجواهر"),
    consumeEffect_coin=("{num} coins", "{num} monedas", "{num} من العملات"),
)
