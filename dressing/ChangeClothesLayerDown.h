#pragma once
// ChangeClothesLayerDown: the second panel of the clothes picker, the scrolling list of the
// items of one category that the player owns, with the worn one marked. It is the data source
// and delegate of its table view; a tap on a row flips the row's mark and hands the row to the
// main screen (its delegate), which puts the item on or takes it off. A touch that begins
// outside the list goes back (to the category menu, or closes the picker). The main screen
// owns the panel, makes a new one each time the picker opens and drops it once it has slid
// out after closing. Main thread only.
#include "dressing/ChangeClothesDelegate.h"
#include "dressing/ClothesCell.h"

#include "app/Layout.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/scene/Layer.h"
#include "platform/scene/TableView.h"

#include <string>

class ChangeClothesLayerDown : public engine::Layer,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    static constexpr unsigned kNoSelection = 999999;

    static ChangeClothesLayerDown* create();
    bool init() override;
    std::string typeName() const override { return "ChangeClothesLayerDown"; }

    // The delegate is not owned: it is the screen that owns this panel.
    void setDelegate(ChangeClothesDelegate* delegate) { delegate_ = delegate; }
    ChangeClothesDelegate* getDelegate() const { return delegate_; }

    void initDictionary(); // the eight category ids, in tag order
    // Lists the owned items of category `tag`, marking the one `outfit` holds for it (the
    // outfit may be none), and shows the first row at the top.
    void refreshWithTag(int tag, engine::ValueDict* outfit);
    // The panel has slid out: it asks its delegate to drop it when it is to be removed.
    void clearSpriteFrame();

    void setListActive(bool active) { listActive_ = active; }
    bool isListActive() const { return listActive_; }
    void setRemoveWhenHidden(bool remove) { removeWhenHidden_ = remove; }
    bool isRemoveWhenHidden() const { return removeWhenHidden_; }

    engine::TableView* getTableView() const { return table_; }
    engine::ValueArray* getItems() const { return items_.get(); }
    unsigned getSelectedIndex() const { return selectedIndex_; }
    engine::ValueString* getWornId() const { return wornId_.get(); }
    int getCurrentTag() const { return currentTag_; }
    // Where the table lies in the window while the panel is shown, in window points (y up).
    engine::Rect tableRectOnScreen() const;

    // Touch: targeted at the list's priority, not swallowing, so the table still sees its own.
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onExit() override;

    // Table data source
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

    // Table delegate
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    Layout layout_;
    float tabletShiftX_ = 0;             // the table sits further left on tablets
    engine::Vec2 screenOffset_;          // where the scene builder put the screen
    engine::TableView* table_ = nullptr; // a child: the layer holds it
    engine::RefPtr<engine::ValueArray> categoryIds_;
    engine::RefPtr<engine::ValueArray> items_;
    engine::RefPtr<engine::ValueString> wornId_;
    unsigned selectedIndex_ = kNoSelection;
    int currentTag_ = 0;
    bool listActive_ = false;
    bool removeWhenHidden_ = false;
    ChangeClothesDelegate* delegate_ = nullptr; // not owned
};
