"""The first twenty levels, and the later ones that teach something. tutorial.py relies on their fixed animals.

A power-up that a lesson goes on to tap is made in the bottom row, from where no cascade can move it.
"""

from levels.board import Board, Boss, Level

LEVELS = {}


def level(number, drawing, **rules):
    LEVELS[number] = Level(Board(drawing), **rules)


# Swapping.
level(1, """
    -  .  .  .  -
    .  .  r  .  .
    g  r  b  r  y
    .  .  y  .  .
    -  .  .  .  -
""", colours=4, goals={"r": 15})

# Four in a row.
level(2, """
    .  .  .  .  .  .
    .  .  .  .  .  .
    .  .  .  .  .  .
    .  .  .  .  .  .
    .  .  y  b  g  .
    g  b  b  r  b  y
""", colours=4, goals={"b": 30, "y": 25})

# An L.
level(3, """
    -  .  .  .  .  .  -
    .  .  .  .  .  .  .
    .  .  .  r  .  .  .
    .  .  .  y  .  .  .
    .  .  b  y  .  .  .
    -  r  y  g  y  y  -
""", colours=4, goals={"y": 35, "g": 35})

# Five in a row.
level(4, """
    .  .  -  -  -  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  r  g  y  .  .
    y  g  g  b  g  g  r
""", colours=4, goals={"g": 45, "r": 40, "b": 40})

# Sand, the floor.
level(5, """
    -  .  .  .  .  .  -
    .  .  ._ ._ ._ .  .
    .  ._ ._ b_ ._ ._ .
    .  y_ b_ r_ b_ g_ .
    .  ._ ._ g_ ._ ._ .
    .  .  ._ ._ ._ .  .
    -  .  .  .  .  .  -
""", colours=4)

# A fifth colour, and floors of two layers.
level(6, """
    -  -  .  .  .  -  -
    -  .  .  .  .  .  -
    .  .  ._ ._ ._ .  .
    .  ._ ._ .= ._ ._ .
    .  .  ._ .= ._ .  .
    -  .  .  ._ .  .  -
    -  -  .  .  .  -  -
""")

# Combos. The gap keeps the first move's cascades away from the second move.
level(7, """
    .  .  .  -  .  .  .
    .  .  .  -  .  .  .
    .  r  .  -  .  .  .
    r  b  r  -  .  .  .
    .  y  .  -  .  .  .
    .  .  .  -  b  r  g
    .  .  .  -  r  y  r
""", colours=4, goals={"r": 45, "b": 30})

# The claw, for a tile that no line can reach.
level(8, """
    -  .  .  .  .  .  -
    .  .  ._ ._ ._ .  .
    ._ ._ .= .= .= ._ ._
    ._ ._ .= .= .= ._ ._
    .  ._ ._ ._ ._ ._ .
    .  .  .  -  .  .  .
    -  -  -  ._ -  -  -
""")

# Coral.
level(9, """
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  y  .  .  .
    L  r  y  b  y  g  L
    L  L  L  L  L  L  L
    -  L  L  L  L  L  -
""", goals={"L": 14})

level(10, """
    -  .  .  -  .  .  -
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    L  .  .  .  .  .  L
    -  L  .  .  .  L  -
    -  -  L  .  L  -  -
    -  -  -  L  -  -  -
""", goals={"r": 30, "p": 30, "L": 6})

# Clams.
level(11, """
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  g  .  .  .
    .  b  g  r  g  y  .
    .  .  X  X2 X  .  .
    .  X  .  .  .  X  .
    -  .  X2 X3 X2 .  -
""", goals={"X": 8, "g": 30})

level(12, """
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    -  .  X_ ._ X_ .  -
    -  ._ ._ .= ._ ._ -
    -  ._ X_ .= X_ ._ -
    .  .  ._ ._ ._ .  .
    .  .  .  .  .  .  .
""")

# The three boosters that are chosen before a mission: more moves, a bomb, a bomb and a rocket.
level(13, """
    -  -  .  .  .  -  -
    -  .  .  .  .  .  -
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  -  .  -  .  .
""", goals={"y": 40, "b": 40, "g": 40})

level(14, """
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  L  .  .  .
    .  .  L  X3 L  .  .
    .  L  X2 L  X2 L  .
    .  .  L  X3 L  .  .
    -  .  .  L  .  .  -
""", goals={"L": 9, "X": 4, "r": 35})

level(15, """
    -  .  .  ._ .  .  -
    .  .  .  ._ .  .  .
    .  .  ._ .= ._ .  .
    ._ ._ .= .= .= ._ ._
    .  .  ._ .= ._ .  .
    .  .  .  ._ .  .  .
    -  .  .  ._ .  .  -
""")

# A rest, with fireworks.
level(16, """
    .  .  .  .  .  .  .
    .  ^  .  .  .  ^  .
    .  .  .  .  .  .  .
    .  .  .  ** .  .  .
    .  .  .  .  .  .  .
    -  >  .  .  .  >  -
    -  -  .  .  .  -  -
""", colours=4, goals={"r": 80, "b": 80, "y": 80, "g": 80})

# The cross rocket.
level(17, """
    .  .  .  X2 .  .  .
    .  .  .  X2 .  .  .
    .  .  .  X2 .  .  .
    X2 X2 X2 .  X2 X2 X2
    .  .  .  X2 .  .  .
    .  .  .  X2 .  .  .
    -  .  .  X2 .  .  -
""", goals={"X": 12, "p": 40})

# The net.
level(18, """
    -  .  b  .  b  .  -
    .  b  .  .  .  b  .
    b  .  .  .  .  .  b
    .  .  .  b  .  .  .
    b  .  .  .  .  .  b
    .  b  .  .  .  b  .
    -  .  b  .  b  .  -
""", goals={"b": 65})

level(19, """
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    L_ ._ .  -  .  ._ L_
    L_ L_ ._ .  ._ L_ L_
    -  L_ L_ ._ L_ L_ -
    -  -  L_ L_ L_ -  -
""")

# The paintbrush.
level(20, """
    .  -  .  .  .  -  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    L  .  X2 .  X2 .  L
    L  L  L  X3 L  L  L
""", goals={"g": 35, "L": 8, "X": 3})

# Cages.
level(21, """
    -   .   .   .   .   .   -
    .   .   .   .   .   .   .
    .   .   .   p   .   .   .
    .   y   p   g   p   b   .
    .   .   rC  rC2 rC  .   .
    .   rC  .   .   .   rC  .
    -   .   .   .   .   .   -
""", goals={"r": 45, "p": 40})

# Anemones.
level(23, """
    .  M  .  .  .  M  .
    .  .  .  .  .  .  .
    .  .  M  M  M  .  .
    .  g  b  y  b  r  .
    .  .  .  b  .  .  .
    -  .  .  .  .  .  -
    -  -  .  .  .  -  -
""", goals={"M": 20}, falling={"M": 0.08})

# Stones, and the triple rocket.
level(24, """
    .  S  .  .  .  S  .
    .  .  .  .  .  .  .
    .  .  S  S  S  .  .
    .  .  S  .  S  .  .
    .  .  S  S  S  .  .
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
""", goals={"S": 10, "y": 45})

# The magic wand.
level(28, """
    -  .  .  .  .  .  -
    .  .  M  .  M  .  .
    .  X2 .  .  .  X2 .
    .  .  .  M2 .  .  .
    .  X2 .  .  .  X2 .
    X  .  X3 .  X3 .  X
    -  X2 .  X3 .  X2 -
""", goals={"X": 11, "M": 15}, falling={"M": 0.06})

# The first boss.
level(31, """
    .  .  .  .  .  .
    .  .  .  .  .  .
    .  .  .  .  .  .
    .  .  .  r  .  .
    b  r  r  y  g  .
    .  .  B  B  .  .
    -  .  B  B  .  -
""", boss=Boss(-110, hp=120, every=4, cells=2, throws="X"))

# The shears.
level(34, """
    .   .   .   .   .   .   .
    .   .   .   .   .   .   .
    .   .   ._  ._  ._  .   .
    C3= ._  C3= ._  C3= ._  C3=
    ._  C3= ._  C3= ._  C3= ._
    ._  ._  .=  .=  .=  ._  ._
    -   ._  ._  .=  ._  ._  -
""")

# Kelp.
level(51, """
    -  .  .  .  .  .  -
    .  .  .  .  .  .  .
    .  .  .  .  .  .  .
    .  .  .  y  .  .  .
    .  g  y  r  y  b  .
    V  .  V  V  V  .  V
    V  V  V  V  V  V  V
""", goals={"V": 12, "y": 45})

# Ice.
level(61, """
    .   .   .   .   .   .   .
    .   .   .   .   .   .   .
    .   .   ._  b_  ._  .   .
    ._  r_  bI= y=  bI= g_  ._
    ._  I=  ._  ._  ._  I=  ._
    .   ._  I=  I2= I=  ._  .
    -   .   ._  ._  ._  .   -
""")

# The sunbeam.
level(63, """
    -   .   .   .   .   .   -
    .   .   .   .   .   .   .
    .   .   .   .   .   .   .
    I2_ ._  I2_ ._  I2_ ._  I2_
    I2_ I2= ._  I2= ._  I2= I2_
    -   I2_ I2= .=  I2= I2_ -
    -   -   I2_ I2_ I2_ -   -
""")

# Jellyfish.
level(81, """
    .  .  -  .  -  .  .
    .  .  .  .  .  .  .
    .  .  .  g  .  .  .
    .  p  g  b  g  r  .
    .  .  J  J  J  .  .
    .  J  .  .  .  J  .
    J2 .  .  J  .  .  J2
""", goals={"J": 22, "g": 45}, falling={"J": 0.08})
