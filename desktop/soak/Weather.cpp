/*
 * Makes the services around the game misbehave at random, and sets them right again. `change`
 * picks one kind of disturbance and throws the dice for its details, while `clear` goes through
 * the same lists of calls and endpoints to return each one to normal. Both reach the Java side and
 * the servers through small helpers, which return a line for the log.
 */
#include "desktop/soak/Weather.h"

#include "desktop/host/Failure.h"
#include "desktop/java/JavaSide.h"
#include "desktop/servers/LoopbackServers.h"
#include "runtime/net/Http.h"

namespace desktop::soak::weather {
namespace {

constexpr const char* javaCalls[] = {
    "IAP.ListProducts",    "IAP.Buy",      "Facebook.Login",       "Facebook.GetMe", "Facebook.GetFriends",
    "Facebook.ShowDialog", "Tango.Login",  "Tango.GetAccessToken", "Tango.GetMe",    "Tango.GetFriends",
    "Tango.Share",         "Aarki.ShowAd", "Chartboost.ShowAd",    "Fyber.ShowAd"};
// Each word is put before the name of a call to make one command, such as `fail IAP.Buy`.
constexpr const char* javaMishaps[] = {"fail", "cancel", "refuse"};
constexpr const char* phoneChanges[] = {"account A", "account B", "tango on",
                                        "tango off", "store on",  "store off"};

constexpr const char* endpoints[] = {"game", "login",    "infos",    "sync",        "result",
                                     "gate", "add-mail", "get-mail", "delete-mail", "version",
                                     "list", "file",     "tracking", "promotion",   "photo"};
constexpr const char* serverMishaps[] = {"fail", "garbage", "cut"};
constexpr int mostSparedRequests = 3;
// In seconds, both for a single Java call and for the latency of HTTP as a whole.
constexpr float delays[] = {0.3f, 1, 3, 8, 20};

std::string tellJava(const std::string& line) {
    // The lists above must use words that the Java side knows; one that it refuses becomes a
    // finding instead of passing unnoticed.
    if (!JavaSide::command(line)) throw Failure("the Java side refused '" + line + "'");
    return "java " + line;
}

std::string tellServer(Host& host, const std::string& endpoint, const std::string& behaviour, int spared) {
    // The results of both lookups are dereferenced unchecked, so the names must be ones that
    // `LoopbackServers` knows.
    host.servers()->setBehaviour(*LoopbackServers::endpointNamed(endpoint),
                                 *LoopbackServers::behaviourNamed(behaviour), spared);
    return "server " + endpoint + " " + behaviour + " " + std::to_string(spared);
}

using Change = std::string (*)(Host&, Dice&);

// The dice are thrown one statement at a time, since the order of a call's arguments is the compiler's
// choice.
constexpr Change changes[] = {
    [](Host&, Dice& dice) {
        const std::string mishap = dice.among(javaMishaps);
        return tellJava(mishap + " " + dice.among(javaCalls));
    },
    [](Host&, Dice& dice) {
        const std::string call = dice.among(javaCalls);
        // The number is written out in full, so a delay of 0.3 gives `delay Tango.Login 0.300000`.
        return tellJava("delay " + call + " " + std::to_string(dice.among(delays)));
    },
    [](Host&, Dice& dice) { return tellJava(dice.among(phoneChanges)); },
    [](Host& host, Dice& dice) {
        const char* endpoint = dice.among(endpoints);
        const char* mishap = dice.among(serverMishaps);
        return tellServer(host, endpoint, mishap, dice.below(mostSparedRequests));
    },
    [](Host&, Dice& dice) {
        const float seconds = dice.among(delays);
        // Applies to HTTP in general rather than to one endpoint, and lasts until the next call
        // sets another value.
        rt::simulateHttpLatency(seconds);
        return "latency " + std::to_string(seconds);
    },
};

} // namespace

std::string change(Host& host, Dice& dice) {
    // The throw that picks the kind comes before those for its details, so the same dice give the
    // same change.
    return dice.among(changes)(host, dice);
}

void clear(Host& host) {
    // Goes through the whole lists, since no record is kept of what was disturbed. A call or
    // endpoint added to the lists is thus cleared too.
    for (const std::string call : javaCalls) tellJava("normal " + call);
    // Of the phone's switches only the store is set back; the account and Tango stay as the last
    // change left them.
    tellJava("store on");
    for (const char* endpoint : endpoints) tellServer(host, endpoint, "normal", 0);
    rt::simulateHttpLatency(0);
}

} // namespace desktop::soak::weather
