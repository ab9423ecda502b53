// Loads every scene, template and piece of art, so that a mistake in data fails here and not in front of a player.
#include <regex>
#include <set>

#include "engine/core/Files.h"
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

std::set<std::string> ExtendedTemplates() {
    const std::regex link(R"(extends: *([\w/-]+))");
    std::set<std::string> names;
    for (const char* folder : {"Scenes", "Templates"}) {
        for (const std::string& name : Resources::List(folder)) {
            const std::string text = Files::Read(Resources::Root() / folder / (name + ".yaml")).value();
            for (std::sregex_iterator match(text.begin(), text.end(), link), end; match != end; ++match)
                names.insert((*match)[1]);
        }
    }
    return names;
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
        EXPECT_GT(Sprite::Load(name).Source()->paint(64, 64).InkBounds().width, 0) << name;
    });
}

}  // namespace
