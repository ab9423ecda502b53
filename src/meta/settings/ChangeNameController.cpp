/*
 * Takes a new name, charges for it and updates the home screen. The OK button and the Enter key
 * both end in DoSubmit, which makes all the checks before it changes anything. The price follows
 * from the number of renames stored in the profile.
 */
#include "meta/settings/ChangeNameController.h"

#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/config/PriceInfo.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(ChangeNameController, FIELDS(txtPrice, inputName, buttonOk),
                   ACTIONS(OnValueChange, OnEndEdit, OnClickButtonOk, OnClickButtonCancel));

int ChangeNameController::price() { return GameInfo().GetChangeNamePrice(Profile().userData().changeNameCount); }

RoutineHandle ChangeNameController::DoShow() {
    const RoutineHandle shown = Open();
    inputName->characterLimit = kMaxNameLength;
    inputName->SetText("");
    inputName->Focus();
    // The field starts out empty, so OK stays off until OnValueChange reports some text.
    buttonOk->interactable = false;
    txtPrice->text = std::to_string(price());
    return shown;
}

void ChangeNameController::OnValueChange(const std::string& text) { buttonOk->interactable = !text.empty(); }

void ChangeNameController::OnEndEdit(const std::string& value) {
    // Editing can also end without Enter, and that must not buy a rename.
    const bool endedByEnter = Input::TypedText().find('\n') != std::string::npos;
    if (endedByEnter) DoSubmit(value);
}

void ChangeNameController::OnClickButtonOk() { DoSubmit(inputName->GetText()); }

void ChangeNameController::DoSubmit(const std::string& value) {
    // Drops a submit that comes while the popup is moving, such as a second one during its
    // closing, which would be charged again.
    if (IsTransitioning()) return;
    const PriceInfo cost{PriceInfo::Currency::Diamond, price()};
    if (!cost.IsEnoughCash()) {
        AlertPanel::ShowError("You don't have enough diamond");
        return;
    }
    // Enter can get here with an empty field, past the disabled OK button.
    if (value.empty()) return;

    Zorv_UserData& user = Profile().userData();
    user.myName = value;
    // The price was fixed in `cost` above, so raising the count next affects only the following
    // rename.
    cost.PayCash();
    ++user.changeNameCount;
    if (cost.value > 0) AudioManager::PlayConsumeDiamondSound();
    // Unlike the other steps, this one depends on a home screen being there.
    if (const auto home = HomeScreenController::Instance()) home->UpdatePlayerInfo();
    Close();
}
