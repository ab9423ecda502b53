// Loads every scene, template and piece of art, so that a mistake in data fails here and not in front of a player.
#include "engine/data/Resources.h"
#include "engine/render/art/SpriteSource.h"
#include "engine/scene/ObjectBuilder.h"
#include "support/WorldTest.h"

namespace {

using EveryResourceTest = WorldTest;

template <class Load>
void ExpectAllLoad(const char* folder, const char* extension, Load load) {
    for (const std::string& name : Resources::List(folder, extension))
        EXPECT_EQ(DataErrorOf([&] { load(name); }), "") << folder << "/" << name;
}

TEST_F(EveryResourceTest, ScenesLoad) {
    ASSERT_FALSE(Resources::List("Scenes").empty());
    ExpectAllLoad("Scenes", ".yaml",
                  [](const std::string& name) { ObjectBuilder::Build(Resources::Document("Scenes", name), name); });
}

TEST_F(EveryResourceTest, TemplatesLoad) {
    ExpectAllLoad("Templates", ".yaml", [](const std::string& name) { Template(name).Prototype(); });
}

TEST_F(EveryResourceTest, ArtLoadsAndIsNotBlank) {
    ExpectAllLoad("Art", ".svg", [](const std::string& name) {
        EXPECT_GT(Sprite::Load(name).Source()->paint(64, 64).InkBounds().width, 0) << name;
    });
}

}  // namespace
