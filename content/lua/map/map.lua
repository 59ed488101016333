-- The table through which the game drives the world map (docs/map.md). It decides what happens; the view shows it.

local Bar = require "map.bar"
local geography = require "map.geography"
local Pieces = require "map.pieces"
local Progress = require "map.progress"
local Trail = require "map.trail"
local View = require "map.view"

Map = { info = { playableMID = 1 } }

local wheelTutorial = 261
local wayPointSide = 112
local guideInterval = 0.1
local barEntranceSeconds = 0.8

-- What the game tells the map

-- Called whenever the progress may have changed; the first time, before Map.node is in the scene.
function Map:init(data)
    local before = self.progress
    if not self.view then self:build() end
    if before and before.passed ~= data.passed then self:withdrawTutorial() end
    self:setProgress(Progress.new(data))
    Bar.offerFirstGift(data.firstGift)

    local playable = self.progress:playable()
    local justWon = before and data.settle.complete and data.settle.missionId
    if before and playable == before:playable() + 1 then
        self:advanceFrom(playable - 1, 0.3)
    elseif not before or playable ~= before:playable() then
        self.view:jumpTo(Trail.wayPoint(playable).y)
    elseif self.progress:waitingGate() and not before:waitingGate() then
        self.view:glideTo(Trail.gate(self.progress:waitingGate()).y)
    end
    self.view:updateRegions()
    if justWon and data.ftueId then self.view:popStars(justWon) end

    self.lastPlayed = data.settle.missionId
    -- After a mission, news from the server may come before the call that follows the last panel.
    self.upToDate = self.upToDate or not before or data.ftueId ~= nil
    MapBG.removeLoading()
end

function Map:build()
    self.view = View.new(self.node, self)
    Bar.wire()
    self.node:every("guide", guideInterval, function() self:guide() end)
    self:awaitBar()
end

-- The tutorial must not point at a button that is still sliding in.
function Map:awaitBar()
    self.barResting = false
    self.node:after("barResting", barEntranceSeconds, function() self.barResting = true end)
end

-- Called twice, the second time when Map.node is gone.
function Map:destroy()
    if self.view and isAlive(self.node) then self.view:destroy() end
    self.view, self.progress, self.upToDate, self.choice, self.newBooster = nil
end

function Map:setControllersEnabled(enabled)
    self.upToDate, self.choice = false, nil
    if not self.view then return end
    if not enabled then return self.view:sleep() end

    self.view:wake()
    self:awaitBar()
    -- Coming from the title, Map:init waits for all panels to close, and the loading screen is one of them.
    MapBG.removeLoading()
end

function Map:setProgress(progress, openingGate)
    self.progress = progress
    self.info.playableMID = progress:playable()
    self.view:show(progress, openingGate)
    Bar.showStars(progress:starTotal())
end

function Map:updateUI()
    if self.view then self:setProgress(self.progress) end
end

function Map:onLanguageChanged()
    self:updateUI()
end

function Map:onIAP(product)
    local firstGift = config.firstGift and config.firstGift.id
    if firstGift and product:sub(-#firstGift) == firstGift then Bar.offerFirstGift(false) end
end

function Map:onUnlockedBlocker(news)
    if not self.view then return end
    local before = self.progress:playable()
    self:setProgress(self.progress:withGates(news.blockerData), news.unlockedRegion)
    if self.progress:playable() == before + 1 then self:advanceFrom(before, 0.7) end
end

-- May come before or after the Map:init that brings the mission's result.
function Map:onSettlementPanelClosed(choice)
    self.choice = choice
end

function Map:onWayPointAnimateEvent(beacon, event, movement)
    if event == ArmatureAnimation.COMPLETE and movement == "open" then beacon:getAnimation():play("call") end
end

function Map:moveToRegion(region)
    if not self.view then return end
    local playable = self.progress:playable()
    local first = Progress.missionsOf(region)
    self.view:glideTo(Progress.regionOf(playable) == region and Trail.wayPoint(playable).y
        or Trail.wayPoint(first).y + geography.height / 4)
end

-- What the game asks the map

function Map:getCurRegion(asNode)
    if not self.view then return end
    local region = math.min(Trail.regionAt(self.view:middle()), self.progress.regions)
    if asNode then return self.view:regionNode(region) end
    return region
end

function Map:getAreaFor(key, number)
    if key == "actButton" then return Bar.areaOf(number) end
    if self.view and number >= 1 then return self.view:windowArea(Trail.wayPoint(number), wayPointSide) end
end

function Map:getAreaForFTUEIndex(step)
    if step == wheelTutorial then return self:getAreaFor("actButton", Bar.PrizeWheel) end
    return self:getAreaFor("waypoint", self.info.playableMID)
end

-- Taps

function Map:onWayPoint(mission, button)
    if PanelManager.isPanelShowing() then return end
    if mission > self.progress:playable() then return Pieces.shake(button) end
    SoundHelper.playEffect()
    self:openMission(mission)
end

function Map:onGate(region, gate)
    if PanelManager.isPanelShowing() then return end
    if self.progress:waitingGate() ~= region then return Pieces.shake(gate.lock) end
    SoundHelper.playEffect()
    self.choice = nil
    MapBG.openPanel("blocker", region)
end

function Map:openMission(mission)
    local booster = self.newBooster
    self.choice, self.newBooster = nil, nil
    MapBG.openPanel("waypoint", mission, booster)
end

-- Leading the player on

function Map:advanceFrom(mission, delay)
    self.view:walkFrom(mission, delay)
    self.newBooster = self.progress.boosters[mission + 1]
end

function Map:dueTutorial()
    local step = self.node:ftue("id", 0)
    return step ~= 0 and step ~= self.missingTutorial and not MapBG.isFtueDone(step) and step
end

function Map:followChoice()
    local choice, mission = self.choice, self.lastPlayed
    self.choice = nil
    -- The mission was played under the save of then, which a login since may have replaced.
    if choice == Settlement.Retry and mission <= self.progress:playable() then
        self:openMission(mission)
    elseif choice == Settlement.Next and mission < self.progress:playable() then
        self:openMission(mission + 1)
    elseif choice == Settlement.Next and self.progress:waitingGate() then
        MapBG.openPanel("blocker", self.progress:waitingGate())
    end
end

-- Whenever the map has the screen to itself, takes the next of: a new booster, the tutorial, the result panel's choice.
function Map:guide()
    if not self.view or not MapBG.isShown() then return end
    -- A panel that came up by itself could not be closed under the tutorial, which therefore waits for it.
    if PanelManager.isPanelShowing() then return self:withdrawTutorial() end
    if not self.upToDate or self.view:isWalking() or MapBG.currentFtue() ~= 0 then return end

    if self.newBooster then
        MapBG.openPanel("booster", self.newBooster)
        self.newBooster = nil
    elseif self:dueTutorial() then
        self:startTutorial()
    else
        self:followChoice()
    end
end

function Map:startTutorial()
    if not self.barResting then return end
    self.choice = nil
    self.view:jumpTo(Trail.wayPoint(self.info.playableMID).y)
    self.node:ftue("show")
    self.shownTutorial = MapBG.currentFtue()
    -- A step that the language document lacks must not hold the map still.
    if self.shownTutorial == 0 then self.missingTutorial = self:dueTutorial() end
end

function Map:withdrawTutorial()
    if MapBG.currentFtue() == self.shownTutorial then MapBG.withdrawFtue() end
end

return Map
