/*
 * Makes cells that hold the invalid index until one is set.
 */
#include "platform/scene/TableViewCell.h"

namespace engine {

TableViewCell::TableViewCell() = default;

TableViewCell* TableViewCell::create()
{
    return createWithInit<TableViewCell>();
}

} // namespace engine
