#pragma once

#include <string>

namespace JsonHelper {
class Document;
}

/// Holds the game server's tokens "ttp" and "tok", and the social provider's "acctok" that earns them.
class NetProtocol final {
public:
    static bool wasLogined();
    /// Empty when there is none.
    static std::string getToken(const std::string& key);
    static void setServerToken(const std::string& ttp, const std::string& tok);
    /// Drops the server's tokens.
    static void onLogout();

    static std::string getSocialToken() { return getToken("acctok"); }
    static void setSocialToken(const std::string& token);

    /// The signature of a player and a time, under the secret shared with the server.
    static std::string makeToken(const std::string& uid, const std::string& stamp);
    /// Signs a request body without a login.
    static void setDefaultValue(JsonHelper::Document& document, const std::string& uid);

    /// JSON text with the values of all three tokens hidden, fit for a log.
    static std::string maskTokens(std::string text);
};
