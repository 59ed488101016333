-- Music and effects by name. In a path, "?" stands for an entry of `files`.

config.audio = {
    music = { path = "audio/music/?.$ext", files = {} },
    effect = { path = "audio/effects/?.$ext", files = {} },
}
