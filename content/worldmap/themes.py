"""The regions of the world map: what each is called, its colours, its landmarks and who lives there."""

from typing import NamedTuple

from kit import *


def tone_of(color):
    return Tone(mix(color, "#f4fff0", 0.42), color, mix(color, "#12307a", 0.3), mix(color, "#0c1c52", 0.6))


class Theme(NamedTuple):
    names: tuple
    floor: Tone
    rock: Tone
    moss: Tone  # What covers the tops of the rocks.
    plants: tuple
    landmarks: str
    swimmers: tuple


def _theme(names, floor, rock, moss, plants, landmarks, swimmers):
    return Theme(names, tone_of(floor), tone_of(rock), tone_of(moss), plants, landmarks, tuple(swimmers.split()))


THEMES = [
    _theme(("Sunny Lagoon", "Laguna Soleada", "البحيرة المشمسة"),
           "#27c0e2", "#d99a62", "#8fdc5a", (PINK, ORANGE, PURPLE), "🐚⚓🦀", "clown tang"),
    _theme(("Coral Garden", "Jardín de Coral", "حديقة المرجان"),
           "#2aa5ea", "#b877c8", "#ffa9c4", (CORAL, GOLD, TEAL), "🪸🌺🐌", "clown puffer"),
    _theme(("Turtle Bay", "Bahía Tortuga", "خليج السلاحف"),
           "#22c2b4", "#c98f5c", "#b4e35c", (ORANGE, PINK, BLUE), "🐢🥥🥚", "turtle tang"),
    _theme(("Sailor's Rest", "Reposo del Marino", "استراحة البحّار"),
           "#2b8fdc", "#9a7a68", "#62cfa0", (RED, GOLD, PURPLE), "⛵🛟🧭", "tang dolphin"),
    _theme(("Jelly Hollow", "Valle Medusa", "وادي القناديل"),
           "#6f78e8", "#6a58b8", "#d9a4f7", (PINK, TEAL, GOLD), "🪼🔮🍄", "squid clown"),
    _theme(("Kelp Forest", "Bosque de Algas", "غابة الطحالب"),
           "#22ad8c", "#7d8a6a", "#7fd648", (GREEN, GOLD, ORANGE), "🦦🌿🦐", "seal tang"),
    _theme(("Pearl Shoals", "Bajíos de Perlas", "ضفاف اللؤلؤ"),
           "#55c3ee", "#b9a2dc", "#fde3f1", (PINK, PURPLE, TEAL), "🦪💍🐚", "puffer clown"),
    _theme(("Pirate Cove", "Cala Pirata", "خليج القراصنة"),
           "#1d86b8", "#8a6a52", "#e9c877", (RED, ORANGE, TEAL), "💰🗝🦜", "shark tang"),
    _theme(("Frosty Fjord", "Fiordo Helado", "المضيق الجليدي"),
           "#4fb4f0", "#86b4e4", "#eefaff", (ICE, BLUE, PURPLE), "🐧⛄🧊", "seal whale"),
    _theme(("Sunken Temple", "Templo Hundido", "المعبد الغارق"),
           "#1fb0b8", "#c2ab84", "#86d488", (GOLD, CORAL, PURPLE), "🏛🏺🔱", "turtle clown"),
    _theme(("Ember Vents", "Fumarolas", "فوهات الجمر"),
           "#8a5cc0", "#5e4668", "#ff9558", (RED, GOLD, ORANGE), "🌋🦞🔥", "puffer squid"),
    _theme(("Dolphin Drift", "Paso del Delfín", "ممر الدلافين"),
           "#2cb6f2", "#d0a070", "#f7e39a", (TEAL, PINK, ORANGE), "🐬🏖🏐", "dolphin clown"),
    _theme(("Crystal Caves", "Cuevas de Cristal", "كهوف البلور"),
           "#4a62d6", "#5a4aa6", "#8fe6f2", (PURPLE, ICE, PINK), "💎🔮🏮", "squid tang"),
    _theme(("Candy Reef", "Arrecife Dulce", "شعاب الحلوى"),
           "#b583ea", "#c9785e", "#ffc9e0", (TEAL, GOLD, RED), "🍭🧁🍩", "clown puffer"),
    _theme(("Octopus Den", "Cueva del Pulpo", "وكر الأخطبوط"),
           "#1c98a8", "#7c6a9c", "#a6dc78", (CORAL, PURPLE, GOLD), "🐙🎨🫖", "squid turtle"),
    _theme(("Stone Giants", "Gigantes de Piedra", "عمالقة الحجر"),
           "#35b49a", "#8f9aa8", "#68c85c", (ORANGE, RED, BLUE), "🗿🪘🌴", "turtle shark"),
    _theme(("Whale Song", "Canto de Ballenas", "أغنية الحيتان"),
           "#2677dc", "#6f86b8", "#9fe8d8", (PINK, GOLD, ICE), "🐳🎷🎻", "whale tang"),
    _theme(("Golden Sands", "Arenas Doradas", "الرمال الذهبية"),
           "#2cc4cc", "#cf8a48", "#ffd958", (CORAL, PURPLE, GREEN), "🏆🪙🏺", "clown dolphin"),
    _theme(("Midnight Trench", "Fosa Nocturna", "خندق الليل"),
           "#2f43a8", "#3a3a80", "#4fd8d0", (TEAL, PINK, GOLD), "🦑🌙🔭", "shark squid"),
    _theme(("Tide Carnival", "Feria de la Marea", "مهرجان المد"),
           "#30aef0", "#d8708a", "#ffe27a", (RED, GREEN, PURPLE), "🎪🎡🎠", "puffer seal"),
    _theme(("Dragon Deep", "Sima del Dragón", "أعماق التنين"),
           "#1a9c86", "#a0524e", "#f2c25a", (RED, GOLD, PINK), "🐉🏮🏯", "turtle puffer"),
    _theme(("Mermaid Palace", "Palacio de Sirenas", "قصر الحوريات"),
           "#5c9cf4", "#c08ad8", "#ffd6ec", (GOLD, TEAL, PINK), "🏰🧜👑", "dolphin clown"),
    _theme(("Starfall Sea", "Mar de Estrellas", "بحر النجوم"),
           "#5a4cc8", "#48408e", "#b9b0ff", (GOLD, PINK, TEAL), "🌟🪐🚀", "whale squid"),
]

for number, theme in enumerate(THEMES, 1):
    region_reward(number, cash=0, name=theme.names, title=theme.names, des=theme.names)
