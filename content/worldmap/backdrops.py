"""What the map leaves on the screen while a mission is played. The regions take turns."""

from kit import *

for number, tone in enumerate((LAGOON, REEF, LAGOON, ABYSS), 1):
    picture(f"map/backdrops/{number}.jpg", seascape(tone=tone, floor=430, seed=10 + number))
