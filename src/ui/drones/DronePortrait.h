// An owned drone in the frame of its rarity, with its level and its kind of attack (Hangar/Drones/Portrait): a slot
// beside the ship, a cell of a list, or one side of a fusion.
#pragma once

#include <boost/describe.hpp>

#include "data/records/Zorv_PetData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// The frames.
struct PanelEquipedPet {
    Sprite panelDefault, panelLegendary, panelRare, panelCommon;

    const Sprite& FrameOf(Zorv_IPetTypeInfo::Type rarity) const;
};
BOOST_DESCRIBE_STRUCT(PanelEquipedPet, (), (panelDefault, panelLegendary, panelRare, panelCommon))

class DronePortrait : public Component {
    COMPONENT(DronePortrait, Component)

public:
    // With none it is an empty frame.
    void Show(Zorv_PetData::Pet drone);

    Zorv_PetData::Pet petDetail;

private:
    Handle<SceneObject> contents;  // All but the frame.
    Handle<SceneObject> body;
    Handle<Text> level;
    Handle<Image> type, bulletShotType;
    PanelEquipedPet panelPet;
};

// A portrait in a list, which can be tapped.
class DronePanelLayoutElementController : public DronePortrait {
    COMPONENT(DronePanelLayoutElementController, DronePortrait)

public:
    void OnClick() { OnThisCellClicked(petDetail); }

    Event<Zorv_PetData::Pet> OnThisCellClicked;
};
