-- Music and effects by name. In a path, "?" stands for an entry of `files`.

local sounds = require "sounds"

config.audio = {
    music = { path = "audio/music/?.$ext", files = sounds.music },
    effect = { path = "audio/effects/?.$ext", files = sounds.effects, def = "b_click" },
    -- A region's list weighs the keys; a region without one takes each equally often.
    gridBGM = {
        keys = { "grid", "grid2" },
        regions = { { 1, 0 } },
    },
}
