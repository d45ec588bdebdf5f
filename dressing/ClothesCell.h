#pragma once
// ClothesCell: one row of the clothes picker's item list: the item's icon and, over it, the
// mark of the item the girl wears. When the player taps the row, the list hands the cell the
// item's catalogue entry, its id and its category tag before passing the cell to the main
// screen, which reads whether the item is now to be worn from isSelected(). Main thread only.
#include "dressing/PickerLayout.h"

#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TableViewCell.h"

#include <string>

class ClothesCell : public engine::TableViewCell {
public:
    static constexpr const char* kWornMark = PickerLayout::kWornMark;

    static ClothesCell* create();
    bool init() override;
    std::string typeName() const override { return "ClothesCell"; }

    // The selected flag: the player wears this row's item. The worn mark shows exactly then.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Shows the named frame of the sprite-frame cache as the icon; a missing frame (logged by
    // the cache) leaves the icon empty rather than showing the previous item's.
    void setImage(const std::string& frameName);

    void setClothesDic(engine::ValueDict* entry) { entry_ = entry; }
    engine::ValueDict* getClothesDic() const { return entry_.get(); }
    void setFileName(engine::ValueString* id) { id_ = id; }
    engine::ValueString* getFileName() const { return id_.get(); }

    engine::Sprite* getIcon() const { return icon_; }
    engine::Sprite* getWornMark() const { return mark_; }

private:
    engine::Sprite* icon_ = nullptr; // children: the cell holds them
    engine::Sprite* mark_ = nullptr;
    bool selected_ = false;
    engine::RefPtr<engine::ValueDict> entry_; // filled in when the row is tapped
    engine::RefPtr<engine::ValueString> id_;
};
