/*
 * Checks that scene changes run one after another behind a loading screen, and that sound and
 * music follow both the changes and the player's settings. LoadLevel requests a change, and the
 * frames run by Play carry it through the Loading scene to its target while the screen and the
 * sound fade.
 */
#include "core/scenes/SceneLoader.h"

#include "core/audio/AudioManager.h"
#include "core/scenes/SceneLoaderController.h"
#include "core/widgets/LoadingCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "support/Probe.h"

using SceneLoaderTest = GameTest;

TEST_F(SceneLoaderTest, AChangeCoversTheScreenFadesTheSoundAndWaitsItsTurn) {
    Resources::Define("Scenes", "First", "children: {}");
    Resources::Define("Scenes", "Second", "children: {}");
    StartIn(
        "children: {Canvas: {extends: Kit/Canvas, Probe: {}, children: {Go: {extends: Kit/Button, Button: "
        "{onClick: Add(1)}}}}}");
    std::vector<std::string> loaded;
    Scenes::Loaded().Add({&SceneLoader::Instance(), [&] { loaded.push_back(Scenes::ActiveName()); }});
    LoadingCanvas::Instance()->Show();
    Play("wait 0.1");

    SceneLoader::LoadLevel("First");
    SceneLoader::LoadLevel("Second");
    EXPECT_FALSE(LoadingCanvas::IsAnyShowing());
    // The cover is already up in the frame of the request, so the tap does not reach the button
    // and its counter stays at 0.
    Play("tap /Canvas/Go");
    EXPECT_EQ(World::Find<Probe>()->number, 0);

    Play("wait 0.6\nexpect \"- TIPS -\"");
    AudioManager::PlayGetGoldSound();
    EXPECT_EQ(Audio::PlayCount(AudioManager::GetGoldSound), 0);
    EXPECT_EQ(Audio::Music().Volume(), 0);

    Play("wait-scene Second\nexpect-no \"- TIPS -\"");
    // Each change passes through Loading. The second request came while the first was under way
    // and was kept until that one had finished.
    EXPECT_THAT(loaded, testing::ElementsAre("Loading", "First", "Loading", "Second"));
    EXPECT_EQ(Audio::Music().Volume(), 1);
    EXPECT_EQ(Audio::CategoryVolume("SFX"), AudioManager::VolumeSound());
    EXPECT_FALSE(AudioManager::IsMuteSound());

    // The change has to finish at a time scale of 0 as well, so that leaving a paused level does
    // not hang.
    Time::SetScale(0);
    SceneLoader::LoadLevel("First");
    Play("wait-scene First");

    // The sound fades out and back in over one length, which is the screen's only while both states are as long.
    Animator& screen = *SceneLoader::Controller().Anim;
    screen.Play("FadeIn");
    const float fadeIn = screen.StateLength();
    screen.Play("FadeOut");
    EXPECT_EQ(screen.StateLength(), fadeIn);
}

TEST_F(SceneLoaderTest, TheSoundSwitchesLastAndMusicWaitsForItsOwn) {
    Start();
    Play("wait-scene Login");
    EXPECT_TRUE(Audio::Music().IsPlaying());
    AudioManager::SetEnableMusic(false);
    AudioManager::SetEnableSound(false);

    Start();
    Play("wait-scene Login");
    AudioManager::PlayGetGoldSound();
    EXPECT_EQ(Audio::PlayCount(AudioManager::GetGoldSound), 0);
    EXPECT_FALSE(Audio::Music().IsPlaying());
    // The restart began with music switched off, yet its track was remembered: switching it on
    // plays "Title" without another scene change.
    AudioManager::SetEnableMusic(true);
    EXPECT_TRUE(Audio::Music().IsPlaying());
    EXPECT_EQ(Audio::Music().Clip().Name(), "Title");
}
