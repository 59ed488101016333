"""What the twelve boosters are called, what they cost and when they unlock."""

from kit import *

PERMANENT, IN_GAME, PRE_GAME = 0, 1, 2
AT_ONCE, ON_A_CELL = 1, 2

NOT_NOW = ("It can't be used right now.", "Ahora no se puede usar.", "لا يمكن استخدامه الآن.")

FIRST_LEVELS = {}


def booster(code, kind, first_level, name, effect, use=AT_ONCE, refusal=NOT_NOW, **price):
    """`first_level` is the first in which it may be used. The price is `coin` or `cash`, for one."""
    FIRST_LEVELS[code] = first_level
    goods(code, type=kind, lv=first_level - 1, name=name, des=effect, des3=refusal, useCount=use, count=1, **price)


booster(-1001, PERMANENT, 23, ("Endless Bomb", "Bomba eterna", "القنبلة الدائمة"),
        ("Blasts nine cells, once in every level, for ever!", "¡Destruye nueve casillas una vez por nivel, para siempre!",
         "تفجّر تسع خانات مرة في كل مرحلة، إلى الأبد!"),
        ON_A_CELL, ("It will be ready again in the next level.", "Volverá a estar lista en el próximo nivel.",
                    "ستكون جاهزة من جديد في المرحلة التالية."), cash=120)

booster(-1010, IN_GAME, 8, ("Claw", "Garra", "المخلب"),
        ("Grabs any one piece without using a move.", "Atrapa una pieza sin gastar un movimiento.",
         "يلتقط أي قطعة دون أن تخسر حركة."), ON_A_CELL, coin=600)
booster(-1011, IN_GAME, 17, ("Cross Rocket", "Cohete en cruz", "الصاروخ المتقاطع"),
        ("Clears a row and a column of your choice.", "Despeja la fila y la columna que elijas.",
         "يمسح صفًا وعمودًا من اختيارك."), ON_A_CELL, cash=9)
booster(-1012, IN_GAME, 18, ("Net", "Red", "الشبكة"),
        ("Catches every animal like the one you tap.", "Atrapa a todos los animales iguales al que toques.",
         "تصطاد كل الحيوانات المشابهة لما تلمسه."), ON_A_CELL, cash=12)
booster(-1013, IN_GAME, 24, ("Triple Rocket", "Cohete triple", "الصاروخ الثلاثي"),
        ("Clears three rows and three columns.", "Despeja tres filas y tres columnas.",
         "يمسح ثلاثة صفوف وثلاثة أعمدة."), ON_A_CELL, cash=19)
booster(-1020, IN_GAME, 20, ("Paintbrush", "Pincel", "فرشاة الطلاء"),
        ("Paints animals in the colour of your last match.", "Pinta animales del color de tu última combinación.",
         "تلوّن الحيوانات بلون آخر مطابقة لك."), coin=900)
booster(-1021, IN_GAME, 28, ("Magic Wand", "Varita mágica", "العصا السحرية"),
        ("Breaks a layer off every clam and anemone.", "Rompe una capa de cada almeja y de cada anémona.",
         "تكسر طبقة من كل محارة وشقيقة بحر."),
        refusal=("There are no clams or anemones to break.", "No hay almejas ni anémonas que romper.",
                 "لا يوجد محار أو شقائق بحر لكسرها."), cash=12)
booster(-1022, IN_GAME, 34, ("Shears", "Tijeras", "المقص"),
        ("Frees every caged animal.", "Libera a todos los animales enjaulados.", "يحرّر كل الحيوانات المحبوسة."),
        refusal=("There are no cages to cut open.", "No hay jaulas que abrir.", "لا توجد أقفاص لفتحها."), cash=12)
booster(-1023, IN_GAME, 63, ("Sunbeam", "Rayo de sol", "شعاع الشمس"),
        ("Thaws every frozen animal.", "Libera a todos los animales congelados.", "يذيب الجليد عن كل الحيوانات."),
        refusal=("There is no ice to melt.", "No hay hielo que derretir.", "لا يوجد جليد لإذابته."), cash=12)

booster(-1030, PRE_GAME, 13, ("Extra Moves", "Movimientos extra", "حركات إضافية"),
        ("Start the level with 3 more moves.", "Empieza el nivel con 3 movimientos más.",
         "ابدأ المرحلة مع 3 حركات إضافية."), coin=500)
booster(-1031, PRE_GAME, 14, ("Big Bomb", "Gran bomba", "القنبلة الكبيرة"),
        ("Start the level with a big bomb.", "Empieza el nivel con una gran bomba.", "ابدأ المرحلة مع قنبلة كبيرة."),
        coin=800)
booster(-1032, PRE_GAME, 15, ("Bomb and Rocket", "Bomba y cohete", "قنبلة وصاروخ"),
        ("Start the level with a big bomb and a cross rocket.", "Empieza el nivel con una gran bomba y un cohete en cruz.",
         "ابدأ المرحلة مع قنبلة كبيرة وصاروخ متقاطع."), cash=10)

texts(Booster_locked=("Unlocks at level {level}.", "Se desbloquea en el nivel {level}.", "يُفتح في المرحلة {level}."))
