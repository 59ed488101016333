-- Places on the map, in points: x from its middle, y up from the start of the first region.

local geography = require "map.geography"
local Progress = require "map.progress"

local Trail = {}

-- Which scenery a region has. They start over when there are more regions than pictures.
function Trail.sceneryOf(region)
    return (region - 1) % #geography.regions + 1
end

function Trail.bottomOf(region)
    return (region - 1) * geography.height
end

function Trail.regionAt(y)
    return math.floor(y / geography.height) + 1
end

local function placed(region, point)
    return Vec2(point.x, point.y + Trail.bottomOf(region))
end

local function walkPoint(mission, step)
    local region = Progress.regionOf(mission)
    local walk = geography.regions[Trail.sceneryOf(region)].walk
    return placed(region, walk[(mission - Progress.missionsOf(region)) * geography.steps + step + 1])
end

function Trail.wayPoint(mission)
    return walkPoint(mission, 0)
end

function Trail.gate(region)
    return placed(region, geography.gate)
end

function Trail.sign(region)
    return placed(region, geography.regions[Trail.sceneryOf(region)].sign)
end

-- The points along which one gets from a mission to the next.
function Trail.walkFrom(mission)
    local region = Progress.regionOf(mission)
    if region ~= Progress.regionOf(mission + 1) then
        return { Trail.wayPoint(mission), Trail.gate(region), Trail.wayPoint(mission + 1) }
    end
    local points = {}
    for step = 0, geography.steps do points[#points + 1] = walkPoint(mission, step) end
    return points
end

return Trail
