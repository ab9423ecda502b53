#include "devtools/menu/DevMenu.h"

#include <cctype>

#include "core/Constant.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"

REGISTER_COMPONENT(DevMenu, FIELDS(list, entryTemplate, wayBackTemplate));

namespace {

// "Dev/ParticleGuns" is "Particle Guns".
std::string Caption(std::string_view scene) {
    std::string caption;
    for (const unsigned char letter : scene.substr(scene.rfind('/') + 1)) {
        if (!caption.empty() && !std::islower(letter)) caption += ' ';
        caption += static_cast<char>(letter);
    }
    return caption;
}

}  // namespace

std::vector<std::string> DevMenu::SceneNames() {
    std::vector<std::string> names = Resources::List("Scenes");
    for (const char* other :
         {kScene, Constant::kSceneLogin, Constant::kSceneHome, Constant::kSceneGamePlay, Constant::kSceneLoading})
        std::erase(names, other);
    std::ranges::sort(names, {}, Caption);
    return names;
}

void DevMenu::OnWake() {
    if (wayBack) wayBack->DestroyNow();
    Time::SetScale(1);  // The last scene may have been left paused.
    for (const std::string& scene : SceneNames()) {
        SceneObject& entry = entryTemplate.Make(list);
        entry.FindChild("Label")->Require<Text>().text = Caption(scene);
        entry.Require<Button>().clicked.Add({this, [this, scene] { Open(scene); }});
    }
}

void DevMenu::Open(const std::string& scene) {
    wayBack = &wayBackTemplate.Make();
    wayBack->KeepAcrossScenes();
    Scenes::Load(scene);
}
