-- The world map and the gates between its regions.

config.missionNumForRegion = 10

config.unlockBlocker = {
    firstBlockerRegion = 2,
    defaultFriendNum = 3,
}

-- Missions to win before the map suggests a social login.
config.missionPassedForPartnerConnect = 8
