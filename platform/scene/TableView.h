#pragma once
// TableView: a vertical list of cells inside a view rectangle, scrolled by dragging. Its data
// source says how many cells there are, how big, and makes each one (reusing cells from the
// table's queue through dequeueCell()); only the cells that show are alive in the list, each
// given the size of its slot. Its delegate hears taps on cells, cells about to be recycled,
// and scrolling.
//
// The content (all cells stacked) moves inside the view: the content offset is where the
// content's bottom-left corner sits in the view. Filled top-down, cell 0 is at the top, and
// the offset that shows it at the top is (0, viewHeight - contentHeight).
// Touch: a targeted handler at priority 0 that does not swallow, claiming touches that begin
// inside the view rectangle while the table and its ancestors are visible. A touch that moves
// less than kTableTapSlop points from where it began is a tap and reports the cell under it;
// a drag scrolls, never reports a tap, then glides to a stop, bouncing back when released
// beyond an end. Drawing is clipped to the view rectangle.
// The table does not own its data source or delegate (usually the layer that holds it).
// The position of a table is its bottom-left corner. Main thread only.
#include "platform/scene/Layer.h"
#include "platform/scene/TableViewCell.h"

#include <vector>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx) { return cellSizeForTable(table); }
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
    virtual void scrollViewDidScroll(TableView* table) {}
};

enum class TableViewFillOrder { TopDown, BottomUp };

// A touch that moves less than this from where it began is a tap: fingers wobble.
constexpr float kTableTapSlop = 8.0f;

class TableView : public Layer {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize);
    std::string typeName() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setVerticalFillOrder(TableViewFillOrder order);
    TableViewFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for everything; every cell shown goes back to the queue first.
    // Filled top-down, the list then shows its first cell at the top.
    void reloadData();
    TableViewCell* dequeueCell();                   // a cell to reuse, or none
    TableViewCell* cellAtIndex(unsigned idx) const; // the cell shown for idx, or none
    unsigned numberOfCells() const { return unsigned(cellStarts_.empty() ? 0 : cellStarts_.size() - 1); }

    // Scrolling. The offset is not clamped: the caller may show the content beyond its ends.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const; // content's top at the view's top
    Vec2 maxContainerOffset() const; // content's bottom at the view's bottom
    // The size of the content (all cells), not of the view; the view's is getViewSize().
    Size getContentSize() const;
    const Size& getViewSize() const { return viewSize_; }
    bool isDragging() const { return dragging_; }
    bool isScrolling() const; // gliding, bouncing or animating

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    std::optional<Rect> drawingClip() const override { return Rect(0, 0, viewSize_.width, viewSize_.height); }

    TableView();

private:
    float cellTop(unsigned idx) const; // in content space
    float cellBottom(unsigned idx) const;
    Vec2 cellPosition(unsigned idx) const;
    int indexAtContentY(float y) const; // -1 when no cell there
    void updateCellsShown();
    void recycle(std::size_t usedIndex);
    void moveContentTo(const Vec2& offset); // sets, refreshes cells, tells the delegate
    void startGlide();
    void animateTo(const Vec2& offset, float duration);
    void scrollStep(float dt);
    void stopScrolling();
    bool isShownOnScreen() const;

    TableViewDataSource* dataSource_ = nullptr; // not owned
    TableViewDelegate* delegate_ = nullptr;     // not owned
    TableViewFillOrder fillOrder_ = TableViewFillOrder::BottomUp;
    Size viewSize_;
    RefPtr<Node> container_;
    std::vector<float> cellStarts_; // cumulative heights, in index order
    std::vector<RefPtr<TableViewCell>> cellsUsed_;
    std::vector<RefPtr<TableViewCell>> cellsFreed_;

    const Touch* tracked_ = nullptr;
    bool dragging_ = false;
    float lastDeltaY_ = 0; // the last move, for the glide

    enum class Motion { None, Glide, Animate };
    Motion motion_ = Motion::None;
    float velocityY_ = 0; // points per frame of 1/60 s
    Vec2 animFrom_;
    Vec2 animTo_;
    float animElapsed_ = 0;
    float animDuration_ = 0;
};

} // namespace engine
