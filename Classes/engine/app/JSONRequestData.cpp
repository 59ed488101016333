#include "engine/app/JSONRequestData.h"

#include "engine/app/NetProtocol.h"
#include "engine/social/Partner.h"

namespace {

struct Command {
    const char* name;
    const char* subcommand = nullptr;
};

/// By request type.
constexpr Command Commands[] = {{"login"},
                                {"getInfos"},
                                {"game", "sync_level_data"},
                                {"game", "result"},
                                {"expand", "mob_block"},
                                {"expand", "add_message"},
                                {"expand", "get_message"},
                                {"expand", "del_message"}};

} // namespace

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
