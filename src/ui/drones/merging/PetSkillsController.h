// The list of every drone skill, to look them up before a combination, and its rows.
#pragma once

#include "core/popups/AnimatedPopup.h"
#include "engine/scene/Template.h"

class Image;
class Text;
struct Zorv_IPetAbilityInfo;

class PetSkillsItemController : public Component {
    COMPONENT(PetSkillsItemController, Component)

public:
    void SetValues(const Zorv_IPetAbilityInfo& petAbilityInfo);

private:
    Handle<Image> imageIcon;
    Handle<Text> textName, textDescription;
};

class PetSkillsController : public AnimatedPopup {
    COMPONENT(PetSkillsController, AnimatedPopup)

public:
    // Builds the rows, unless they are there.
    void InitData();
    void DoShow() { Open(); }
    void OnClickButtonBack() { Close(); }

private:
    Template rowPrefab;
    Handle<SceneObject> rowsContainer;
    std::vector<Handle<PetSkillsItemController>> rows;
};
