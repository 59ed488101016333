#pragma once

/// The words of the JSON that players' games send each other as mail. "type" names the family of a message,
/// and "type_A" the step of the exchange; the opening message has none.
namespace social::request {

inline constexpr const char* Help = "help";
inline constexpr const char* AskHelp = "ask_help";
inline constexpr const char* SendBrag = "send_brag";
inline constexpr const char* Gift = "gift";
/// A present from the game itself.
inline constexpr const char* Free = "free";

inline constexpr const char* Opening = "";
inline constexpr const char* HelpResponse = "help_response";
inline constexpr const char* AskHelpResponse = "ask_help_response";
inline constexpr const char* GiftResponse = "gift_response";
inline constexpr const char* Thanks = "thanks";
/// Coins in place of a life.
inline constexpr const char* HeartCoin = "xinhuanjin";

/// A gate's "blockId" is the last level before it.
inline constexpr int LevelsPerRegion = 10;

} // namespace social::request
