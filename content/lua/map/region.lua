-- One region while it is near the view: its scenery, which stays, and what shows the player's progress there.

local geography = require "map.geography"
local Pieces = require "map.pieces"
local Progress = require "map.progress"
local Trail = require "map.trail"

local Region = {}
Region.__index = Region

local layerNames = { "ground", "life", "trail", "faces", "clouds" }
local swimmersPerKind = 2
local swimReach = geography.width / 2 + 80

local function groundFile(number)
    return "map/regions/" .. Trail.sceneryOf(number) .. ".jpg"
end

-- Crosses the map from side to side for ever, starting anywhere on the way.
local function swim(fish, y)
    local direction = math.random(2) == 1 and -1 or 1
    local function cross()
        direction = -direction
        fish:setFlippedX(direction > 0)
        local way = direction * swimReach - fish:position().x
        local speed = math.random(34, 62)
        fish:run(act.sequence { act.moveBy(math.abs(way) / speed, Vec2(way, 0)), act.delay(math.random(4)), act.call(cross) })
    end
    fish:setPosition(Vec2(math.random(-swimReach, swimReach), y))
    Pieces.bob(fish, 16, 1 + math.random())
    cross()
end

-- `layers` are the view's: a region has a node in each, so that nothing of it is covered by its neighbour's ground.
function Region.new(number, layers)
    local self = setmetatable({ number = number, nodes = {} }, Region)
    for _, name in ipairs(layerNames) do self.nodes[name] = layers[name]:addChild(Node.create()) end
    self.nodes.ground:setName("region_" .. number)

    self:put("ground", Sprite.create(groundFile(number)), Vec2(0, Trail.bottomOf(number))):setAnchor(Vec2(0.5, 0))
    self:addLife()
    return self
end

function Region:addLife()
    local scenery, bottom = Trail.sceneryOf(self.number), Trail.bottomOf(self.number)
    local animations = self.nodes.life:addChild(MapAnimationNode.new())
    animations:release()
    animations:setY(bottom)
    animations:load(ui.readLayout("map/life/region" .. scenery .. ".json"))

    for _, kind in ipairs(geography.regions[scenery].swimmers) do
        for _ = 1, swimmersPerKind do
            local fish = self.nodes.life:addChild(Sprite.create("map/swimmer_" .. kind .. ".png"))
            swim(fish, bottom + math.random(100, geography.height - 100))
        end
    end
end

function Region:destroy()
    for _, node in pairs(self.nodes) do node:remove() end
    TextureCache.remove(groundFile(self.number))
end

-- Builds anew all that depends on the progress or the language. `listener` hears the taps.
function Region:show(progress, listener, openingGate)
    self.nodes.trail:removeChildren()
    self.nodes.faces:removeChildren()
    self.nodes.clouds:removeChildren()
    self.wayPoints = {}

    local clouded = progress:cloudedRegion()
    if self.number == clouded then self:addCloudTip(progress) end
    if self.number >= clouded then self:addWisps() end
    if self.number > progress.regions then return end

    self:put("trail", Pieces.sign(self:title()), Trail.sign(self.number))
    self:addWayPoints(progress, listener)
    if progress:hasGate(self.number) then self:addGate(progress, listener, openingGate == self.number) end
end

function Region:put(layer, node, position)
    self.nodes[layer]:addChild(node):setPosition(position)
    return node
end

function Region:title()
    return Language.get("regionReward", self.number).name
end

function Region:addWayPoints(progress, listener)
    local first, last = Progress.missionsOf(self.number)
    for mission = first, math.min(last, progress.installed) do
        local place = Trail.wayPoint(mission)
        local button = Pieces.wayPoint(mission, progress, function(tapped) listener:onWayPoint(mission, tapped) end)
        self.wayPoints[mission] = self:put("trail", button, place)

        if progress.friends[mission] then
            local side = place.x > 0 and -1 or 1
            local face = self:put("faces", Pieces.face(progress.friends[mission], side * 38), Vec2(place.x + side * 40, place.y + 14))
            face:setName("friend_" .. mission)
            face:setScale(0.75)
        end
    end
end

function Region:addGate(progress, listener, swinging)
    local number = self.number
    local gate = Pieces.gate(number, progress:isGateShut(number), swinging, function(tapped) listener:onGate(number, tapped) end)
    local foot = Trail.gate(number)
    self:put("trail", gate, Vec2(foot.x, foot.y + 80))
    if progress:waitingGate() == number then
        gate.lock:run(act.forever(act.sequence { act.scaleTo(0.5, 1.2), act.scaleTo(0.5, 1) }))
    end
end

function Region:addCloudTip(progress)
    local tip = MapCloudTip.create()
    if not tip then return end
    local window = windowSize()
    self:put("clouds", tip, Vec2(-window.width / 2, Trail.bottomOf(self.number) + 370 - window.height / 2))

    if self.number > progress.regions then
        tip:show(Language.getValue("Map_cloud_endTitle"), Language.getValue("Map_cloud_end"))
    else
        local _, lastBefore = Progress.missionsOf(self.number - 1)
        tip:show(self:title(), (Language.getValue("Map_cloud_locked"):gsub("{level}", lastBefore)))
    end
end

-- Far from the trail, so that one can see what is to come.
function Region:addWisps()
    for i = 1, 3 do
        local side = (i + self.number) % 2 * 2 - 1
        local wisp = Sprite.create("map/cloud" .. i % 2 + 1 .. ".png")
        self:put("clouds", wisp, Vec2(side * 330, Trail.bottomOf(self.number) + 420 + i * 280)):setOpacity(225)
        Pieces.bob(wisp, 14, 2 + i / 2)
    end
end

return Region
