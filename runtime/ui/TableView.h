#pragma once

#include "runtime/ui/ScrollView.h"

#include <map>

namespace rt::ui {

/// A vertical list, row 0 on top, that has cells only for the rows in view. A cell is any node; it is placed
/// by the lower left corner of its row.
class TableView final : public ScrollView {
public:
    /// Supplies the rows and hears what happens to them. The callbacks for touches may reload the table.
    class Source {
    public:
        virtual int rowCount() = 0;
        virtual Size rowSize(int row) = 0;
        /// The cell for a row that comes into view; null leaves the row empty.
        virtual Node* cellForRow(int row) = 0;
        /// The cell is about to leave the table; hold it to use it again.
        virtual void onCellRecycled(Node& /*cell*/) {}

        /// A finger is on the cell; it has left it, by lifting or by scrolling; it was a tap (told last).
        virtual void onCellHighlighted(Node& /*cell*/) {}
        virtual void onCellUnhighlighted(Node& /*cell*/) {}
        virtual void onCellTouched(Node& /*cell*/) {}
        virtual void onTableScrolled(TableView& /*table*/) {}

    protected:
        ~Source() = default;
    };

    /// The source must last while the table is in the scene. It is first asked at `reload`, or else when the
    /// table enters the scene.
    TableView(Source* source, Size size);

    /// Recycles all cells and asks for the rows again. The distance scrolled from the top is kept.
    void reload();
    /// Null for a row out of view.
    Node* cellAt(int row) const;

    void onEnter() override;

protected:
    void onScrolled() override;
    void followTouch(TouchPhase phase, const Touch& touch, Widget& target) override;

private:
    int rowAtDepth(float depth) const;
    void showRowsInView();
    void recycle(int row);
    Ref<Node> unhighlight();

    Source* source_;
    std::vector<float> rowEnds_; ///< How far below the content's top each row ends.
    std::map<int, Ref<Node>> cells_;
    Ref<Node> highlighted_;
    bool loaded_ = false;
};

} // namespace rt::ui
