/*
 * Parses a level's text and stores its parts in the mission one after another. The first problem
 * ends the reading and returns its reason, which can leave the mission half filled. The search for
 * boss cells comes last because it goes through the board and the draw table stored before it.
 */
#include "game/data/LevelReader.h"

#include "engine/util/JsonHelper.h"
#include "game/data/Mission.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int boosterCodeBase = -1000;
// `include` leaves out the upper end, hence the + 1: the range holds -1023, -1022 and -1021.
constexpr GridTypeInterval::Interval greyableBoosters{GridCode::inGameSun, GridCode::inGameMagicWand + 1};
// A chance in the file becomes a whole weight: 1 gives 1000, 0.25 gives 250 and 0.0004 gives 0.
constexpr double weightOfCertainty = 1000;
/// Keeps the sum of a table within an int.
constexpr double largestWeight = 1e6;
// Together with the largest weight this allows a sum of 1000 * 1,000,000 = 1,000,000,000, which a
// 32-bit int can hold.
constexpr std::size_t largestTable = 1000;

bool readGoals(JsonView entries, Mission& mission) {
    Mission::CollectItemMap goals;
    for (const JsonView entry : entries.elements()) {
        if (!entry[0].isNumber() || !entry[1].isNumber()) return false;
        const GridType code = entry[0].asInt();
        // A code that is listed twice keeps its first count.
        goals.try_emplace(code, CollectItem{code, entry[1].asInt(), 0});
    }
    mission.setCollectItemMap(std::move(goals));
    return true;
}

bool readBoard(JsonView floors, JsonView codes, Mission& mission) {
    const std::size_t rows = floors.elements().size();
    const std::size_t cols = floors[0].elements().size();
    // The first row sets the width for all rows. The check stands before the matrices are built,
    // so an oversized board allocates none of them.
    if (cols == 0 || std::max(rows, cols) > LevelReader::largestSide) return false;

    mission.setMaxRow(static_cast<int>(rows));
    mission.setMaxCol(static_cast<int>(cols));
    // This needs both sizes, and the loop needs this: it fills `cells()`, and a write to a matrix
    // without places would be dropped.
    mission.initFillMatrix();
    for (const Coordina cell : mission.cells()) {
        mission.setBgMatrix(cell, floors[cell.row][cell.col].asInt());
        mission.setMissionMatrix(cell, codes[cell.row][cell.col].asInt());
    }
    return true;
}

void readBoosters(JsonView numbers, Mission& mission) {
    int slot = 0;
    for (const JsonView number : numbers.elements()) {
        // A 21 in the file becomes -1021, the code of `inGameMagicWand`. The 64 bits keep the
        // subtraction from overflowing.
        const auto code = static_cast<GridType>(std::int64_t{boosterCodeBase} - number.asInt());
        mission.setBooster(slot++, code);
        if (greyableBoosters.include(code)) mission.addBoosterTarget(code);
    }
}

std::vector<RandomItem> readDrawTable(JsonView table) {
    // The order decides what a given draw gives, so it must not depend on who wrote the file.
    auto members = table.members();
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member.first; });
    // The cut follows the sort, so which entries survive does not depend on their order in the
    // file either.
    members.resize(std::min(members.size(), largestTable));

    std::vector<RandomItem> entries;
    for (const auto& [name, numbers] : members) {
        GridType code = GridCode::empty;
        // A name that does not start with a number leaves the code at empty, for from_chars does
        // not touch its result when it fails.
        std::from_chars(name.data(), name.data() + name.size(), code);
        // fmax, for a weight that is not a number counts as none.
        const double weight =
            std::fmin(std::fmax(numbers[0].asNumber() * weightOfCertainty, 0.0), largestWeight);
        entries.push_back({code, static_cast<int>(weight), numbers[1].asInt()});
    }
    return entries;
}

int weightSum(const std::vector<RandomItem>& table) {
    int sum = 0;
    for (const RandomItem& entry : table) sum += entry.weight;
    return sum;
}

std::unique_ptr<Boss> readBoss(JsonView json) {
    auto boss = Mission::creatBoss();
    // A boss mission whose file has no boss entry still gets a default one, so `getBoss` is not
    // null there.
    if (!json) return boss;
    boss->id = json["id"].asInt();
    boss->hp = boss->maxHp = json["hp"].asInt();
    boss->addStep = json["addStep"].asInt();
    boss->addNum = json["addNum"].asInt();
    boss->addType = json["addType"].asInt();
    // With another type the table stays empty and its sum 0, and `randomBossAddData` then gives an
    // empty code.
    if (boss->addType == 0) boss->addData = readDrawTable(json["addData"]);
    boss->addDataRandomSum = weightSum(boss->addData);
    return boss;
}

// The draw table counts as well, since a boss code in it could reach the board later.
bool hasBossCells(const Mission& mission) {
    return std::ranges::any_of(mission.cells(), [&](Coordina cell) { return mission.isBoss(cell); }) ||
           std::ranges::any_of(mission.getAddDataList(), GridCode::isBoss, &RandomItem::type);
}

} // namespace

const char* LevelReader::read(const std::string& text, Mission& mission) {
    JsonHelper::Document document;
    if (!document.parse(text)) return "it is not JSON";
    const JsonView map = document["map"];
    if (!map.isObject()) return "it has no \"map\"";

    mission.setId(map["lv"].asInt());
    mission.setMode(static_cast<Mission::Mode>(map["gameMode"].asInt()));
    mission.setLimitStepNum(map["stepNum"].asInt());
    if (!readGoals(map["gameGoal"], mission)) return "a goal is not a code and a count";
    for (int star = 0; star < Mission::starCount; ++star)
        mission.setStarScore(star, map["starScore"][star].asInt());
    if (!readBoard(map["bg"], map["grid"], mission)) return "its \"bg\" is empty or too large";
    readBoosters(map["booster"], mission);
    mission.setAddDataList(readDrawTable(map["addData"]));
    mission.setAddDataRandomSum(weightSum(mission.getAddDataList()));

    if (mission.getMode() == Mission::Mode::Boss)
        mission.setBoss(readBoss(map["boss"]));
    else if (hasBossCells(mission))
        return "it has a boss cell but is no boss mission";
    return nullptr;
}
