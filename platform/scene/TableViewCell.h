#pragma once
// TableViewCell: one row of a TableView, made (or reused) by the table's data source. The table
// sets its index and places it; the data source fills it. Main thread only.
#include "platform/scene/Node.h"

#include <limits>

namespace engine {

constexpr unsigned kTableCellInvalidIndex = std::numeric_limits<unsigned>::max();

class TableViewCell : public Node {
public:
    static TableViewCell* create();
    std::string typeName() const override { return "TableViewCell"; }

    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    void reset() { idx_ = kTableCellInvalidIndex; } // back in the table's queue

    TableViewCell();

private:
    unsigned idx_ = kTableCellInvalidIndex;
};

} // namespace engine
