/*
 * Loads one XML document into `Language` and checks the tables, tutorial steps and texts that come
 * out. The fixture loads it afresh for each test and captures the log, since faulty texts are to
 * be reported there. The last test feeds it broken documents instead, which must leave the tables
 * empty.
 */
#include "engine/app/Language.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

// The oddities are there for the tests: id 3 and key "a" occur twice, id 4 stands outside the
// boosters, layers stand outside their items, and two texts contain a %n conversion.
const std::string document = R"(<infos>
  <booster><group><item id="3" type="2" name="Net" cash="1.5" lv="7"/></group><item id="3" name="Twin"/></booster>
  <goodsRem><item id="4"/></goodsRem>
  <feeds><item id="1" title="Won"/></feeds>
  <regionReward><item id="40" cash="2" name="Reef"/></regionReward>
  <ftue>
    <item id="1"><layer circles="1,2,3"/></item>
    <item id="2" trigger="" con="0" delay="0.5">
      <layer other="2,3;1,0,1|0,1,0" dialogue="10,20;30,40" hand="1;5,6" text="Swap"/><layer rects="1,2,3,4"/>
    </item>
    <item id="3"/><layer dialogue="1,2;3,4,5,6,7"><layer ellipses="1,1,2,2"/><layer/></layer>
  </ftue>
  <multilingual>
    <item key="a" value="first"/><item key="a" value="second"/>
    <item key="moves" value="%d moves, 100%%n"/><item key="hello" value="{name} &amp; {x}"/>
    <item key="bad1" value="%n"/><item key="bad2" value="%%%1$-5hhn"/>
  </multilingual>
</infos>)";

class LanguageTables : public testing::Test {
protected:
    LanguageTables() { EXPECT_TRUE(language.LoadXml(document)); }

    // Built before the constructor's body runs, so faults logged while the document loads are
    // counted too.
    test::LogCapture log;
    Language language;
};

TEST_F(LanguageTables, FindsTheFirstRecordOfAnId) {
    // Both records of id 3 stay in the list, while a lookup gives the first. Id 4 is no booster,
    // so looking it up gives a record whose id is 0.
    EXPECT_EQ(language.getAllGoods().size(), 2u);
    EXPECT_EQ(language.getGoods(3).name, "Net");
    EXPECT_EQ(language.getGoods(3).cash, 1.5f);
    EXPECT_EQ(language.getGoods(4).id, 0);
    EXPECT_EQ(language.getFeed(1).title, "Won");
    EXPECT_EQ(language.getRegionReward(40).name, "Reef");
}

TEST_F(LanguageTables, MakesAStepOfEachLayerAfterTheFirst) {
    std::vector<int> ids;
    for (const FtueItem& step : language.getAllFtue()) ids.push_back(step.id);
    // Item 1 has a single layer and makes no step, item 2 has two and makes one. The three layers
    // after item 3 make two steps, although they follow the closed item and two are nested in the
    // other.
    EXPECT_EQ(ids, (std::vector{2, 3, 3}));

    const FtueItem& step = language.getFtue(2);
    // An empty `trigger` counts as set, while `con` is off because it says 0.
    EXPECT_TRUE(step.trigger && !step.con && step.hand.shown && !step.arrow.shown);
    EXPECT_EQ(std::tie(step.hole.kind, step.hole.x, step.hole.y), std::tuple(FtueItem::Shape::Cells, 2, 3));
    EXPECT_EQ(step.cells, (std::vector<std::vector<bool>>{{true, false, true}, {false, true, false}}));
    // The touch area comes from the second layer, the hole above from the first.
    EXPECT_EQ(std::tie(step.touchArea.kind, step.touchArea.h), std::tuple(FtueItem::Shape::Rectangle, 4));
    // The second pair is the position; width and height are left out and fall back to 400 and 150.
    EXPECT_EQ(std::tie(step.dialogue.x, step.dialogue.y, step.dialogue.width, step.dialogue.height),
              std::tuple(30, 40, 400, 150));
    EXPECT_EQ(language.getFtue(3).dialogue.height, 6);
    EXPECT_TRUE(language.getFtue(3).cells.empty());
}

TEST_F(LanguageTables, KeepsTheDialogueNumbersThatALayerLeavesOut) {
    // The lanmark ends the first pair of layers without a new item, so the second pair goes on with its step.
    ASSERT_TRUE(language.LoadXml(R"(<infos><ftue><item id="5"/><layer dialogue="1,2;3,4,5,6"/><layer/>
        <lanmark/><layer dialogue="7,8"/><layer/></ftue></infos>)"));
    ASSERT_EQ(language.getAllFtue().size(), 2u);
    // The second box has its own 7 and 8, and takes 3 and 4 from the first. Width and height are
    // not carried over: they return to 400 and 150 instead of 5 and 6.
    const FtueItem::Dialogue& box = language.getAllFtue()[1].dialogue;
    EXPECT_EQ(std::tie(box.leading[0], box.leading[1], box.x, box.y, box.width, box.height),
              std::tuple(7, 8, 3, 4, 400, 150));
}

TEST_F(LanguageTables, FillsTextsButNeverWritesThroughOne) {
    EXPECT_EQ(language.getValue("a"), "first");
    // The doubled percent sign turns into one, and the n after it is plain text, not part of a
    // conversion.
    EXPECT_EQ(language.getFormatValue("moves", 3), "3 moves, 100%n");
    EXPECT_EQ(language.getReplacedValue("hello", {{"name", "fox"}}), "fox & x");
    EXPECT_TRUE(log.faults.empty());

    // A %n conversion that was carried out would store a count here, so the -1 must survive.
    int target = -1;
    for (const char* key : {"bad1", "bad2", "missing"}) EXPECT_EQ(language.getFormatValue(key, &target), "");
    EXPECT_EQ(target, -1);
    EXPECT_EQ(log.faults.size(), 3u);
}

TEST_F(LanguageTables, IsEmptyAfterABrokenDocument) {
    // Cuts the document at each byte in turn. The tables are full from the fixture at first, so a
    // failed load must also clear what was there.
    for (std::size_t length = 0; length < document.size(); ++length) {
        ASSERT_FALSE(language.LoadXml(document.substr(0, length))) << length;
        ASSERT_TRUE(language.getAllValue().empty() && language.getAllGoods().empty());
    }
    // A hundred thousand nested elements, enough to exhaust the stack of a parser that recurses
    // carelessly. Whether the load succeeds is left open.
    std::string bottomless;
    for (int i = 0; i < 200'000; ++i)
        bottomless = i < 100'000 ? std::move(bottomless) + "<a>" : std::move(bottomless) + "</a>";
    language.LoadXml(bottomless);
    EXPECT_TRUE(language.getAllValue().empty());
}

} // namespace
