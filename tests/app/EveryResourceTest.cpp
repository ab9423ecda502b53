// Loads every scene, template and piece of art, so that a mistake in data fails here and not in front of a player.
#include <regex>
#include <set>

#include "core/popups/AnimatedPopup.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Files.h"
#include "engine/data/Resources.h"
#include "engine/render/art/SpriteSource.h"
#include "engine/scene/ObjectBuilder.h"
#include "support/WorldTest.h"
#include "ui/navigation/ClosablePanel.h"

namespace {

using EveryResourceTest = WorldTest;

// An empty error means that the file loaded. A failure is reported with its name and the loop goes
// on, so one run lists all the broken files. A folder without files passes, which is why
// ScenesLoad first asserts that there are some.
template <class Load>
void ExpectAllLoad(const char* folder, const char* extension, Load load) {
    for (const std::string& name : Resources::List(folder, extension))
        EXPECT_EQ(DataErrorOf([&] { load(name); }), "") << folder << "/" << name;
}

// Collects the names that scenes and templates extend, from their raw text and not from parsed
// data. From "extends: Monsters/Mini0" it takes "Monsters/Mini0"; the name ends at the first
// character that is not a word character, a slash or a hyphen.
std::set<std::string> ExtendedTemplates() {
    const std::regex link(R"(extends: *([\w/-]+))");
    std::set<std::string> names;
    for (const char* folder : {"Scenes", "Templates"}) {
        for (const std::string& name : Resources::List(folder)) {
            const std::string text = Files::Read(Resources::Root() / folder / (name + ".yaml")).value();
            // The iterator points into both the text and the pattern, so each is a named local
            // that outlives the loop.
            for (std::sregex_iterator match(text.begin(), text.end(), link), end; match != end; ++match)
                names.insert((*match)[1]);
        }
    }
    return names;
}

// Anchors at the parent's corners with no extra size and no shift give the parent's own rectangle,
// whatever size the parent has.
bool Fills(const SceneObject& object) {
    const UiRect* rect = UiRect::Find(object);
    return rect && rect->anchorMin == Vec2{0} && rect->anchorMax == Vec2{1} && rect->sizeDelta == Vec2{0} &&
           rect->AnchoredPosition() == Vec2{0};
}

// At least as large as its parent. A modal's blocker may reach beyond it, over the wallet's header.
bool Covers(const SceneObject& object) {
    // With these anchors the offsets are measured from the parent's corners. A minimum of -20 and
    // a maximum of 20 reach 20 beyond it on every side, 0 is flush, and a minimum of 5 leaves a
    // gap and fails.
    const UiRect* rect = UiRect::Find(object);
    return rect && rect->anchorMin == Vec2{0} && rect->anchorMax == Vec2{1} && rect->OffsetMin().x <= 0 &&
           rect->OffsetMin().y <= 0 && rect->OffsetMax().x >= 0 && rect->OffsetMax().y >= 0;
}

// Something over the whole modal that takes the touches meant for the screen behind it.
bool HasTouchBlocker(const SceneObject& modal) {
    // Looks at direct children only. A blocker deeper down, or one that is switched off, does not
    // count.
    for (const Handle<SceneObject>& child : modal.Children()) {
        const Image* image = child->Get<Image>();
        if (child->IsActiveSelf() && Covers(*child) && image && image->takesTouches) return true;
    }
    return false;
}

TEST_F(EveryResourceTest, ScenesLoad) {
    ASSERT_FALSE(Resources::List("Scenes").empty());
    ExpectAllLoad("Scenes", ".yaml",
                  [](const std::string& name) { ObjectBuilder::Build(Resources::Document("Scenes", name), name); });
}

TEST_F(EveryResourceTest, TemplatesLoad) {
    // A piece of something larger may refer to objects around it, so it is loaded as a part of what extends it.
    const std::set<std::string> pieces = ExtendedTemplates();
    ExpectAllLoad("Templates", ".yaml", [&](const std::string& name) {
        if (!pieces.contains(name)) Template(name).Prototype();
    });
}

TEST_F(EveryResourceTest, ArtLoadsAndIsNotBlank) {
    ExpectAllLoad("Art", ".svg", [](const std::string& name) {
        // A picture can load and still show nothing. Painted at 64 by 64, such a one has ink
        // bounds of width 0.
        EXPECT_GT(Sprite::Load(name).Source()->paint(64, 64).InkBounds().width, 0) << name;
    });
}

TEST_F(EveryResourceTest, EveryModalCoversTheScreenAndTakesItsTouches) {
    const std::set<std::string> pieces = ExtendedTemplates();
    for (const std::string& name : Resources::List("Templates")) {
        if (pieces.contains(name)) continue;
        const SceneObject& root = Template(name).Prototype();
        std::vector<Handle<SceneObject>> modals;
        // Popups and closable panels are both modals. An object that has both components is merely
        // checked twice.
        for (const auto& popup : root.GetAllInChildren<AnimatedPopup>()) modals.push_back(&popup->Object());
        for (const auto& panel : root.GetAllInChildren<ClosablePanel>()) modals.push_back(&panel->Object());
        for (const Handle<SceneObject>& modal : modals) {
            // The modal has to match its parent exactly, while its blocker may be larger.
            EXPECT_TRUE(Fills(*modal) && HasTouchBlocker(*modal)) << name << ": " << modal->Path();
        }
    }
}

TEST_F(EveryResourceTest, TheAchievementScreensNameTheirStates) {
    const std::pair<const char*, const char*> states[] = {{"Achievements/Details", "Details Hide"},
                                                          {"Achievements/Toast", "Achievement Show"},
                                                          {"Achievements/UpgradeToast", "Notification Upgrade Show"}};
    for (const auto& [name, state] : states) {
        // A state is looked up by its name, so renaming it in the data alone fails here. A missing
        // Animator fails the check too, without being dereferenced.
        const Animator* animator = Template(name).Prototype().Get<Animator>();
        EXPECT_TRUE(animator && animator->HasState(state)) << name << " " << state;
    }
}

}  // namespace
