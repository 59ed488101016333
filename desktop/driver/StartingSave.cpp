/*
 * Builds a save as JSON text from NAME=VALUE settings, then scrambles and encodes it into the
 * account's file. A few names steer the generated mission results, gates and file name; the others
 * are copied into "udata" as they are. The file has to be in place before the game reads its save.
 */
#include "desktop/driver/StartingSave.h"

#include "BuildSettings.h"
#include "desktop/host/Failure.h"
#include "engine/util/Base64.h"
#include "engine/util/Scramble.h"
#include "runtime/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace desktop {
namespace {

constexpr int missionsInRegion = 10;
constexpr int pointsForAStar = 1000;

void append(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ",") + item;
}

} // namespace

void writeStartingSave(const std::string& dataDir, std::span<const std::string> settings, std::int64_t now) {
    // These names are consumed here and do not become members; the values are the defaults for a
    // script that leaves them out.
    std::map<std::string, int> progress = {{"levels", 0}, {"stars", 2}, {"score", 0}};
    std::string account = "0";
    std::string members;
    for (const std::string& setting : settings) {
        const std::size_t equals = setting.find('=');
        if (equals == setting.npos) throw Failure("'" + setting + "' is not NAME=VALUE");
        const std::string name = setting.substr(0, equals);
        const std::string value = setting.substr(equals + 1);

        if (name == "account")
            account = value;
        else if (progress.contains(name))
            progress[name] = std::atoi(value.c_str());
        else
            append(members, '"' + name + "\":" + value);
    }

    // Without this, the first login's reward would be added to the balances that the script has set.
    if (members.find("isFirstLoginFB") == members.npos) append(members, R"("isFirstLoginFB":false)");
    if (members.find("autoAddEnergyTime") == members.npos)
        append(members, R"("autoAddEnergyTime":)" + std::to_string(now));

    const int levels = progress["levels"];
    const int stars = progress["stars"];
    // A score of 0 or less means that it follows from the stars: 2 stars give 2000 points.
    const int score = progress["score"] > 0 ? progress["score"] : stars * pointsForAStar;
    std::string results;
    std::string gates;
    for (int level = 1; level <= levels; ++level) {
        append(results, rt::format(R"({"score":%d,"stars":%d})", score, stars));
        // A gate follows every tenth mission except the last one won: 25 levels open gates 10 and
        // 20, while 20 levels open only gate 10.
        if (level % missionsInRegion == 0 && level < levels)
            append(gates, rt::format(R"("%d":{"bk":0,"id":[]})", level));
    }
    append(members, R"("lvData":[)" + results + "]");

    std::string save = R"({"udata":{)" + members + R"(},"bkData":{"data":{)" + gates + "}}}";
    // The XOR can leave arbitrary bytes, so it comes before Base64, which makes them text again.
    util::cryptoXOR(save, BuildSettings::scrambleKey());
    // The folder must end in "/", as the name is simply appended. The flush brings a failed write
    // to light within this test, instead of in the destructor.
    if (!(std::ofstream(dataDir + "UD_" + account + ".txt") << util::base64::encode(save) << std::flush))
        throw Failure("cannot write the starting save");
}

} // namespace desktop
