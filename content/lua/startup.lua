-- Runs at every boot, once the title is up: after a download of new levels too, so it reads its modules afresh.

-- Each comes after those that it requires.
local modules = {
    "map.geography", "map.progress", "map.trail", "map.pieces", "map.region", "map.view", "map.bar", "map.map",
    "map.gifts",
}

for _, name in ipairs(modules) do
    package.loaded[name] = nil
    require(name)
end
