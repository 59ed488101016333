-- The world map and the gates between its regions.

config.missionNumForRegion = 10

config.unlockBlocker = {
    firstBlockerRegion = 2,
    defaultFriendNum = 3,
}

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
