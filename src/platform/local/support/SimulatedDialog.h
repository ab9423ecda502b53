// The sheet that stands for an outside service's own screen, over everything of the game's. It says that it is
// simulated, offers some choices, and is cancelled by its Cancel button or the back key.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "platform/local/support/SimulatedScreen.h"

class Text;

class SimulatedDialog : public SimulatedScreen {
    COMPONENT(SimulatedDialog, SimulatedScreen)

public:
    static constexpr int kCancelled = -1;

    struct Choice {
        std::string label;
        std::string picture{};  // A sprite's name; optional.
    };

    // `onChosen` gets the index of the choice, or kCancelled, once the sheet has gone.
    static void Ask(const std::string& title, const std::string& message, const std::vector<Choice>& choices,
                    Callback<int> onChosen);
    // A sheet that is only to be read.
    static void Tell(const std::string& title, const std::string& message);

    void Cancel() { Choose(kCancelled); }

private:
    static SimulatedDialog& Open(const std::string& title, const std::string& message);

    void OnBackKey() override { Cancel(); }
    void AddChoice(const Choice& choice, int index);
    void Choose(int index);

    Handle<Text> txtTitle, txtMessage, txtCancel;
    Handle<SceneObject> choiceList;
    Template choiceTemplate;  // A button with the children Label and Picture.

    Callback<int> answer;
};
