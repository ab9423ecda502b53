#include "core/scenes/SceneLoader.h"

#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataPanelList.h"
#include "core/helpers/Animator_Extension.h"
#include "core/scenes/SceneLoaderController.h"
#include "core/widgets/LoadingCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"

REGISTER_COMPONENT(SceneLoader);

namespace {

// The new scene settles behind the screen, and the player has time for the tip.
constexpr float kSettleSeconds = 1;
constexpr float kLingerSeconds = 0.1f;

Routine PlayToEnd(Handle<Animator> animator, std::string state) {
    animator->SetTrigger(state);
    co_await Animator_Extension::WaitForFinish(animator, state);
}

Routine LoadScene(std::string name) {
    Scenes::Load(std::move(name));
    co_await Until([] { return !Scenes::IsLoading(); });
}

void FadeAudio(float seconds, float musicVolume, bool withEffects) {
    AudioManager::FadeMusic(seconds, musicVolume);
    AudioManager::FadeSound(seconds, withEffects ? 1 : 0);
    AudioManager::SetMuteSound(!withEffects);
}

}  // namespace

RoutineHandle SceneLoader::LoadLevel(std::string name, bool) {
    SceneLoader& loader = Instance();
    return loader.StartRoutine(loader.RoutineLoadNormal(std::move(name)));
}

SceneLoader& SceneLoader::Instance() { return InstanceOnDemand("SceneLoader"); }

SceneLoaderController& SceneLoader::Controller() {
    Handle<SceneLoaderController>& screen = Instance().controller;
    if (!screen) {
        screen = &DataPanelList::MakeHidden<SceneLoaderController>();
        screen->Object().KeepAcrossScenes();
    }
    return *screen;
}

bool SceneLoader::IsCreated() { return Singleton::Instance() != nullptr; }

void SceneLoader::OnDestroy() { isLoading = false; }

Routine SceneLoader::RoutineLoadNormal(std::string name) {
    while (isLoading) co_await NextFrame();

    LoadingCanvas::Instance()->Hide();
    const Handle<SceneLoaderController> screen = &Controller();
    screen->SetActive(true);
    isLoading = true;
    screen->DoGenerateTip();

    const float lastVolume = AudioManager::VolumeMusic();
    const float time = screen->Anim->StateLength();
    FadeAudio(time, 0, false);
    co_await PlayToEnd(screen->Anim, "FadeIn");

    // By way of a small scene, so that the old one is gone before the new one is built.
    co_await LoadScene(Constant::kSceneLoading);
    co_await LoadScene(name);
    // In real time, or a scene that was left while paused would keep the screen up for good.
    co_await RealSeconds(kSettleSeconds);

    screen->Object().MakeLastSibling();
    FadeAudio(time, lastVolume, true);
    co_await PlayToEnd(screen->Anim, "FadeOut");
    co_await RealSeconds(kLingerSeconds);

    isLoading = false;
    screen->SetActive(false);
}
