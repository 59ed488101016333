-- What the player's record means for the map: which missions may be played and which gates are shut.

local Progress = {}
Progress.__index = Progress

local regionSize = config.missionNumForRegion

function Progress.regionOf(mission)
    return math.ceil(mission / regionSize)
end

function Progress.missionsOf(region)
    return (region - 1) * regionSize + 1, region * regionSize
end

-- `data` is the argument of Map:init.
function Progress.new(data)
    local self = setmetatable({}, Progress)
    self.passed = data.passed
    self.installed = data.version
    self.regions = Progress.regionOf(data.version)
    self.stars = data.stars
    self.gates = data.blockerData
    self.friends = data.friends
    self.boosters = data.booster
    return self
end

function Progress:withGates(gates)
    return setmetatable({ gates = gates }, { __index = self })
end

-- The gate of a region stands after its last mission. The last region always has one, which leads to the download.
function Progress:hasGate(region)
    return region == self.regions or self.gates[region] ~= nil
end

function Progress:isGateShut(region)
    if region >= self.regions then return true end
    local gate = self.gates[region]
    return gate ~= nil and gate.passed == 0 and self.passed <= region * regionSize
end

-- The region whose shut gate is the player's next task, if it is a gate.
function Progress:waitingGate()
    local region = math.min(self.passed, self.installed) / regionSize
    if region >= 1 and region % 1 == 0 and self:isGateShut(region) then return region end
end

-- The highest mission that may be played.
function Progress:playable()
    return math.min(self:waitingGate() and self.passed or self.passed + 1, self.installed)
end

-- The first region that lies behind a shut gate.
function Progress:cloudedRegion()
    local region = Progress.regionOf(self:playable())
    while not self:isGateShut(region) do region = region + 1 end
    return region + 1
end

function Progress:starTotal()
    local total = 0
    for _, stars in ipairs(self.stars) do total = total + stars end
    return total
end

return Progress
