#pragma once

#include "engine/app/AppEvent.h"
#include "engine/app/JSONRequestData.h"
#include "engine/util/ErrorCode.h"

/// The game server has answered, or has failed to.
class ServerEvent final : public AppEvent {
public:
    ServerEvent(JSONRequestData::Type requestType, ErrorCode error)
        : AppEvent(ServerReply), requestType(requestType), error(error) {}

    bool isSuccess() const { return error == ErrorCode::Success; }

    JSONRequestData::Type requestType;
    ErrorCode error;
    /// Null unless a reply came and parsed.
    JsonHelper::Document data{rapidjson::kNullType};
};
