// The boost screen: a row for each of the profile's boosts, whose levels are bought with gold.
#pragma once

#include <vector>

#include "ui/navigation/PanelController.h"

class Image;
class Text;
class UpgradeTrackView;
struct BoostItemData;
// A scoped enum declared this way has a known size, so the row can store one by value without the
// record's header.
enum class BoostType;

class UpgradeBoostRowController : public Component {
    COMPONENT(UpgradeBoostRowController, Component)
public:
    void SetData(const BoostItemData& boost, Callback<UpgradeBoostRowController&> onUpgradeClicked);
    // The callback is set by SetData, which must have run before a click arrives.
    void OnBtnUpgradeClick() { OnUpgradeClicked(*this); }
    BoostItemData& data() const;

    Handle<UpgradeTrackView> track;

private:
    Handle<Image> imgIcon;
    Handle<Text> txtName, txtDescription;

    // The row keeps this key rather than a pointer to the boost; data() looks the record up in the
    // profile on each call.
    BoostType type{};
    Callback<UpgradeBoostRowController&> OnUpgradeClicked;
};

class UpgradeBoostController : public PanelController {
    COMPONENT(UpgradeBoostController, PanelController)
public:
    void PanelWillAppear() override;
    void OnButtonCloseClicked() { GoBack(); }

private:
    void UpdateUI();
    void OnUpgradeClicked(UpgradeBoostRowController& row);

    Handle<SceneObject> rowContainer;
    Template rowTemplate;
    Vec3 noticePosition{0, 400, 0};

    std::vector<Handle<UpgradeBoostRowController>> rowControllers;
};
