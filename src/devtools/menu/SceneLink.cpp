#include "devtools/menu/SceneLink.h"

#include "engine/data/Resources.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"

REGISTER_COMPONENT(SceneLink, FIELDS(scene), ACTIONS(Follow, Back));

void SceneLink::Follow() { Scenes::Load(scene); }

void SceneLink::Validate() const {
    if (!Resources::HasDocument("Scenes", scene))
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"", scene));
}
