// The rows of the current missions inside the missions panel. It carries out the claim of a single one.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

class MissionListItemController;
struct Zorv_MissionDetail;

class MissionListController : public Component {
    COMPONENT(MissionListController, Component)

public:
    void Refresh();

    Callback<> onClaimedReward;

private:
    void Claim(std::shared_ptr<Zorv_MissionDetail> mission);

    Handle<SceneObject> itemContainer;
    Template itemPrefab;

    std::vector<Handle<MissionListItemController>> items;
};
