// The confirmation dialogs' family, through the task dialogue's two: the layout on every window
// size (the drawn buttons are where their hit rectangles are), nothing under an open dialog
// takes a touch while its buttons still work, and each answer arrives after the dialog is gone.
#include "app/ShellFixture.h"

#include "app/Layout.h"
#include "app/SceneFrame.h"
#include "app/TouchPriorities.h"
#include "data/NTask.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "wardrobe/GoAction.h"
#include "wardrobe/TaskAction.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace {

// The opener: answers are recorded with whether the dialog was still a child at that moment.
struct Opener : GoActionDelegate, TaskActionDelegate {
    std::vector<std::string> answers;
    std::function<bool()> dialogStillThere = [] { return false; };
    void record(const char* answer)
    {
        answers.push_back(std::string(answer) + (dialogStillThere() ? " (dialog up)" : ""));
    }
    void goActionYES() override { record("goActionYES"); }
    void goActionNO() override { record("goActionNO"); }
    void taskActionYES() override { record("taskActionYES"); }
    void taskActionNO() override { record("taskActionNO"); }
};

} // namespace

class ConfirmationDialogs : public shelltest::ShellFixture {
protected:
    // A screen in the scene frame of the window, with a button under the whole dialog area and
    // a listener behind everything; the dialog is added over it as its opener does.
    template <class Dialog>
    Dialog* openOverScreen()
    {
        writePicture("under.png", 640, 960, {10, 10, 10, 255});
        // The task dialogue takes all-at-once touches, as the listener does.
        screen = engine::Layer::create();
        listener = engine::createWithInit<shelltest::ListeningLayer>();
        engine::MenuItemImage* button =
            engine::MenuItemImage::create("under.png", "under.png", [this](engine::Ref*) { ++underPresses; });
        button->setAnchorPoint({0, 0});
        screen->addChild(engine::Menu::createWithItems({button}));
        screen->addChild(listener, -1);
        runScene(SceneFrame::createScene(screen, SceneFrame::kFillerUnderScreen));
        Dialog* dialog = Dialog::create();
        EXPECT_TRUE(dialog);
        dialog->setDelegate(&opener);
        screen->addChild(dialog);
        opener.dialogStillThere = [this, dialog] {
            for (const auto& child : screen->getChildren()) {
                if (child.get() == dialog) {
                    return true;
                }
            }
            return false;
        };
        runFrames(1);
        return dialog;
    }

    void tapCentreOf(const engine::Rect& box)
    {
        const engine::Vec2 view = toView({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
        tap(view.x, view.y);
        runFrames(1);
    }

    Opener opener;
    engine::Layer* screen = nullptr;
    shelltest::ListeningLayer* listener = nullptr;
    int underPresses = 0;
};

class ConfirmationDialogSizes : public ConfirmationDialogs,
                                public ::testing::WithParamInterface<shelltest::WindowCase> {
protected:
    ConfirmationDialogSizes() { windowSize = GetParam().size; }
};

TEST_P(ConfirmationDialogSizes, ThePanelAndButtonsSitAtTheirDesignPoints)
{
    const engine::Size window = GetParam().size;
    {
        GoAction* dialog = openOverScreen<GoAction>();
        const Layout layout = Layout::current();
        const engine::Vec2 offset = layout.screenOffset();
        ASSERT_TRUE(dialog->getPanel());
        ASSERT_TRUE(dialog->getMenu());
        EXPECT_EQ(dialog->getPanel()->imageName(), "S_querencomplete-hd.png");
        // The panel first, then the menu with the no button before the yes button.
        EXPECT_EQ(dialog->getChildren().front().get(), dialog->getPanel());
        EXPECT_EQ(dialog->getMenu()->getChildren().front().get(), dialog->getNoItem());

        struct Part {
            engine::Node* node;
            engine::Vec2 design;
            const char* image;
        };
        const Part parts[] = {
            {dialog->getPanel(), ConfirmationDialog::kPanelAt, "S_querencomplete-hd.png"},
            {dialog->getNoItem(), ConfirmationDialog::kNoAt, "no-hd.png"},
            {dialog->getYesItem(), ConfirmationDialog::kYesAt, "yes-hd.png"},
        };
        for (const Part& part : parts) {
            SCOPED_TRACE(part.image);
            // The rectangle of the design: (px - w sx + ox, py - h sy + oy), (w sx, h sy).
            const engine::Size picture = part.node->getContentSize();
            const engine::Vec2 at = layout.design(part.design.x, part.design.y);
            const engine::Rect expected(at.x - picture.width * layout.sx + offset.x,
                                        at.y - picture.height * layout.sy + offset.y, picture.width * layout.sx,
                                        picture.height * layout.sy);
            const engine::Rect drawn = ConfirmationDialog::screenRectOf(part.node);
            EXPECT_NEAR(drawn.origin.x, expected.origin.x, 0.01);
            EXPECT_NEAR(drawn.origin.y, expected.origin.y, 0.01);
            EXPECT_NEAR(drawn.size.width, expected.size.width, 0.01);
            EXPECT_NEAR(drawn.size.height, expected.size.height, 0.01);
            EXPECT_GT(drawn.size.width, 0);
            EXPECT_GE(drawn.minX(), 0);
            EXPECT_LE(drawn.maxX(), window.width);
            EXPECT_GE(drawn.minY(), 0);
            EXPECT_LE(drawn.maxY(), window.height);
        }
        // The buttons lie on the panel's lower part, apart from each other.
        EXPECT_LT(ConfirmationDialog::screenRectOf(dialog->getYesItem()).maxX(),
                  ConfirmationDialog::screenRectOf(dialog->getNoItem()).minX());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConfirmationDialogSizes, ::testing::ValuesIn(shelltest::kWindowCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(ConfirmationDialogs, NothingUnderAnOpenDialogTakesATouchWhileItsButtonsWork)
{
    GoAction* dialog = openOverScreen<GoAction>();
    const engine::Rect panel = ConfirmationDialog::screenRectOf(dialog->getPanel());
    tapCentreOf(panel);
    tapCentreOf({10, 10, 20, 20});
    drag({100, 300}, {400, 300});
    runFrames(1);
    EXPECT_EQ(underPresses, 0);
    EXPECT_THAT(listener->heard, testing::IsEmpty());
    EXPECT_THAT(opener.answers, testing::IsEmpty());

    tapCentreOf(ConfirmationDialog::screenRectOf(dialog->getYesItem()));
    EXPECT_THAT(opener.answers, testing::ElementsAre("goActionYES"));
    tapCentreOf(panel);
    EXPECT_EQ(underPresses, 1) << "with the dialog gone the screen takes touches again";
}

TEST_F(ConfirmationDialogs, EachAnswerArrivesOnceTheDialogHasGone)
{
    struct Row {
        bool task;
        bool yes;
        const char* answer;
    };
    const Row rows[] = {
        {false, true, "goActionYES"},
        {false, false, "goActionNO"},
        {true, true, "taskActionYES"},
        {true, false, "taskActionNO"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        engine::Director::shared().reset();
        opener.answers.clear();
        ConfirmationDialog* dialog = nullptr;
        if (row.task) {
            dialog = openOverScreen<TaskAction>();
        } else {
            GoAction* go = openOverScreen<GoAction>();
            auto task = engine::make<NTask>();
            go->showActionWithTask(task);
            EXPECT_EQ(go->getTask(), task.get());
            dialog = go;
        }
        const engine::Rect button =
            ConfirmationDialog::screenRectOf(row.yes ? dialog->getYesItem() : dialog->getNoItem());
        tapCentreOf(button);
        EXPECT_THAT(opener.answers, testing::ElementsAre(row.answer));
        tapCentreOf(button);
        EXPECT_THAT(opener.answers, testing::ElementsAre(row.answer)) << "answered once";
    }
}
