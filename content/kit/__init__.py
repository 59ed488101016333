"""Everything a content module needs: `from kit import *`. See docs/content.md."""

from .armatures import Bone, armature
from .art import Art, drawing, emoji, horizontal, letters, radial, stack, vertical
from .effects import *
from .emitters import BURST, FALL, RISE, TRAIL, particles
from .icons import *
from .language import feed, goods, region_reward, texts, tutorial_step
from .layouts import *
from .motion import *
from .palette import *
from .registry import LANGUAGES, ContentError, data_file, file, localized_sprite, picture, script, sheet, sprite
from .scenery import *
from .shapes import *
from .widgets import *
