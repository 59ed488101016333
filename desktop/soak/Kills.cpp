#include "desktop/soak/Commands.h"

#include "desktop/host/Failure.h"
#include "desktop/servers/LoopbackServers.h"
#include "desktop/soak/Dice.h"
#include "desktop/soak/Disk.h"
#include "desktop/soak/Errands.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/data/GridType.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>

namespace desktop::soak {
namespace {

/// The game saves half a second after a change. What is older than this must not be lost.
constexpr std::int64_t graceMilliseconds = 700;
constexpr float frameSeconds = 0.05f;
constexpr int killsForEachBetweenFrames = 4;
constexpr int never = -1;

/// What a player would miss.
struct Fortune {
    int levels, stars, cash, coins, lives, maxLives, tridents;

    static Fortune ofPlayer() {
        const UserData& data = *Application::shared()->getUserData();
        const int levels = data.getMaxLevel();
        return {levels,
                levels ? int(data.getScore(levels).stars) : 0,
                int(data.getCash()),
                int(data.getCoin()),
                data.getEnergy(),
                data.getMaxEnergy(),
                data.getBoosterNumber(GridCode::inGameClip)};
    }

    bool operator==(const Fortune&) const = default;
    std::string describe() const {
        return rt::format("%d levels, %d stars on the last, %d cash, %d coins, %d of %d lives, %d boosters",
                          levels, stars, cash, coins, lives, maxLives, tridents);
    }
};

/// Counts the moments of an errand. As a mishap: the one at which it strikes.
struct Moments {
    int frames = never;
    int changes = never; ///< Of the files.
    int calls = never;   ///< Of write, sync and rename.
};

/// What a launch went through, left for the next one to judge.
struct Record {
    struct Entry {
        Fortune fortune;
        std::int64_t lastSeen;
    };

    /// When the entries are full the oldest makes room, since only the last moments before the mishap count.
    void note(const Fortune& fortune) {
        if (length == 0 || entries[length - 1].fortune != fortune) {
            if (length == std::ssize(entries))
                std::shift_left(entries, entries + length, 1);
            else
                ++length;
        }
        entries[length - 1] = {fortune, rt::clock::milliseconds()};
    }

    /// Whether the player had just this, and not long before the mishap or after it.
    bool allows(const Fortune& fortune) const {
        return std::any_of(entries, entries + length, [&](const Entry& entry) {
            return entry.fortune == fortune && entry.lastSeen >= mishapTime - graceMilliseconds;
        });
    }

    Moments passed;
    std::int64_t mishapTime; ///< 0 while there has been none.
    /// The device has come through a frame, or moved a file into place, since it took in the start-of-game
    /// reply: time enough to have saved what the reply brought.
    bool startSettled;
    int length;
    Entry entries[64];
};

struct Tally {
    std::atomic<int> kills;
    std::atomic<int> failedCalls[3]; ///< By `disk::Call`.
    std::atomic<int> grantedTwice;
    std::atomic<int> daysUntold;
};

/// The servers answer one request at a time and store what it changes before they reply, so once this
/// returns, whatever the start of the game has asked of them is counted.
bool startAsked(Player& player) {
    const LoopbackServers* servers = player.host().servers();
    return servers && !servers->requests(LoopbackServers::Endpoint::GetInfos).empty();
}

/// Runs an errand into a mishap, and then launches the game again to see what is left.
class Trial final {
public:
    Trial(const Plan& plan, const Errand& errand, Tally& tally)
        : errand_(errand), tally_(tally), phone_(plan, {}, errand.startingSave) {
        newDiary();
        if (errand.history) errand.history(phone_);
    }

    /// Every run of an errand is the same up to its mishap. It never ends in order, which would hide a failed
    /// save.
    Moments suffer(Moments mishap) {
        phone_.run(0, [&](Player& player, FaultWatch& faults) {
            player.setPace([] { return frameSeconds; });
            if (errand_.approach) errand_.approach(player);
            arm(player, mishap);
            errand_.perform(player);
            faults.check();
            phone_.kill();
        });
        return record_.passed;
    }

    void judge() {
        if (record_.mishapTime == 0) throw Failure("the errand did not go as in its rehearsal");
        phone_.run(0, [&](Player& player, FaultWatch&) {
            if (const Fortune saved = Fortune::ofPlayer(); !record_.allows(saved))
                throw Failure("the save holds " + saved.describe() + "; the player last had " +
                              record_.entries[record_.length - 1].fortune.describe());
            player.setPace([] { return frameSeconds; });
            goToMap(player);
            switch (errand_.verify(player, phone_)) {
            case Allowance::None: break;
            case Allowance::GrantedTwice: ++tally_.grantedTwice; break;
            case Allowance::DayUntold: ++tally_.daysUntold; break;
            }
        });
        for (const auto& file : std::filesystem::directory_iterator(phone_.storage()))
            if (file.path().extension() == ".damaged") throw Failure("a save was damaged");
    }

private:
    void arm(Player& player, Moments mishap) {
        record_.passed = {0, 0, 0};
        record_.note(Fortune::ofPlayer());
        player.setPace([=, this, &player] {
            record_.note(Fortune::ofPlayer());
            record_.startSettled = Application::shared()->isGameInited();
            if (record_.passed.frames++ == mishap.frames) die(player);
            return frameSeconds;
        });

        const auto permits = [=, this](disk::Call call) {
            if (call == disk::Call::Rename) record_.startSettled |= Application::shared()->isGameInited();
            if (record_.passed.calls++ != mishap.calls) return true;
            record_.mishapTime = rt::clock::milliseconds();
            ++tally_.failedCalls[static_cast<int>(call)];
            return false;
        };
        const auto onChange = [=, this, &player] {
            // While the game changes players it holds nobody's data, which is nothing that a save may hold.
            if (const Fortune fortune = Fortune::ofPlayer(); fortune.levels > 0) record_.note(fortune);
            if (record_.passed.changes++ == mishap.changes) die(player);
        };
        disk::watch(phone_.storage(), {permits, onChange});
    }

    [[noreturn]] void die(Player& player) {
        record_.mishapTime = rt::clock::milliseconds();
        ++tally_.kills;
        diary().startUntold = !record_.startSettled && startAsked(player);
        phone_.kill();
    }

    const Errand& errand_;
    Tally& tally_;
    Phone phone_;
    Record& record_ = sharedArray<Record>(1)[0];
};

void tryMishap(const Plan& plan, const Errand& errand, Tally& tally, Moments mishap) {
    try {
        Trial trial(plan, errand, tally);
        trial.suffer(mishap);
        trial.judge();
    } catch (const Failure& failure) {
        const std::string what = mishap.calls != never ? rt::format("call %d failed", mishap.calls + 1)
                                 : mishap.frames != never
                                     ? rt::format("killed at frame %d", mishap.frames + 1)
                                     : rt::format("killed at change %d", mishap.changes + 1);
        throw Failure(rt::format("%s, %s: %s", errand.name, what.c_str(), failure.what()));
    }
}

} // namespace

int soakKills(const Plan& plan) {
    Tally& tally = sharedArray<Tally>(1)[0];
    const int errandCount = std::ssize(errands());

    std::vector<Moments> lengths(errandCount);
    int allCalls = 0;
    for (int round = plan.first; round < plan.first + std::min(plan.count, errandCount); ++round) {
        const Errand& errand = errands()[round % errandCount];
        const Moments& length = lengths[round % errandCount] = Trial(plan, errand, tally).suffer({});
        if (length.calls == 0) throw Failure(rt::format("no call to the disk is seen while %s", errand.name));
        std::printf("%s: %d frames, %d changes of files, %d calls\n", errand.name, length.frames,
                    length.changes, length.calls);
        allCalls += length.calls;
    }

    const int findings = playRounds(plan, [&]() -> Round {
        return [&](int round) {
            const Errand& errand = errands()[round % errandCount];
            const Moments& length = lengths[round % errandCount];
            Dice dice(plan.seedOf(round));
            tryMishap(plan, errand, tally,
                      dice.oneIn(killsForEachBetweenFrames) ? Moments{.frames = dice.below(length.frames)}
                                                            : Moments{.changes = dice.below(length.changes)});
            if (const int call = round / errandCount; call < length.calls)
                tryMishap(plan, errand, tally, {.calls = call});
        };
    });

    const auto& [writes, syncs, renames] = tally.failedCalls;
    std::printf("kills %d, failed calls %d of %d (writes %d, syncs %d, renames %d), purchases granted twice "
                "%d, days the server alone counted %d, findings %d\n",
                tally.kills.load(), writes + syncs + renames, allCalls, writes.load(), syncs.load(),
                renames.load(), tally.grantedTwice.load(), tally.daysUntold.load(), findings);
    return findings;
}

} // namespace desktop::soak
