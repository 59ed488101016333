#pragma once

#include "runtime/controls/PanView.h"

#include <deque>

namespace rt {

/// One entry of a `ListView`, placed by its lower left corner.
class ListCell final : public Node {
public:
    static constexpr int noIndex = -1;

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_ = noIndex;
};

/// A list that runs from the top down, or from left to right, and has cells only for the entries in view.
/// Unlike `ui::TableView` it is no widget and needs no canvas.
class ListView : public PanView {
public:
    enum class CellEvent { Highlight, Unhighlight, Touched, WillRecycle };

    /// Supplies the entries and hears what happens to them. Any of its calls may reload the list.
    class Source {
    public:
        virtual int cellCount(ListView& list) = 0;
        virtual Size cellSize(ListView& list, int index) = 0;
        /// May give a `spareCell`; null leaves the entry empty.
        virtual ListCell* cellFor(ListView& list, int index) = 0;
        virtual void onCellEvent(ListView& list, CellEvent event, ListCell& cell) = 0;
        virtual void onListScrolled(ListView& list) = 0;
        virtual void onListZoomed(ListView& list) = 0;

    protected:
        ~Source() = default;
    };

    /// The source must outlast the list. It is first asked at `reload`.
    ListView(Source& source, Size viewSize, Node* container = nullptr);

    /// Recycles all cells and asks for the entries again. The distance from the list's start is kept.
    virtual void reload();
    /// Null for an entry out of view.
    ListCell* cellAt(int index) const;
    /// A cell that has left the view; null when there is none.
    ListCell* spareCell();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Of a `Vec2`: 1 for a vertical list and 0 for any other.
    int axis() const { return direction() == Direction::Vertical; }
    ListCell* cellUnder(Vec2 worldPoint) const;
    void unhighlight();
    /// A touch has ended on the cell, which is null where there is none.
    virtual void onLifted(ListCell* cell, const Touch& touch);

    void onScrolled() override;
    void onZoomed() override { source_.onListZoomed(*this); }

private:
    float depthOf(Vec2 containerPoint) const;
    int indexAt(float depth) const;
    void showCell(int index);
    void recycleOutside(int first, int last);

    Source& source_;
    std::vector<float> ends_; ///< How far from the list's start each entry ends.
    std::map<int, Ref<ListCell>> cells_;
    std::deque<Ref<ListCell>> spares_;
    Ref<ListCell> highlighted_;
};

} // namespace rt
