-- The world map and the gates between its regions.

config.missionNumForRegion = 10

-- Gate r stands after mission 10 r. The first one opens by itself.
config.unlockBlocker = {
    firstBlockerRegion = 2,
    defaultFriendNum = 3,
    friendNumForRegion = { 0, 1, 2 },
    cashOfEach = 3,
    star = {},
    rewardCash = { default = 3 },
}

-- Two stars a mission open a gate.
for region = 1, 99 do
    config.unlockBlocker.star[region] = 2 * config.missionNumForRegion * region
end

-- Missions to win before the map suggests a social login.
config.missionPassedForPartnerConnect = 8

config.map = {
    ui = { path = "map/mapBar.json" },
    -- A placeholder on the map stands for the armature file aniPathBase .. its name .. aniSubfixes.json.
    aniPathBase = "map/life/",
    region = {
        cloudTip = {
            ui = { path = "map/cloudTip.json", act = "show" },
            ani = { path = "map/cloudBank.ExportJson", name = "cloudBank" },
        },
    },
}
config.aniSubfixes = { json = ".ExportJson" }
