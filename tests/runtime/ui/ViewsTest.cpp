/*
 * Drags scroll views, page views and tables with a scripted finger and checks where they come to
 * rest. The Table fixture is its own data source: the table asks it for cells, hands them back
 * when they leave the view and reports touches, which take a row out and reload. Names and events
 * go into the diary, while cellsOut counts the cells the table has at the moment.
 */
#include "Stage.h"

#include "runtime/ui/PageView.h"
#include "runtime/ui/TableView.h"

#include <numeric>

using namespace rt;
using namespace test;

namespace {

using Views = Stage;

/// Rows of 100 points; a tap takes its row out.
class Table : public Stage, public ui::TableView::Source {
protected:
    Table() {
        std::iota(rows.begin(), rows.end(), 0);
        canvas->addChild(table);
    }

    int rowCount() override { return static_cast<int>(rows.size()); }
    Size rowSize(int) override { return {300, 100}; }
    // The cell is named after the value in the row, not the row's index, so it can still be found
    // in rows once others are gone.
    Node* cellForRow(int row) override {
        Node* cell = make<Node>();
        cell->setName(std::to_string(rows.at(row)));
        ++cellsOut;
        return cell;
    }
    void onCellRecycled(Node&) override { --cellsOut; }
    void onCellHighlighted(Node& cell) override { diary.push_back("lit " + cell.name()); }
    void onCellUnhighlighted(Node& cell) override { diary.push_back("unlit " + cell.name()); }
    void onCellTouched(Node& cell) override {
        std::erase(rows, std::stoi(cell.name()));
        // Reloads while the table is still reporting this touch; the cell is read afterwards, so
        // it must outlive the call.
        table->reload();
        diary.push_back("took " + cell.name());
    }

    std::vector<int> rows = std::vector<int>(50);
    int cellsOut = 0;
    // Declared last, so that rows and cellsOut exist before the table is given its source.
    ui::TableView* table = make<ui::TableView>(this, Size(300, 350));
};

} // namespace

TEST_F(Views, ADragScrollsCancelsThePressGlidesAndSpringsBack) {
    auto* view = make<ui::ScrollView>();
    view->setDirection(ui::ScrollView::Direction::Horizontal);
    view->setSize({400, 200});
    view->setContentSize({3000, 0});
    canvas->addChild(view);
    addBox(view->content(), "card", {0, 0, 3000, 200});

    // Five points are too few for a drag: the press stays a tap and the list stays put.
    finger::swipe({300, 100}, {295, 100}, 2);
    EXPECT_EQ(told(), "card press, card release");
    EXPECT_EQ(view->offset().x, 0);

    finger::swipe({300, 100}, {100, 100}, 10);
    EXPECT_EQ(told(), "card press, card cancel");
    EXPECT_NEAR(view->offset().x, -200, 0.01);
    // The finger has lifted at -200, so anything further is the glide.
    runFrames(5);
    EXPECT_LT(view->offset().x, -250);
    finger::tap({200, 100});
    EXPECT_EQ(told(), "card press, card cancel") << "catching a gliding list is no tap";

    view->setOffset({0, 0});
    finger::swipe({100, 100}, {300, 100}, 10);
    // Pulled past its start, the list gives way and then springs back to 0.
    EXPECT_GT(view->offset().x, 20);
    runFor(2);
    EXPECT_EQ(view->offset(), Vec2(0, 0));
}

TEST_F(Views, PagesTurnPastHalfTheWidthAndStopAtTheEnds) {
    auto* view = make<ui::PageView>();
    view->setSize({400, 400});
    for (int i = 0; i < 2; ++i) view->addPage(make<ui::Panel>());
    view->onPageTurned = [&] { diary.push_back(std::to_string(view->currentPage())); };
    canvas->addChild(view);

    // Half the width is 200. 190 falls short, 250 to the right finds no page before the first, 210
    // turns to page 1, and the last 250 finds no page after it.
    for (const float way : {-190.f, 250.f, -210.f, -250.f}) {
        finger::swipe({300, 100}, {300 + way, 100}, 5);
        runFor(1);
        diary.push_back("rest");
    }
    EXPECT_EQ(told(), "rest, rest, 1, rest, rest");
    EXPECT_EQ(view->page(1)->position().x, 0);
}

TEST_F(Table, KeepsCellsOnlyForTheRowsInView) {
    // A height of 350 shows three and a half rows, so four cells. The first is at the top: 350 -
    // 100 = 250.
    EXPECT_EQ(cellsOut, 4);
    EXPECT_EQ(table->cellAt(0)->worldPosition().y, 250);

    finger::slide({100, 20}, {100, 340}, 8);
    // The finger rests before lifting, so the list does not glide on. It has moved by 320, which
    // puts row 3 at 250 - 300 + 320 = 270 and rows 0 to 2 out of view.
    runFor(0.5f);
    finger::up({100, 340});
    runFor(0.5f);
    EXPECT_EQ(told(), "lit 3, unlit 3");
    EXPECT_EQ(cellsOut, 4);
    EXPECT_FALSE(table->cellAt(2));
    EXPECT_NEAR(table->cellAt(3)->worldPosition().y, 270, 0.01);
}

TEST_F(Table, MayBeReloadedFromItsTouchUntilItIsEmpty) {
    // At offset 0 the end of the list lies at the bottom edge, so a tap at y 50 meets row 49.
    table->setOffset({0, 0});
    finger::tap({100, 50});
    EXPECT_EQ(told(), "lit 49, unlit 49, took 49");

    // 49 rows are left for 60 taps, so the last ones meet an empty table.
    for (int i = 0; i < 60; ++i) finger::tap({100, 300});
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(cellsOut, 0);
}
