-- The window onto the map. It scrolls, keeps only the regions near it alive, and shows where the player stands.

local geography = require "map.geography"
local Pieces = require "map.pieces"
local Progress = require "map.progress"
local Region = require "map.region"
local Trail = require "map.trail"

local View = {}
View.__index = View

local layerOrder = { "ground", "life", "beacon", "trail", "faces", "player", "clouds" }
local touchPriority = 10 -- After the bar and the panels.
local buildMargin, keepMargin = 260, 700
local beyondLastGate = 720
local faceLift = 30
local walkSeconds, glideSeconds = 0.9, 0.6
local glideTag = 1
local backdropCount = 4

-- `listener` has onWayPoint(mission, button) and onGate(region, gate).
function View.new(parent, listener)
    local self = setmetatable({ listener = listener, regions = {}, layers = {} }, View)
    FrameCache.addSheet("map/map.plist")
    local window = windowSize()
    self.zoom = math.max(1, window.width / geography.width)
    self.height = window.height / self.zoom

    self.backdrop = parent:addChild(Node.create())
    self.canvas = parent:addChild(Canvas.create())
    self.canvas:setTouchPriority(touchPriority)
    self.scroller = self.canvas:addChild(ScrollView.create())
    self.scroller:setName("worldMap")
    self.scroller:setSize(window)
    self.scroller:setClips(false)
    self.scroller:setBounces(false)
    self.scroller:onScroll(function() self:onScroll() end)

    self.world = self.scroller:content():addChild(Node.create())
    self.world:setX(window.width / 2)
    self.world:setScale(self.zoom)
    for _, name in ipairs(layerOrder) do self.layers[name] = self.world:addChild(Node.create()) end
    return self
end

function View:destroy()
    self:dropRegions()
    self.canvas:remove()
    self.backdrop:remove()
end

-- A sleeping map is neither drawn nor kept in memory. It leaves a seascape, before which missions are played.
function View:sleep()
    self.canvas:setTouchEnabled(false)
    self.scroller:setOffset(self.scroller:offset()) -- Ends a fling.
    -- It is still seen through the loading screen for a moment.
    self.canvas:after("sleep", 0.5, function()
        self.canvas:setVisible(false)
        self:dropRegions()
        self:showBackdrop()
    end)
end

function View:showBackdrop()
    local window = windowSize()
    local number = (math.max(1, Trail.regionAt(self:middle())) - 1) % backdropCount + 1
    self.backdrop:removeChildren()
    local picture = self.backdrop:addChild(Sprite.create("map/backdrops/" .. number .. ".jpg"))
    picture:setPosition(Vec2(window.width / 2, window.height / 2))
    picture:setScale(math.max(1, window.width / picture:size().width, window.height / picture:size().height))
end

function View:wake()
    self.canvas:cancelTimer("sleep")
    self.backdrop:removeChildren()
    self.canvas:setTouchEnabled(true)
    self.canvas:setVisible(true)
    self:updateRegions()
end

-- Scrolling

function View:bottom()
    return -self.scroller:offset().y / self.zoom
end

function View:middle()
    return self:bottom() + self.height / 2
end

function View:offsetFor(middle)
    local offset = (self.height / 2 - middle) * self.zoom
    return Vec2(0, math.floor(math.max(self.scroller:minOffset().y, math.min(0, offset))))
end

function View:jumpTo(y)
    self.canvas:stopActionWithTag(glideTag)
    self.restingOffset = self:offsetFor(y)
    self.scroller:setOffset(self.restingOffset)
    self:updateRegions()
end

function View:glideTo(y)
    self.canvas:stopActionWithTag(glideTag)
    -- From afar it starts close by, since every region on the way would have to be loaded.
    local from = math.max(y - self.height, math.min(y + self.height, self:middle()))
    local glide = ease.sineInOut(act.tween(glideSeconds, function(_, share)
        self.scroller:setOffset(self:offsetFor(from + (y - from) * share))
    end))
    glide:setTag(glideTag)
    self.canvas:run(glide)
end

function View:onScroll()
    if not self.progress then return end
    -- The tutorial points at a place on the screen, so nothing may move under it.
    if self.restingOffset and not MapBG.canDropMap() then return self.scroller:setOffset(self.restingOffset) end
    self.restingOffset = self.scroller:offset()
    self:updateRegions()
end

-- The y-down window rectangle of a square on the map.
function View:windowArea(centre, side)
    local point, half = self.world:localToWorld(centre), side * self.zoom / 2
    return Rect(point.x - half, windowSize().height - point.y - half, 2 * half, 2 * half)
end

-- Regions

function View:regionsWithin(margin)
    local bottom = self:bottom()
    return math.max(1, Trail.regionAt(bottom - margin)),
        math.min(self.progress.regions + 1, Trail.regionAt(bottom + self.height + margin))
end

function View:updateRegions()
    if not self.progress or not self.canvas:isVisible() then return end
    local low, high = self:regionsWithin(keepMargin)
    for number, region in pairs(self.regions) do
        if number < low or number > high then
            region:destroy()
            self.regions[number] = nil
        end
    end

    low, high = self:regionsWithin(buildMargin)
    for number = low, high do
        if not self.regions[number] then
            self.regions[number] = Region.new(number, self.layers)
            self.regions[number]:show(self.progress, self.listener)
        end
    end
end

function View:dropRegions()
    for _, region in pairs(self.regions) do region:destroy() end
    self.regions = {}
end

function View:regionNode(number)
    return self.regions[number] and self.regions[number].nodes.ground
end

function View:wayPoint(mission)
    local region = self.regions[Progress.regionOf(mission)]
    return region and region.wayPoints[mission]
end

-- Progress

function View:show(progress, openingGate)
    local middle = self:middle()
    self.progress = nil
    local length = Trail.bottomOf(progress.regions + 1) + beyondLastGate
    self.scroller:setContentSize(Size(windowSize().width, length * self.zoom))
    self.scroller:setOffset(self:offsetFor(middle))

    self.progress = progress
    for _, region in pairs(self.regions) do region:show(progress, self.listener, openingGate) end
    self:placePlayer()
end

local function above(point)
    return Vec2(point.x, point.y + faceLift)
end

function View:placePlayer()
    local mission = self.progress:playable()
    local place = Trail.wayPoint(mission)
    self.layers.player:removeChildren()
    self.player = self.layers.player:addChild(Pieces.face("0", 0))
    self.player:setName("playerFace")
    self.player:setPosition(above(place))

    self.layers.beacon:removeChildren()
    self.beacon = self.layers.beacon:addChild(Armature.create("map/beacon.ExportJson", "beacon"))
    self.beacon:setPosition(place)
    self.beacon:setVisible(mission > self.progress.passed)
    self.beacon:getAnimation():play("call")
    Map.node:setWayPointArmatureEvent(self.beacon)
end

function View:popStars(mission)
    local button = self:wayPoint(mission)
    for i, star in ipairs(button and button.stars or {}) do Pieces.popIn(star, 0.15 * (i - 1)) end
end

-- The player's face goes from a mission to the next, which lights up as it arrives.
function View:walkFrom(mission, delay)
    local points = Trail.walkFrom(mission)
    self:glideTo(points[#points].y)
    for i, point in ipairs(points) do points[i] = above(point) end

    self.beacon:setVisible(false)
    self.player:setPosition(points[1])
    self.player:run(act.sequence {
        act.delay(delay),
        ease.sineInOut(act.splineThrough(walkSeconds, points, 0)),
        act.call(function()
            self.beacon:setVisible(true)
            self.beacon:getAnimation():play("open")
            SoundHelper.playEffect("GetThings")
        end),
        act.delay(0.3),
    })
end

function View:isWalking()
    return self.player:actionCount() > 0
end

return View
