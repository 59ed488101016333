#pragma once

#include "engine/app/LocalServer.h"
#include "engine/util/JsonHelper.h"

class LoginDays;
class UserData;

/// The player's data as it stands in saves, requests and replies. See docs/saves.md.
namespace JsonHelper {

void value_to_json(Document& document, rapidjson::Value& json, const UserData& data);
void value_to_json(Document& document, rapidjson::Value& json, const Level& level);
void value_to_json(Document& document, rapidjson::Value& json, const LocalServer::DailyBonus& bonus);
void value_to_json(Document& document, rapidjson::Value& json, const LocalServer::AllBlockData& gates);
void value_to_json(Document& document, rapidjson::Value& json, const LoginDays& days);

/// A member that is absent or null leaves its field as it is.
void json_to_value(JsonView json, UserData& data);
void json_to_value(JsonView json, Level& level);
void json_to_value(JsonView json, LocalServer::DailyBonus& bonus);
void json_to_value(JsonView json, LocalServer::FaceBookFriendData& record);
void json_to_value(JsonView json, LoginDays& days);

/// Leaves out level numbers that no game has.
LevelMap readLevelMap(JsonView json);
LocalServer::AllBlockData readBlockData(JsonView json);

} // namespace JsonHelper
