// A scrolling strip of the owned drones that are in neither slot (Hangar/Drones/SpareList). The drone hangar lists them
// all, and fusion and combination those that can be sacrificed.
#pragma once

#include <functional>

#include "data/records/Zorv_PetData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class ScrollView;

class SpareDroneList : public Component {
    COMPONENT(SpareDroneList, Component)

public:
    using Filter = std::function<bool(const Zorv_PetDetail&)>;

    // In the order in which they were acquired.
    void Fill(Callback<Zorv_PetData::Pet> onClick, const Filter& isListed = {});

    Handle<ScrollView> petScrollRect;

private:
    Template sourcePet;
    Handle<SceneObject> petsContainer;
    Handle<SceneObject> whenEmpty;
};
