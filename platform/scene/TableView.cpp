/*
 * Shows a vertical strip of cells through a fixed window by moving one container node, and builds
 * only the cells the window meets. reloadData() turns the data source's sizes into running totals,
 * from which cell positions and hits are worked out. Changes of offset go through moveContentTo(),
 * which moves the container, recycles and creates cells, then tells the delegate. The touch
 * handlers turn a finger into a tap or a drag, and a released drag hands its last speed to
 * scrollStep(), the scheduled step behind glides, bounces and animated moves alike.
 */
#include "platform/scene/TableView.h"

#include "platform/director/FrameTime.h"
#include "platform/render/Renderer.h"
#include "platform/touch/TouchPriority.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const char* const kScrollKey = "TableView.scroll";

// A released list glides on with its last speed, losing this share of it every 1/60 s.
constexpr float kGlideKeep = 0.95f;
// Below this speed (points per 1/60 s) a glide stops.
constexpr float kGlideStop = 0.5f;
// Beyond an end the glide brakes this much harder before it bounces back.
constexpr float kOverscrollKeep = 0.5f;
constexpr float kBounceDuration = 0.15f;
constexpr float kAnimatedOffsetDuration = 0.15f;

} // namespace

TableView::TableView() = default;

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize)
{
    TableView* table = makeAutoreleased<TableView>();
    return table->initWithViewSize(dataSource, viewSize) ? table : nullptr;
}

// Loads no cells: cellStarts_ stays empty, and numberOfCells() is 0, until reloadData() is called.
bool TableView::initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize)
{
    if (!Layer::init()) {
        return false;
    }
    dataSource_ = dataSource;
    viewSize_ = viewSize;
    setContentSize(viewSize);
    container_ = Node::create();
    container_->setContentSize(Size(viewSize.width, 0));
    addChild(container_.get());
    setTouchEnabled(true);
    return true;
}

void TableView::setVerticalFillOrder(TableViewFillOrder order)
{
    if (fillOrder_ != order) {
        fillOrder_ = order;
        // Empty only before the first reloadData(), which will then use the new order anyway.
        if (!cellStarts_.empty()) {
            reloadData();
        }
    }
}

// Cells

void TableView::reloadData()
{
    while (!cellsUsed_.empty()) {
        recycle(cellsUsed_.size() - 1);
    }
    const unsigned count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    // One more entry than there are cells: heights 40 and 60 give {0, 40, 100}. Cell i lies
    // between entries i and i + 1, and the last entry is the content's height.
    cellStarts_.assign(1, 0.0f);
    for (unsigned i = 0; i < count; ++i) {
        cellStarts_.push_back(cellStarts_.back() + dataSource_->tableCellSizeForIndex(this, i).height);
    }
    container_->setContentSize(Size(viewSize_.width, cellStarts_.back()));
    // A glide or animation still running would carry the new content towards a place worked out
    // for the old one.
    stopScrolling();
    moveContentTo(minContainerOffset());
}

TableViewCell* TableView::dequeueCell()
{
    if (cellsFreed_.empty()) {
        return nullptr;
    }
    TableViewCell* cell = cellsFreed_.front().get();
    // Handed out like a fresh create(): alive until the frame ends unless someone keeps it.
    cell->retain();
    cell->autorelease();
    cellsFreed_.erase(cellsFreed_.begin());
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const
{
    for (const RefPtr<TableViewCell>& cell : cellsUsed_) {
        if (cell->getIdx() == idx) {
            return cell.get();
        }
    }
    return nullptr;
}

// Needs idx below numberOfCells(). With heights 40 and 60 filled top-down, cell 0 spans 100 down
// to 60 and cell 1 spans 60 down to 0; bottom-up, cell 0 spans 0 to 40.
float TableView::cellTop(unsigned idx) const
{
    const float height = cellStarts_.back();
    return fillOrder_ == TableViewFillOrder::TopDown ? height - cellStarts_[idx] : cellStarts_[idx + 1];
}

float TableView::cellBottom(unsigned idx) const
{
    const float height = cellStarts_.back();
    return fillOrder_ == TableViewFillOrder::TopDown ? height - cellStarts_[idx + 1] : cellStarts_[idx];
}

Vec2 TableView::cellPosition(unsigned idx) const
{
    return Vec2(0, cellBottom(idx));
}

// Measures y from the end the cells are filled from, then takes the last start not beyond it. With
// starts {0, 40, 100} top-down, y = 70 lies 30 along and gives cell 0.
int TableView::indexAtContentY(float y) const
{
    const unsigned count = numberOfCells();
    if (count == 0) {
        return -1;
    }
    const float height = cellStarts_.back();
    const float along = fillOrder_ == TableViewFillOrder::TopDown ? height - y : y;
    if (along < 0 || along > height) {
        return -1;
    }
    auto above = std::upper_bound(cellStarts_.begin(), cellStarts_.end(), along);
    const int idx = int(above - cellStarts_.begin()) - 1;
    // Exactly at the far end the search gives one past the last cell, so the clamp brings it back.
    return std::clamp(idx, 0, int(count) - 1);
}

void TableView::recycle(std::size_t usedIndex)
{
    // A copy, not a reference: the erase below destroys the list's own pointer, and the cell must
    // live through the delegate call and its removal from the container.
    const RefPtr<TableViewCell> cell = cellsUsed_[usedIndex];
    cellsUsed_.erase(cellsUsed_.begin() + std::ptrdiff_t(usedIndex));
    if (delegate_) {
        // Told before reset(), while the cell still has its index.
        delegate_->tableCellWillRecycle(this, cell.get());
    }
    cell->reset();
    if (cell->getParent() == container_.get()) {
        container_->removeChild(cell.get(), true);
    }
    cellsFreed_.push_back(cell);
}

// Brings cellsUsed_ in line with the container's position. Cells that left the view are recycled
// first, so the data source can dequeue them for the cells that came in.
void TableView::updateCellsShown()
{
    const unsigned count = numberOfCells();
    const float low = -container_->getPositionY();
    const float high = low + viewSize_.height;
    // A cell that only touches an edge of the view does not count as shown. The index test comes
    // first because cellTop() and cellBottom() need a valid index.
    auto shown = [&](unsigned idx) { return idx < count && cellTop(idx) > low && cellBottom(idx) < high; };

    // Backwards, since recycle() erases the element and shifts those after it.
    for (std::size_t i = cellsUsed_.size(); i-- > 0;) {
        if (!shown(cellsUsed_[i]->getIdx())) {
            recycle(i);
        }
    }
    if (count == 0 || !dataSource_) {
        return;
    }
    // The shown indices are one run; find its ends from the two edges of the view.
    int first = indexAtContentY(fillOrder_ == TableViewFillOrder::TopDown ? std::min(high, cellStarts_.back())
                                                                          : std::max(low, 0.0f));
    int last = indexAtContentY(
        fillOrder_ == TableViewFillOrder::TopDown ? std::max(low, 0.0f) : std::min(high, cellStarts_.back()));
    if (first < 0 || last < 0) {
        return;
    }
    for (unsigned idx = unsigned(std::min(first, last)); idx <= unsigned(std::max(first, last)); ++idx) {
        if (!shown(idx) || cellAtIndex(idx)) {
            continue;
        }
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
        // An index left without a cell is asked for again at the next change of offset.
        if (!cell) {
            continue;
        }
        cell->setIdx(idx);
        cell->setAnchorPoint({0, 0});
        cell->setPosition(cellPosition(idx));
        // Its box is its slot, so that what the box says of it (hits, the driver's tree) is
        // where it is drawn, whatever size the data source made it.
        cell->setContentSize(dataSource_->tableCellSizeForIndex(this, idx));
        if (cell->getParent() != container_.get()) {
            cell->removeFromParentAndCleanup(false);
            container_->addChild(cell);
        }
        // If the data source hands back a cell still in the queue, leaving it there would let it
        // be dequeued for a second index while it shows this one.
        std::erase_if(cellsFreed_, [cell](const RefPtr<TableViewCell>& c) { return c.get() == cell; });
        cellsUsed_.emplace_back(cell);
    }
}

// Scrolling

Vec2 TableView::getContentOffset() const
{
    return container_->getPosition();
}

Vec2 TableView::minContainerOffset() const
{
    // With a view 300 high, content of 1000 gives -700 and content of 100 gives 200. A positive
    // result means the cells do not fill the view.
    return Vec2(0, viewSize_.height - container_->getContentSize().height);
}

Vec2 TableView::maxContainerOffset() const
{
    return Vec2(0, 0);
}

Size TableView::getContentSize() const
{
    return container_->getContentSize();
}

void TableView::setContentOffset(const Vec2& offset, bool animated)
{
    if (animated) {
        animateTo(offset, kAnimatedOffsetDuration);
        return;
    }
    stopScrolling();
    moveContentTo(offset);
}

void TableView::moveContentTo(const Vec2& offset)
{
    // The order matters: updateCellsShown() reads the container's position, and the delegate finds
    // the cells already in place.
    container_->setPosition(offset);
    updateCellsShown();
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

bool TableView::isScrolling() const
{
    return motion_ != Motion::None;
}

namespace {

// Where a released list comes to rest: within the ends, or, when the cells do not fill the
// view, against the end they are filled from.
float restingY(float y, float minY, bool topDown)
{
    // Leaving here also keeps std::clamp below from getting a lower bound above its upper one.
    if (minY >= 0) {
        return topDown ? minY : 0;
    }
    return std::clamp(y, minY, 0.0f);
}

} // namespace

void TableView::startGlide()
{
    velocityY_ = lastDeltaY_;
    motion_ = Motion::Glide;
    schedule([this](float dt) { scrollStep(dt); }, kScrollKey);
}

void TableView::animateTo(const Vec2& offset, float duration)
{
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animElapsed_ = 0;
    animDuration_ = duration;
    motion_ = Motion::Animate;
    schedule([this](float dt) { scrollStep(dt); }, kScrollKey);
}

void TableView::stopScrolling()
{
    motion_ = Motion::None;
    unschedule(kScrollKey);
}

void TableView::scrollStep(float dt)
{
    const float frames = dt / kFrameInterval;
    const bool topDown = fillOrder_ == TableViewFillOrder::TopDown;
    const float minY = minContainerOffset().y;
    if (motion_ == Motion::Glide) {
        Vec2 offset = getContentOffset();
        const float rest = restingY(offset.y, minY, topDown);
        // Judged from the offset before this step. When the cells do not fill the view there is a
        // single resting place, so a shift either way counts as beyond.
        const bool beyond = std::fabs(offset.y - rest) > 0.5f;
        offset.y += velocityY_ * frames;
        // The power makes the braking follow time, not calls: a step of two frames keeps 0.95 *
        // 0.95 = 0.9025 of the speed. Between the ends, a release at 20 points per frame glides
        // about 390 points in 72 single-frame steps.
        velocityY_ *= std::pow(beyond ? kOverscrollKeep : kGlideKeep, frames);
        moveContentTo(offset);
        if (std::fabs(velocityY_) < kGlideStop) {
            const float target = restingY(offset.y, minY, topDown);
            if (std::fabs(offset.y - target) > 0.01f) {
                animateTo(Vec2(offset.x, target), kBounceDuration); // the bounce back
            } else {
                stopScrolling();
            }
        }
        return;
    }
    if (motion_ == Motion::Animate) {
        animElapsed_ += dt;
        if (animElapsed_ + float(kTimeEpsilon) >= animDuration_) {
            // Stopped before the last move, so the delegate sees isScrolling() as false in that
            // call, and a scroll it starts there is not cancelled.
            stopScrolling();
            moveContentTo(animTo_);
            return;
        }
        // Eased out: quick at first, settling at the end.
        const float t = animElapsed_ / animDuration_;
        // Half way through the time, 1 - 0.5 * 0.5 = 0.75 of the distance is done.
        const float eased = 1 - (1 - t) * (1 - t);
        moveContentTo(animFrom_ + (animTo_ - animFrom_) * eased);
        return;
    }
    stopScrolling();
}

// Touch

void TableView::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().addTargetedDelegate(this, kTableViewPriority, false);
}

bool TableView::isShownOnScreen() const
{
    if (!isRunning()) {
        return false;
    }
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool TableView::onTouchBegan(Touch* touch)
{
    if (tracked_ || !isShownOnScreen()) {
        return false;
    }
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) {
        return false;
    }
    // A finger on a gliding list catches it.
    if (motion_ == Motion::Glide) {
        stopScrolling();
    }
    tracked_ = touch;
    dragging_ = false;
    lastDeltaY_ = 0;
    return true;
}

void TableView::onTouchMoved(Touch* touch)
{
    if (touch != tracked_) {
        return;
    }
    const Vec2 start = convertToNodeSpace(touch->getStartLocation());
    const Vec2 now = convertToNodeSpace(touch->getLocation());
    if (!dragging_) {
        const Vec2 moved = now - start;
        // Movement inside the slop is not made up later: from y = 100, a move to 105 does nothing,
        // and the next one to 110 starts the drag with dy = 5.
        if (std::hypot(moved.x, moved.y) < kTableTapSlop) {
            return;
        }
        dragging_ = true;
        stopScrolling();
    }
    const float dy = now.y - convertToNodeSpace(touch->getPreviousLocation()).y;
    lastDeltaY_ = dy;
    const Vec2 offset = getContentOffset();
    moveContentTo(Vec2(offset.x, offset.y + dy));
}

void TableView::onTouchEnded(Touch* touch)
{
    if (touch != tracked_) {
        return;
    }
    tracked_ = nullptr;
    if (dragging_) {
        dragging_ = false;
        startGlide();
        return;
    }
    if (!delegate_) {
        return;
    }
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) {
        return;
    }
    // Taken in the container's space, where the scroll offset is already accounted for, as
    // indexAtContentY() expects.
    const int idx = indexAtContentY(container_->convertToNodeSpace(touch->getLocation()).y);
    if (idx < 0) {
        return;
    }
    if (TableViewCell* cell = cellAtIndex(unsigned(idx))) {
        // Holds the cell through the call, as the delegate may reload the table or take the cell
        // out of it.
        const RefPtr<TableViewCell> keep(cell);
        delegate_->tableCellTouched(this, cell);
    }
}

void TableView::onTouchCancelled(Touch* touch)
{
    if (touch != tracked_) {
        return;
    }
    tracked_ = nullptr;
    if (dragging_) {
        dragging_ = false;
        lastDeltaY_ = 0;
        startGlide(); // no speed: straight into the bounce when beyond an end
    }
}

void TableView::onExit()
{
    // A finger still tracked here would make onTouchBegan() refuse every touch once the table is
    // back on screen.
    tracked_ = nullptr;
    dragging_ = false;
    Layer::onExit();
}

} // namespace engine
