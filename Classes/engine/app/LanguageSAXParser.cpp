/*
 * Turns the elements of a language document into records of the language tables. `startElement`
 * keeps a stack of the open elements it knows, and the second one from the root names the section,
 * which decides what kind of record a deeper element becomes. Most sections need one element for a
 * record, while a tutorial step is gathered in `step` from an item and its two layers. That makes
 * the order of elements matter there, and `lastStarted` is what tells the layers apart.
 */
#include "engine/app/LanguageSAXParser.h"

#include "engine/util/StringUtil.h"

#include <algorithm>
#include <cstdio>

namespace {

using rt::XmlElement;
using Shape = FtueItem::Shape;

constexpr int DefaultDialogueWidth = 400;
constexpr int DefaultDialogueHeight = 150;
/// Keeps what a purchase charges within an int, as it is shown and reported.
constexpr double dearestPrice = 1e9;

int intOf(const XmlElement& element, std::string_view key) {
    return util::toInt(element.attribute(key));
}

float floatOf(const XmlElement& element, std::string_view key) {
    return static_cast<float>(util::toDouble(element.attribute(key)));
}

bool flagOf(const XmlElement& element, std::string_view key) {
    // Only the first character counts: a missing attribute or "0" is false, while "1", "true" and
    // even "false" are true.
    return !element.attribute(key, "0").starts_with('0');
}

/// A price that is not a number stays one, and so is never charged.
float priceOf(const XmlElement& element, std::string_view key) {
    // The order of the arguments matters. `std::min` returns its first argument when the
    // comparison fails, so NaN comes through; with the two swapped it would become a price of 1e9.
    return static_cast<float>(std::min(util::toDouble(element.attribute(key)), dearestPrice));
}

GoodsInfo readGoods(const XmlElement& element) {
    // Designated initializers have to follow the order in which `GoodsInfo` declares its fields,
    // so a field moved there must move here too.
    return {.id = intOf(element, "id"),
            .type = intOf(element, "type"),
            .name = element.attribute("name"),
            .coin = priceOf(element, "coin"),
            .cash = priceOf(element, "cash"),
            .count = intOf(element, "count"),
            .des = element.attribute("des"),
            .des2 = element.attribute("des2"),
            .des3 = element.attribute("des3"),
            .lv = intOf(element, "lv"),
            .useCount = intOf(element, "useCount")};
}

FeedInfo readFeed(const XmlElement& element) {
    return {.id = intOf(element, "id"),
            .desc = element.attribute("desc"),
            .title = element.attribute("title"),
            .pic = element.attribute("pic")};
}

RegionReward readRegionReward(const XmlElement& element) {
    return {.id = intOf(element, "id"),
            .cash = intOf(element, "cash"),
            .name = element.attribute("name"),
            .title = element.attribute("title"),
            .des = element.attribute("des")};
}

FtueItem readStep(const XmlElement& element) {
    // The shapes, cells, dialogue and pointers are not named, so they start at their defaults and
    // nothing of the previous step is carried over.
    return {.id = intOf(element, "id"),
            .level = intOf(element, "level"),
            .trigger = flagOf(element, "trigger"),
            .con = flagOf(element, "con"),
            .layout = intOf(element, "layout"),
            .delay = floatOf(element, "delay"),
            .disable = floatOf(element, "disable"),
            .delay_close = floatOf(element, "delay_close"),
            .command = element.attribute("command")};
}

/// Does nothing for an attribute that is no shape.
void readShape(const std::string& key, const std::string& value, Shape& shape) {
    if (key == "circles") {
        shape.kind = Shape::Circle;
        // "100,200,50" is a circle around 100,200 with radius 50, which goes into `w`; `h` is not
        // touched.
        std::sscanf(value.c_str(), "%d,%d,%d", &shape.x, &shape.y, &shape.w);
    } else if (key == "rects" || key == "ellipses") {
        shape.kind = key == "rects" ? Shape::Rectangle : Shape::Ellipse;
        std::sscanf(value.c_str(), "%d,%d,%d,%d", &shape.x, &shape.y, &shape.w, &shape.h);
    }
}

/// "x,y;1,0,1|0,1,0"
void readCells(const std::string& value, FtueItem& step) {
    step.hole.kind = Shape::Cells;
    // Reads the two numbers before the semicolon, which place the grid.
    std::sscanf(value.c_str(), "%d,%d", &step.hole.x, &step.hole.y);

    const std::size_t semicolon = value.find(';');
    // Without a semicolon the hole has a place but no rows.
    if (semicolon == std::string::npos) return;
    for (const std::string& rowText : util::split(value.substr(semicolon + 1), "|")) {
        // Rows are appended, which relies on `readStep` having given the step an empty list.
        // "1,0,1|0,1,0" makes two rows: true, false, true and false, true, false.
        std::vector<bool>& row = step.cells.emplace_back();
        for (const std::string& cell : util::split(rowText, ",")) row.push_back(cell.starts_with('1'));
    }
}

/// A number that the value leaves out keeps the one the box had.
void readDialogue(const std::string& value, FtueItem::Dialogue& box) {
    box.shown = true;
    box.width = DefaultDialogueWidth;
    box.height = DefaultDialogueHeight;
    // Reading stops at the first number that is missing, so only trailing ones can be left out.
    // "0,0;20,300,500" sets x 20, y 300 and width 500, and the height stays 150.
    std::sscanf(value.c_str(), "%d,%d;%d,%d,%d,%d", &box.leading[0], &box.leading[1], &box.x, &box.y,
                &box.width, &box.height);
}

FtueItem::Pointer readPointer(const std::string& value) {
    FtueItem::Pointer pointer{.shown = true};
    // "2;100,40" gives kind 2 at 100,40. The pointer is shown even when no number can be read,
    // with zeros in their place.
    std::sscanf(value.c_str(), "%d;%d,%d", &pointer.kind, &pointer.x, &pointer.y);
    return pointer;
}

void readFirstLayer(const XmlElement& layer, FtueItem& step) {
    step.hole.kind = Shape::None;
    for (const auto& [key, value] : layer.attributes) {
        readShape(key, value, step.hole);
        if (key == "other") readCells(value, step);
        if (key == "dialogue") readDialogue(value, step.dialogue);
        if (key == "pet") step.pet = util::toInt(value);
        if (key == "text") step.text = value;
        if (key == "arrow") step.arrow = readPointer(value);
        if (key == "hand") step.hand = readPointer(value);
    }
}

void readSecondLayer(const XmlElement& layer, FtueItem& step) {
    step.touchArea.kind = Shape::None;
    for (const auto& [key, value] : layer.attributes) readShape(key, value, step.touchArea);
}

} // namespace

LanguageSAXParser::Kind LanguageSAXParser::kindOf(const XmlElement& element) {
    static constexpr std::pair<std::string_view, Kind> kinds[] = {
        {"item", Kind::Item},         {"booster", Kind::Booster},
        {"feeds", Kind::Feeds},       {"regionReward", Kind::RegionReward},
        {"goodsRem", Kind::GoodsRem}, {"ftue", Kind::Ftue},
        {"layer", Kind::Layer},       {"multilingual", Kind::Multilingual},
        {"lanmark", Kind::Lanmark},   {"infos", Kind::Infos}};
    for (const auto& [name, kind] : kinds)
        if (name == element.name) return kind;
    return Kind::None;
}

void LanguageSAXParser::startElement(const XmlElement& element) {
    const Kind kind = kindOf(element);
    // Unknown elements leave no trace on the stack, so their children count as children of the
    // nearest known element.
    if (kind == Kind::None) return;
    // The test precedes the push, so the stack holds only the ancestors. With infos, ftue and item
    // open, a layer still gets ftue as its section, however deep it lies.
    if (open.size() >= 2) readRecord(open[1], kind, element);
    open.push_back(kind);
    // Set only after the record is read, because `readTutorialElement` needs the element that
    // started before this one.
    lastStarted = kind;
}

void LanguageSAXParser::endElement(const XmlElement& element) {
    // Has to skip the same elements as `startElement`, or the stack would lose its balance.
    if (kindOf(element) != Kind::None) open.pop_back();
}

void LanguageSAXParser::readRecord(Kind section, Kind kind, const XmlElement& element) {
    // Except in the tutorial, the kind of the element is ignored: each known element below a
    // section, at whatever depth, becomes a record of it.
    switch (section) {
    case Kind::Booster: tables.goods.push_back(readGoods(element)); break;
    case Kind::Feeds: tables.feeds.push_back(readFeed(element)); break;
    case Kind::RegionReward: tables.regionRewards.push_back(readRegionReward(element)); break;
    case Kind::Multilingual:
        // `emplace` does not overwrite, so the first of two equal keys wins.
        tables.texts.emplace(element.attribute("key"), element.attribute("value"));
        break;
    case Kind::Ftue: readTutorialElement(kind, element); break;
    default: break;
    }
}

void LanguageSAXParser::readTutorialElement(Kind kind, const XmlElement& element) {
    // A new item replaces the step in progress. One that had fewer than two layers by then never
    // reaches the table.
    if (kind == Kind::Item) step = readStep(element);
    if (kind != Kind::Layer) return;

    // For item, layer, layer, the first layer finds `Item` here and the second finds `Layer`. The
    // second one completes the step, and a copy of it is stored.
    if (lastStarted == Kind::Layer) {
        readSecondLayer(element, step);
        tables.ftue.push_back(step);
    } else {
        readFirstLayer(element, step);
    }
}
