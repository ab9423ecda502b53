/*
 * Checks popups, the toast, badges, the reward cell and the catalogues in a small scene. The
 * fixture sets up a canvas with two cards and the toast; tests reach the cards by name through
 * Panel and use Play to run the frames in which things move or fade. Several tests destroy the
 * panel or scene a widget was shown on, to see what outlives it.
 */
#include "core/catalogues/DataAudioList.h"
#include "core/catalogues/DataReminder.h"
#include "core/catalogues/DataTipList.h"
#include "core/popups/AnimatedPopup.h"
#include "core/popups/BaseManager.h"
#include "core/widgets/NoticeBadgeController.h"
#include "core/widgets/NoticeController.h"
#include "core/widgets/RewardCellController.h"
#include "data/config/Zorv_RewardDetail.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

// BaseManager takes the derived class as a parameter, so this type gets an instantiation of its
// own, apart from the other managers.
class TestPopupManager : public BaseManager<TestPopupManager, AnimatedPopup> {};

class WidgetsTest : public GameTest {
protected:
    WidgetsTest() {
        StartIn(R"(
children:
  Canvas:
    extends: Kit/Canvas
    children:
      Left: {extends: Kit/Card}
      Right: {extends: Kit/Card}
      Notice: {extends: Core/Notice})");
    }

    static SceneObject& Panel(const std::string& name) { return *SceneObject::FindInScene(name); }
};

}  // namespace

TEST_F(WidgetsTest, APopupIgnoresCloseRequestsWhileItMovesAndGoesWithItsScene) {
    auto panels = std::make_shared<DataPanelList>();
    // The first panel has no AnimatedPopup, so the manager has to pick the second by its component
    // and not by its place. The list is set before Controller is asked for, as that is where the
    // popup comes from.
    panels->listPanels = {Define("{}"), Define("{extends: Kit/Popup, AnimatedPopup: {}}")};
    DataPanelList::SetInstance(panels);

    // A handle and not a reference, because the test later checks that it has become empty along
    // with the scene.
    const Handle<AnimatedPopup> popup = &TestPopupManager::Controller();
    EXPECT_FALSE(TestPopupManager::isShowing());
    int closings = 0;
    popup->onClosed.Add({popup, [&] { ++closings; }});
    // Two rounds show that a closed popup can be opened again and that onClosed fires once per
    // showing. The first "back" comes while the popup is still opening and is ignored; the later
    // one starts the fade, during which Close returns false.
    for (int showing = 1; showing <= 2; ++showing) {
        const RoutineHandle open = popup->Open();
        Play("back\nwait 1");
        EXPECT_TRUE(open.IsRunning() && TestPopupManager::isShowing());
        Play("back");
        EXPECT_FALSE(popup->Close());
        EXPECT_TRUE(popup->IsActive()) << "it is still fading";
        Play("wait 1");
        EXPECT_FALSE(open.IsRunning() || TestPopupManager::isShowing());
        EXPECT_EQ(closings, showing);
    }

    Scenes::LoadNow("Test");
    EXPECT_FALSE(popup);
    // The manager must not hold on to the destroyed popup: asked again, it makes one under the
    // Canvas of the present scene.
    EXPECT_EQ(TestPopupManager::Controller().Object().Parent(), &Panel("Canvas"));
}

TEST_F(WidgetsTest, TheToastOutlivesItsPanelAndHidesItself) {
    NoticeController& toast = *NoticeController::Instance();
    toast.ShowNotice("Upgraded", Panel("Left"), toast.defaultPosition, true);
    // The panel goes while the toast is showing, so the toast must not be destroyed as its child.
    Panel("Left").DestroyNow();
    Play("wait 1\nexpect \"Upgraded\"");
    toast.ShowNotice("Too dear", Panel("Right"), toast.defaultPosition, false);
    Play("wait 1\nexpect \"Too dear\"\nwait 1");
    EXPECT_FALSE(toast.IsActive());
    EXPECT_EQ(Audio::PlayCount("ui_toast_success"), 1);
    EXPECT_EQ(Audio::PlayCount("ui_toast_fail"), 1);
}

TEST_F(WidgetsTest, BadgesAreKeptForEachPanel) {
    using Badges = NoticeBadgeController;
    EXPECT_TRUE(Badges::ShowBadgeOnPanel(Panel("Left")));
    EXPECT_FALSE(Badges::ShowBadgeOnPanel(Panel("Left")));
    EXPECT_TRUE(Badges::ShowBadgeOnPanel(Panel("Left"), true));
    Badges::ShowBadgeOnPanel(Panel("Right"));
    // The first call adds a badge, the plain repeat is refused, and the call with true adds a
    // second one. The cards start without children, so the count is that of the badges.
    EXPECT_EQ(Panel("Left").ChildCount(), 2);

    Badges::HideAllBadgeOnPanel(Panel("Left"));
    EXPECT_EQ(Panel("Left").ChildCount(), 0);
    EXPECT_TRUE(Badges::IsShowingBadgeForPanel(Panel("Right")));

    // Right goes while its badge is still up, so HideAllBadges has to cope with a panel that no
    // longer exists, and new badges must still appear afterwards.
    Panel("Right").DestroyNow();
    Badges::HideAllBadges();
    for (int i = 0; i < 4; ++i) Badges::ShowBadgeOnPanel(Panel("Left"), true);
    EXPECT_EQ(Panel("Left").ChildCount(), 4);
}

TEST_F(WidgetsTest, ARewardCellShowsTheItemAndThePlainNumber) {
    auto& cell = Template("Core/RewardCell").Make<RewardCellController>(&Panel("Left"));
    cell.SetData({Zorv_IItemInfo::NameOfItem::Diamond, 1500});
    // The amount is written out in full, without a separator or a short form such as 1.5K.
    EXPECT_EQ(Play("texts"), "1500\n");
    EXPECT_EQ(cell.imgReward->sprite.Name(), "Icons/Diamond");
}

TEST_F(WidgetsTest, TheCataloguesLoad) {
    const auto loadAll = [] {
        DataPanelList::Instance();
        DataAudioList::Instance();
        DataTipList::Instance();
        DataReminder::Instance();
    };
    EXPECT_EQ(DataErrorOf(loadAll), "");
}
