// The sheet that stands for an outside service's own screen, over everything of the game's. It says that it is
// simulated, offers some choices, and is cancelled by its Cancel button or the back key.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

class Text;

class SimulatedDialog : public Component {
    COMPONENT(SimulatedDialog, Component)

public:
    static constexpr int kCancelled = -1;

    struct Choice {
        std::string label;
        std::string picture{};  // A sprite's name; optional.
    };

    // `onChosen` gets the index of the choice, or kCancelled, once the sheet has gone.
    static void Ask(const std::string& title, const std::string& message, const std::vector<Choice>& choices,
                    Callback<int> onChosen);

    void Cancel() { Choose(kCancelled); }

private:
    void OnUpdate() override;
    void AddChoice(const Choice& choice, int index);
    void Choose(int index);

    Handle<Text> txtTitle, txtMessage;
    Handle<SceneObject> choiceList;
    Template choiceTemplate;  // A button with the children Label and Picture.

    Callback<int> answer;
};
