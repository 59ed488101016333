"""The tutorial's lessons. The game fixes the id that each starts with; cells are (column, row) of handmade.py."""

from kit import data_file
from levels.steps import *

# The first of the goals bar's four places, where a level of one goal shows it.
GOALS = Area.around(216, 60, 120, 112, TOP)
MOVES = Area.around(78, 78, 152, 152, TOP_LEFT)
# Exactly a slot's touch area: the slots stand only 2 points apart.
FIRST_BOOSTER = Area.around(160, HEIGHT - 63, 92, 116, BOTTOM_RIGHT)
ENDLESS_BOMB = Area.around(630, HEIGHT - 63, 104, 124, BOTTOM_RIGHT)
PLAY_BUTTON = Area.around(342, 657, 324, 120)
WHEEL_HUB = Area.around(342, 384, 180, 180)
# The map bar's buttons are 96 points across and 2 apart: the touch square of a wider circle would reach the next.
WHEEL_BUTTON_RADIUS = 48
READY_BOOSTERS = [Area.around(x, 347, 148, 148) for x in (187, 342, 497)]

# On the map.

lesson(91, 9, press_on_map(
    ("The current has brought something new. Tap the next level to see it!",
     "La corriente ha traído algo nuevo. ¡Toca el siguiente nivel para verlo!",
     "جلب التيار شيئًا جديدًا. المس المرحلة التالية لتراه!"), bubble_y=160))
lesson(111, 11, press_on_map(
    ("You have reached new waters! Tap here to dive in.", "¡Has llegado a nuevas aguas! Toca aquí para sumergirte.",
     "وصلت إلى مياه جديدة! المس هنا لتغوص."), bubble_y=160))
lesson(261, 26, press_on_map(
    ("The prize wheel is open. Tap it and try your luck!", "La ruleta ya está abierta. ¡Tócala y prueba suerte!",
     "عجلة الجوائز مفتوحة. المسها وجرّب حظك!"), bubble_y=480, radius=WHEEL_BUTTON_RADIUS),
    press(WHEEL_HUB, ("Give it a spin! This one is on us, with two more chips.",
                      "¡Hazla girar! Invita la casa, con dos fichas más.", "أدر العجلة! هذه الدورة هدية، ومعها فيشتان.")))

# Before a mission.

lesson(12, 1, press(PLAY_BUTTON, (
    "Welcome to Tidewyn! Tap here to start your first level.",
    "¡Te damos la bienvenida a Tidewyn! Toca aquí para empezar.", "مرحبًا بك! المس هنا لتبدأ مرحلتك الأولى.")))
lesson(131, 13, press(READY_BOOSTERS[0], (
    "A gift for you! Tap it to start with 3 more moves.", "¡Un regalo! Tócalo para empezar con 3 movimientos más.",
    "هدية لك! المسها لتبدأ مع 3 حركات إضافية."), grant=-1030))
lesson(141, 14, press(READY_BOOSTERS[1], (
    "Take this Big Bomb along. It will wait for you on the board.",
    "Llévate esta gran bomba. Te esperará en el tablero.", "خذ هذه القنبلة الكبيرة. ستنتظرك على اللوحة."), grant=-1031))
lesson(151, 15, press(READY_BOOSTERS[2], (
    "A bomb and a rocket, both at once! This pair is on me.", "¡Una bomba y un cohete a la vez! Esta vez invito yo.",
    "قنبلة وصاروخ معًا! هذه المرة هدية مني."), grant=-1032))

# Matches, and what they make.

lesson(13, 1,
       point_at(GOALS, ("This is your goal. Collect these animals to win!",
                        "Este es tu objetivo. ¡Reúne estos animales para ganar!",
                        "هذا هدفك. اجمع هذه الحيوانات لتفوز!")),
       swap((2, 1), (2, 2), ("Swap two animals to line up three of a kind.",
                             "Intercambia dos animales para alinear tres iguales.",
                             "بدّل بين حيوانين لتصفّ ثلاثة متشابهة.")),
       point_at(MOVES, ("Well done! Each swap uses a move. Reach the goal before they run out.",
                        "¡Muy bien! Cada intercambio gasta un movimiento. Logra el objetivo antes de agotarlos.",
                        "أحسنت! كل تبديل يستهلك حركة. حقق الهدف قبل أن تنفد.")))
lesson(21, 2,
       swap((3, 4), (3, 5), ("Line up four to make a rocket.", "Alinea cuatro para crear un cohete.",
                             "صفّ أربعة لتصنع صاروخًا.")),
       tap((3, 5), ("Tap the rocket to fire it. That costs no move!",
                    "Toca el cohete para lanzarlo. ¡No gasta movimientos!", "المس الصاروخ لتطلقه. لن تخسر أي حركة!")))
lesson(31, 3,
       swap((2, 5), (3, 5), ("Match in the shape of an L or a T to make a cross rocket.",
                             "Combina en forma de L o de T para crear un cohete en cruz.",
                             "طابق على شكل زاوية لتصنع صاروخًا متقاطعًا.")),
       tap((3, 5), ("It clears a row and a column at once. Tap it!", "Despeja una fila y una columna a la vez. ¡Tócalo!",
                    "يمسح صفًا وعمودًا معًا. المسه!")))
lesson(41, 4,
       swap((3, 5), (3, 6), ("Five in a line make the mightiest rocket of all.",
                             "Cinco en línea crean el cohete más potente.", "خمسة في صف تصنع أقوى الصواريخ.")),
       tap((3, 6), ("This one clears three lines. Let it fly!", "Este despeja tres líneas. ¡Lánzalo!",
                    "هذا يمسح ثلاثة خطوط. أطلقه!")))
lesson(71, 7,
       swap((1, 2), (1, 3), ("Here is a trick. First, match the red animals…",
                             "Te enseño un truco. Primero, combina los rojos…", "إليك حيلة. طابق الحيوانات الحمراء أولًا.")),
       swap((5, 5), (5, 6), ("…and now red again! The same colour twice running makes a bomb.",
                             "…¡y otra vez los rojos! Repetir color crea una bomba.",
                             "والآن الحمراء مجددًا! تكرار اللون نفسه يصنع قنبلة.")),
       tap((5, 6), ("Tap the bomb! Keep to one colour, and the bombs get bigger.",
                    "¡Toca la bomba! Si sigues con el mismo color, serán más grandes.",
                    "المس القنبلة! واصل باللون نفسه لتكبر القنابل.")))

# What is in the way.

lesson(51, 5,
       swap((3, 2), (3, 3), ("Match on the sand to wash it away.", "Combina sobre la arena para limpiarla.",
                             "طابق فوق الرمل لتزيله.")),
       say(("Wash away all the sand to win this level.", "Limpia toda la arena para ganar este nivel.",
            "أزل كل الرمل لتفوز بهذه المرحلة.")))
lesson(92, 9, swap((3, 3), (3, 4), (
    "Coral does not move. Match next to it to break it.", "El coral no se mueve. Combina a su lado para romperlo.",
    "المرجان لا يتحرك. طابق بجانبه لتكسره."), also="L"))
lesson(112, 11, swap((3, 2), (3, 3), (
    "Match next to a clam until it opens and gives up its pearl.",
    "Combina junto a una almeja hasta que se abra y suelte su perla.", "طابق بجانب المحارة حتى تنفتح وتعطيك لؤلؤتها."),
    also="X X2 X3"))
lesson(211, 21, swap((3, 2), (3, 3), (
    "Caged animals are stuck. Each match next to a cage opens one lock.",
    "Los enjaulados no se mueven. Cada combinación a su lado abre un candado.",
    "الحيوانات المحبوسة عالقة. كل مطابقة بجانب القفص تفتح قفلًا."), also="rC rC2"))
lesson(231, 23,
       swap((3, 4), (3, 3), ("Match next to anemones to pick them. More will drift in.",
                             "Combina junto a las anémonas para recogerlas. Llegarán más.",
                             "طابق بجانب شقائق البحر لتجمعها. سيصل المزيد منها."), also="M"),
       point_at(ENDLESS_BOMB, ("The Endless Bomb is on sale now. It works once in every level, for ever.",
                               "Ya puedes comprar la bomba eterna. Sirve una vez por nivel, para siempre.",
                               "القنبلة الدائمة متاحة الآن. تعمل مرة في كل مرحلة، إلى الأبد.")))
lesson(311, 31,
       swap((3, 3), (3, 4), ("A boss! Match next to it to hurt it.", "¡Un jefe! Combina a su lado para hacerle daño.",
                             "إنه الزعيم! طابق بجانبه لتصيبه."), also="B"),
       show("B", ("Rockets and bombs hurt it twice as much. Be quick: it fights back!",
                  "Los cohetes y las bombas le hacen el doble de daño. ¡Date prisa, que contraataca!",
                  "الصواريخ والقنابل تضاعف الضرر. أسرع، فهو يردّ الهجوم!")))
lesson(511, 51, swap((3, 3), (3, 4), (
    "Kelp spreads after every move that cuts none. Match next to it!",
    "Las algas crecen tras cada movimiento que no corte ninguna. ¡Combina a su lado!",
    "تنتشر الطحالب بعد كل حركة لا تقطع شيئًا منها. طابق بجانبها!"), also="V"))
lesson(611, 61, swap((3, 2), (3, 3), (
    "Frozen animals cannot move, but they still match. That cracks their ice.",
    "Los animales congelados no se mueven, pero sí combinan. Así se rompe el hielo.",
    "الحيوانات المتجمدة لا تتحرك، لكن مطابقتها تكسر الجليد.")))
lesson(811, 81,
       swap((3, 2), (3, 3), ("Match next to pale jellyfish to catch them.",
                             "Combina junto a las medusas pálidas para atraparlas.",
                             "طابق بجانب قناديل البحر الشاحبة لتصطادها."), also="J"),
       show("J2", ("Coloured jellyfish only change their colour. It takes a blast to remove them.",
                   "Las medusas de colores solo cambian de color. Hace falta una explosión.",
                   "القناديل الملونة تغيّر لونها فقط. لا يزيلها إلا انفجار.")))

# Boosters. One that asks for a cell is free while its second step shows; one that acts at once has to be granted.

lesson(82, 8,
       press(FIRST_BOOSTER, ("No match can reach the sand at the bottom. Pick up the Claw!",
                             "Ninguna combinación llega a la arena del fondo. ¡Usa la garra!",
                             "لا تصل أي مطابقة إلى الرمل في الأسفل. اختر المخلب!")),
       tap((3, 6), ("Now tap this animal. Boosters never cost a move.",
                    "Ahora toca este animal. Los potenciadores no gastan movimientos.",
                    "والآن المس هذا الحيوان. المعززات لا تستهلك أي حركة.")))
lesson(171, 17,
       press(FIRST_BOOSTER, ("So many clams! Try the Cross Rocket.", "¡Cuántas almejas! Prueba el cohete en cruz.",
                             "يا لكثرة المحار! جرّب الصاروخ المتقاطع.")),
       tap((3, 3), ("Tap here to hit the whole row and column.", "Toca aquí para golpear toda la fila y la columna.",
                    "المس هنا لتضرب الصف والعمود كاملين.")))
lesson(181, 18,
       press(FIRST_BOOSTER, ("Why catch them one by one? Pick up the Net!", "¿Por qué ir de uno en uno? ¡Usa la red!",
                             "لماذا تصطادها واحدًا واحدًا؟ اختر الشبكة!")),
       tap((3, 3), ("Tap one animal to catch all of its kind.", "Toca un animal para atrapar a todos los de su tipo.",
                    "المس حيوانًا لتصطاد كل أمثاله.")))
lesson(201, 20, press(FIRST_BOOSTER, (
    "The Paintbrush turns many animals into one colour. Try it!",
    "El pincel pinta muchos animales de un mismo color. ¡Pruébalo!", "فرشاة الطلاء تلوّن حيوانات كثيرة بلون واحد. جرّبها!"),
    grant=-1020))
lesson(241, 24,
       show("S", ("Matches do nothing to stones. Blast them, or bring them to the bottom.",
                  "Combinar no afecta a las rocas. Hazlas estallar o llévalas hasta el fondo.",
                  "المطابقة لا تؤثر في الصخور. فجّرها أو أنزلها إلى القاع.")),
       press(FIRST_BOOSTER, ("This calls for the Triple Rocket!", "¡Esto pide un cohete triple!",
                             "حان وقت الصاروخ الثلاثي!")),
       tap((3, 3), ("Tap here to clear three rows and three columns.",
                    "Toca aquí para despejar tres filas y tres columnas.", "المس هنا لتمسح ثلاثة صفوف وثلاثة أعمدة.")))
lesson(281, 28, press(FIRST_BOOSTER, (
    "The Magic Wand hits every clam and anemone at once. Wave it!",
    "La varita mágica golpea todas las almejas y anémonas. ¡Agítala!",
    "العصا السحرية تضرب كل المحار وشقائق البحر معًا. جرّبها!"), grant=-1021))
lesson(341, 34, press(FIRST_BOOSTER, (
    "Three locks on every cage! The Shears cut them all.", "¡Tres candados en cada jaula! Las tijeras los cortan todos.",
    "ثلاثة أقفال على كل قفص! المقص يقطعها كلها."), grant=-1022))
lesson(631, 63, press(FIRST_BOOSTER, (
    "Brr, thick ice! A Sunbeam will melt all of it.", "¡Brr, cuánto hielo! Un rayo de sol lo derretirá todo.",
    "يا له من جليد سميك! شعاع الشمس يذيبه كله."), grant=-1023))

data_file("FTUE.json", {level: sorted([row, column] for column, row in cells) for level, cells in RESERVED.items()})
