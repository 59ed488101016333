-- Everything tunable. Each feature keeps its keys in a file of its own under config/.

-- Native code calls every script function under this handler, and leaves the reporting of errors to it.
function __G__TRACKBACK__(message)
    local traced = debug.traceback(tostring(message), 2)
    reportError(traced)
    return traced
end

config = {
    languages = { "enUS", "esES", "arAR" },
    multiLanguage = true,
    images = {},

    permanentBooster = -1001,

    debug_enterMission = 1,
}

require "config.audio"
require "config.board"
require "config.bonus"
require "config.help"
require "config.map"
require "config.moves"
require "config.mission"
require "config.services"
require "config.settlement"
require "config.shop"
require "config.title"

local function serveFrom(hosts, address)
    hosts.live, hosts.demo, hosts.debug = address, address, nil
end

-- Called once the built-in server table is in place. A host that runs servers of its own names them in `host`.
function config:init()
    if not host then return end
    if host.dataHost then
        serveFrom(self.servers.data, host.dataHost)
    end
    if host.updateHost then
        serveFrom(self.servers.update, host.updateHost)
        self.servers.update.urlPattern = "{host}"
    end
    self.sdk.partner.self_server.url = host.messageHost
end
