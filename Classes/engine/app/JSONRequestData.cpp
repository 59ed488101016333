#include "engine/app/JSONRequestData.h"

#include "engine/app/NetProtocol.h"
#include "engine/social/Partner.h"

namespace {

struct Command {
    const char* name;
    const char* subcommand;
    bool commits; ///< The server keeps something of it.
};

/// By request type. The start of the game takes in the device's levels and gates, and counts the day.
constexpr Command Commands[] = {{"login", nullptr, false},         {"getInfos", nullptr, true},
                                {"game", "sync_level_data", true}, {"game", "result", true},
                                {"expand", "mob_block", true},     {"expand", "add_message", true},
                                {"expand", "get_message", false},  {"expand", "del_message", true}};

} // namespace

bool JSONRequestData::commits() const {
    return Commands[type].commits;
}

std::string JSONRequestData::toString() {
    if (type != Login)
        document.setValue("ttp", NetProtocol::getToken("ttp")).setValue("tok", NetProtocol::getToken("tok"));
    if (const Partner::Delegate* provider = Partner::instance()->getCurrentDelegate())
        document.setValue("sns", provider->shortName);
    if (type == Login) document.setValue("acctok", NetProtocol::getSocialToken());

    const Command& command = Commands[type];
    document.setValue("cmd", command.name);
    if (command.subcommand) document.setValue("_cmd", command.subcommand);
    return document.toString();
}
