#include "engine/social/AppMessageJson.h"

#include "runtime/core/Log.h"

void JsonHelper::json_to_value(JsonView json, AppMessage::User& user) {
    user = {json["id"].asString(), json["name"].asString()};
}

bool JsonHelper::json_to_value(JsonView, AppMessage&) {
    RT_ASSERT(false, "not implement");
    return true;
}
