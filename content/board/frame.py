"""The board's cells and rim, and the sea behind the bonus run."""

from kit import *

CELL = 96
# From and to how far outside the cells each band of the rim lies.
BANDS = [(-1, 6, DEEP.rim), (0, 4.8, ICE.dark), (1.2, 3.6, WHITE)]


def rim(outline):
    return stack(*(outline((inner + outer) / 2).edge(outer - inner).fill(color)
                   for inner, outer, color in BANDS)).canvas(150)


sprite("tile/outside.png", rim(lambda out: box(CELL, CELL, 7).grown(out)), "tile/tile")
sprite("tile/inside.png", rim(lambda out: box(CELL, CELL, 8).grown(-out)), "tile/tile")
for number, color in ((1, alpha("#0d3577", 0.94)), (2, alpha("#174a94", 0.94))):
    sprite(f"tile/brick{number}.png", box(2 * CELL, 2 * CELL).fill(color).canvas(CELL), "tile/tile")

picture("back.jpg", seascape(tone=TWILIGHT, seed=4).canvas(WIDTH, HEIGHT))
