/*
 * Keeps the server's and the social provider's tokens in one map for the whole process, signs
 * requests that carry no login, and hides token values in text bound for a log. Logging out
 * removes the server's pair alone, so the social token stays at hand for the next login.
 */
#include "engine/app/NetProtocol.h"

#include "BuildSettings.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/MD5.h"
#include "runtime/core/Clock.h"

namespace {

std::map<std::string, std::string>& tokens() {
    static auto& all = *new std::map<std::string, std::string>;
    return all;
}

/// Just past the JSON value at `start`, or the end of a text that breaks off within it.
std::size_t endOfValue(const std::string& text, std::size_t start) {
    if (text[start] != '"') return std::min(text.find_first_of(",}", start), text.size());
    // A backslash takes the next character with it, so a quote escaped within the value does not
    // end it.
    std::size_t at = start + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

} // namespace

bool NetProtocol::wasLogined() {
    return tokens().contains("ttp") && tokens().contains("tok");
}

std::string NetProtocol::getToken(const std::string& key) {
    const auto found = tokens().find(key);
    return found != tokens().end() ? found->second : std::string();
}

void NetProtocol::setServerToken(const std::string& ttp, const std::string& tok) {
    tokens()["ttp"] = ttp;
    tokens()["tok"] = tok;
}

void NetProtocol::onLogout() {
    tokens().erase("ttp");
    tokens().erase("tok");
}

void NetProtocol::setSocialToken(const std::string& token) {
    tokens()["acctok"] = token;
}

std::string NetProtocol::makeToken(const std::string& uid, const std::string& stamp) {
    return MD5(uid + stamp + BuildSettings::serverSecret());
}

void NetProtocol::setDefaultValue(JsonHelper::Document& document, const std::string& uid) {
    // One stamp is both sent and signed; reading the clock twice could give two different values.
    const std::string stamp = std::to_string(rt::clock::seconds());
    document.setValue("uid", uid).setValue("ttp", stamp).setValue("tok", makeToken(uid, stamp));
}

// This works on the text, because replies that do not parse are logged too.
std::string NetProtocol::maskTokens(std::string text) {
    // The names are sought with their quotes, so "tok" does not match inside "acctok".
    for (const std::string_view name : {R"("acctok")", R"("ttp")", R"("tok")"}) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            at = text.find_first_not_of(": \t\r\n", at + name.size());
            if (at != std::string::npos) text.replace(at, endOfValue(text, at) - at, R"("***")");
        }
    }
    return text;
}
