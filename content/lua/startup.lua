-- Runs at every boot, once the title is up: after a download of new levels too, so it reads its modules afresh.

local modules = {}

for _, name in ipairs(modules) do
    package.loaded[name] = nil
    require(name)
end
