-- The outside services. Every key and address here is a sample.

-- Whether a panel covers the wait for the server's start-of-game data.
config.loginTipPanelEnabled = true

-- Days of absence after which the device reminds the player; reminder k has the text "LocalNotification_days<k>".
config.localNotification = { days = { 1, 3, 7 } }

config.sdk = {
    brimloft = { android = { appId = { def = "tidewyn" } } },
    partner = {
        self_server = {}, -- Without a url, mail goes through the game server.
        facebook = { access = "app" },
    },
    Aarki = {
        android = {
            clientKey = "sample-aarki-key",
            postback = "sample-aarki-postback",
            placement = { video = "sample-video", award = "sample-award" },
        },
    },
    Chartboost = { android = { appId = "sample-chartboost-id", sig = "sample-chartboost-signature" } },
    Fyber = { android = { appId = "sample-fyber-id", token = "sample-fyber-token" } },
    AppsFlyer = { devKey = "sample-appsflyer-key" },
    Adjust = { android = { token = "sample-adjust-token", tokenIAP = "sample-adjust-purchase" } },
}

-- Lifts the interval between rewarded videos.
config.testAD = false

config.ad = {
    enabled = true,
    interval = 600,
    minLevelToShow = { BootUp = 15, Settlement = 12 },
}

config.share = {
    picUrl = "https://share.tidewyn.invalid/pictures/",
    appUrl = { facebook = "https://share.tidewyn.invalid/facebook", tango = "https://share.tidewyn.invalid/tango" },
    timeLimit = { tango = 3 }, -- Feed posts a day.
    postFeed = { minPanelShowDur = 1.5 },
}

config.support = {
    community = "https://community.tidewyn.invalid/",
    faq = "https://help.tidewyn.invalid/{game}/faq?device=", -- The device record is appended.
}

-- Coins for answering a friend.
config.thanksCoin = 20
config.heartCoin = 10
