"""The panel of the starter pack and of the gift packages. What they hold is in lua/config/shop.lua."""

from kit import *
from screens.shop import FREE, lettered, rosette, struck_price

for percent in (60, 70, 88):
    sprite(f"graphResources/discount_{percent}.png", rosette(f"-{percent}%", 124))
lettered("graphResources/discount_free.png", FREE, lambda word: rosette(word, 124, GREEN))

for name, icon in (("heart", heart_icon(132)), ("cash", gem_icon(140))):
    sprite(f"graphResources/{name}Light.png", (glow(160, GOLD.light) + icon.shadowed()).canvas(160))

# The goods of an offer with so many of them, and their places.
ARRANGEMENTS = {
    1: {"cash": (0, 0)},
    2: {"cash": (-115, 0), "booster1": (115, 0)},
    3: {"cash": (0, 82), "booster1": (-115, -82), "booster2": (115, -82)},
    4: {"refill": (-115, 82), "cash": (115, 82), "booster1": (-115, -82), "booster2": (115, -82)},
    5: {"refill": (-115, 82), "cash": (115, 82), "booster1": (-165, -82), "booster2": (0, -82), "booster3": (165, -82)},
}


def gift(name):
    is_booster = name.startswith("booster")
    label = (Image("", circle(25).candy(BLUE, 2.5), Label(f"{name}Num_lbf", scale=1.1), at=(46, -38)) if is_booster
             else Label(f"{name}_lbf", at=(0, -56)))
    item = group(f"{name}_panel", Image("", glow(128, WHITE), scale=1.5),
                 Image(f"{name}_img", at=(0, 4 if is_booster else 14), scale=0.8 if is_booster else 0.74), label,
                 visible=False)
    for count, places in ARRANGEMENTS.items():
        if name in places:
            x, y = places[name]
            item = item.on(f"layout{count}", tween(visible=True, x=x, y=y, scale=1.4 if count < 3 else 1))
    return item


layout("firstGifts.json", dialog(
    paragraph("explantation_lbf", width=490, at=(0, 268)),
    Image("well", WELL, Image("", rays(320), opacity=200), [gift(name) for name in ARRANGEMENTS[5]],
          size=(520, 344), at=(0, 42)),
    Label("tips_lbf", at=(0, -160)),
    struck_price("price_lbf", 124, scale=0.72, at=(-70, -228)),
    Label("nowPrice_lbf", at=(122, -228), scale=1.7),
    Image("discount_img", at=(-210, -234), scale=0.84),
    button("getNow_btn", "getNow_lbf", at=(0, -318)),
    size=(620, 820), dim=120))


def package(name, title, explantation, tip, old_price, now_price):
    words = {"title": title, "explantation": explantation, "tip": tip, "oldPrice": old_price, "nowPrice": now_price}
    texts(**{f"GiftPackage_{name}_{key}": text for key, text in words.items()})


def everywhere(text):
    return (text,) * 3


package("free", ("Welcome Gift", "Bienvenida", "هدية الترحيب"),
        ("Your first win deserves a present!", "¡Tu primera victoria merece un regalo!", "فوزك الأول يستحق هدية!"),
        ("And 300 coins on top!", "¡Y además, 300 monedas!", "ومعها 300 عملة!"), everywhere("$1.99"), FREE)
package("lucky", ("Lucky Pack", "Pack de la suerte", "باقة الحظ"),
        ("The tide has washed up a bargain!", "¡La marea ha traído una ganga!", "جلب لك المدّ صفقة رائعة!"),
        ("For tricky levels", "Para niveles difíciles", "للمراحل الصعبة"), everywhere("$7.49"), everywhere("$2.99"))
package("vip", ("Royal Pack", "Pack real", "الباقة الملكية"),
        ("A treasure fit for the ruler of the reef!", "¡Un tesoro digno del rey del arrecife!", "كنز يليق بملك الشعاب!"),
        ("Our richest offer", "Nuestra mayor oferta", "أغنى عروضنا"), everywhere("$32.99"), everywhere("$9.99"))

texts(
    FirstGifts_title=("Starter Pack", "Pack inicial", "باقة البداية"),
    FirstGifts_explantation=("All you need for a flying start. Sold only once!",
                             "Todo para empezar con buen pie. ¡Solo una vez!", "كل ما تحتاجه لبداية قوية. لمرة واحدة فقط!"),
    FirstGifts_btnWord=("Get it now", "¡Lo quiero!", "احصل عليها"),
    FirstGifts_oldPrice=everywhere("$16.99"),
    FirstGifts_nowPrice=everywhere("$1.99"),
    GiftPackage_collect=("Collect", "Recoger", "استلام"),
    FirstGift_refill=("Full lives", "Vidas llenas", "كل المحاولات"),
    FirstGift_cash=("gems", "gemas", "جوهرة"),
    FirstGift_buyFailed_title=("Already yours", "Ya es tuyo", "لديك بالفعل"),
    FirstGift_buyFailed_content=("You have already bought this pack.", "Ya has comprado este pack.",
                                 "لقد اشتريت هذه الباقة من قبل."),
)
