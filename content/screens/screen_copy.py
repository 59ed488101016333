"""The picture whose texture a ShaderNode overwrites with the screen. It is never seen itself."""

from kit import *

picture("uv/grid.png", circle(8).fill("#ffffff"))
