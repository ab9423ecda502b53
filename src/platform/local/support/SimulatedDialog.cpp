/*
 * Puts up a sheet with a title, a message and a button for each choice, and hands the caller the
 * index of the one pressed. Ask and Tell both build it through Open, and presses and cancelling
 * both end in Choose.
 */
#include "platform/local/support/SimulatedDialog.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(SimulatedDialog, FIELDS(txtTitle, txtMessage, txtCancel, choiceList, choiceTemplate),
                   ACTIONS(Cancel));

void SimulatedDialog::Ask(const std::string& title, const std::string& message, const std::vector<Choice>& choices,
                          Callback<int> onChosen) {
    SimulatedDialog& dialog = Open(title, message);
    dialog.answer = std::move(onChosen);
    // The index is the position in `choices`, from 0 up, so it cannot be mistaken for kCancelled.
    for (int index = 0; index < std::ssize(choices); ++index) dialog.AddChoice(choices[index], index);
}

void SimulatedDialog::Tell(const std::string& title, const std::string& message) {
    // There are no choices here, so the cancel button is the only one and is relabelled to suit.
    Open(title, message).txtCancel->text = "Done";
}

SimulatedDialog& SimulatedDialog::Open(const std::string& title, const std::string& message) {
    SimulatedDialog& dialog = Template("Platform/SimulatedDialog").Make<SimulatedDialog>();
    // A change of scene must not take the sheet away while its answer is still awaited.
    dialog.Object().KeepAcrossScenes();
    dialog.txtTitle->text = title;
    dialog.txtMessage->text = message;
    return dialog;
}

void SimulatedDialog::AddChoice(const Choice& choice, int index) {
    SceneObject& row = choiceTemplate.Make(choiceList);
    row.FindChild("Label")->Require<Text>().text = choice.label;
    // Without a picture the row keeps whatever the template shows there.
    if (!choice.picture.empty()) row.FindChild("Picture")->Require<Image>().sprite = Sprite::Load(choice.picture);
    row.Require<Button>().clicked.Add({this, [this, index] { Choose(index); }});
}

void SimulatedDialog::Choose(int index) {
    Object().DestroyNow();
    answer(index);
}
