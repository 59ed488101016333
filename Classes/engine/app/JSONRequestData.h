#pragma once

#include "engine/util/JsonHelper.h"

/// A request to the game server. The sender fills `document`; see docs/servers.md for the fields.
class JSONRequestData final {
public:
    enum Type {
        Login = 0,
        GetInfos = 1, ///< The start of the game.
        SyncLevelData = 2,
        LevelResult = 3,
        MobBlock = 4, ///< Places filled at a region gate.
        AddMessage = 5,
        GetMessage = 6,
        DelMessage = 7
    };

    explicit JSONRequestData(Type type) : type(type) {}

    void setUID(const std::string& uid) { document.setValue("uid", uid); }
    /// Whether the server keeps something of it, which the device must then hold as well.
    bool commits() const;
    /// Adds the tokens, the provider and the command as they are now, and gives the text to post.
    std::string toString();

    const Type type;
    JsonHelper::Document document;
};
