/*
 * Tests how YAML templates become objects: references between objects, event actions, extension of
 * one template by another, and messages for mistakes. Define and Make take the text directly,
 * while templates that others extend are first put into Resources by name.
 */
#include "engine/scene/Registration.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

// A component derived from Probe, so that an extension can put it in the place of the base's
// Probe. Its registration lets YAML name it and set its tint.
class SpecialProbe : public Probe {
    COMPONENT(SpecialProbe, Probe)

public:
    Color tint;
};
REGISTER_COMPONENT(SpecialProbe, FIELDS(tint));

using TemplateTest = WorldTest;

TEST_F(TemplateTest, ReferencesAndActionsLeadToEachInstancesOwnObjects) {
    // The same name leads to different objects: Leaf is looked up from the object that holds the
    // reference, so the root finds the one under Left and Right finds its own.
    const Template source = Define(R"(
Probe: {target: Leaf, links: [{to: Right/Leaf}]}
children:
  Left:
    children: {Leaf: {Probe: {onPoke: [Add(2), Right/Leaf.Add]}}}
  Right:
    Probe: {target: Leaf}
    children: {Leaf: {Probe: {}}}
)");
    SceneObject& first = source.Make();
    SceneObject& second = source.Make();

    EXPECT_EQ(second.Get<Probe>()->target, second.FindChild("Left/Leaf"));
    EXPECT_EQ(second.FindChild("Right")->Get<Probe>()->target, second.FindChild("Right/Leaf"));
    EXPECT_EQ(second.Get<Probe>()->links[0].to, second.FindChild("Right/Leaf")->Get<Probe>());

    // Add(2) has a fixed argument and ignores the 7, while Right/Leaf.Add has none and receives it
    // as a whole number. The first instance must stay at 0.
    second.FindChild("Left/Leaf")->Get<Probe>()->onPoke(7.0f);
    EXPECT_EQ(second.FindChild("Left/Leaf")->Get<Probe>()->number, 2);
    EXPECT_EQ(second.FindChild("Right/Leaf")->Get<Probe>()->number, 7);
    EXPECT_EQ(first.FindChild("Right/Leaf")->Get<Probe>()->number, 0);
}

TEST_F(TemplateTest, AnExtensionOverridesDropsAndTakesOverAComponent) {
    Resources::Define("Templates", "Plain", R"(
tag: Enemy
Probe: {number: 3, target: Kept}
children: {Kept: {position: [1, 2, 3], Probe: {number: 1}}, Dropped: {}}
)");
    SceneObject& object = Make(R"(
extends: Plain
SpecialProbe: {tint: "#FF000080"}
children: {Kept: {Probe: {number: 9}}, Dropped: ~, Added: {extends: Plain}}
)");
    // SpecialProbe replaces the Probe it derives from instead of joining it, and keeps the number
    // 3 that the plain template gave.
    ASSERT_EQ(object.ComponentCount(), 1);
    EXPECT_EQ(object.Require<SpecialProbe>().number, 3);
    EXPECT_EQ(object.Require<SpecialProbe>().tint.g, 0);
    EXPECT_EQ(object.tag, "Enemy");
    // Kept and Added remain, since a child given as ~ is dropped. Kept changes only its number and
    // holds on to its position.
    ASSERT_EQ(object.ChildCount(), 2);
    EXPECT_EQ(object.Child(0).LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(object.Child(0).Require<Probe>().number, 9);
    // Added extends the same template, so its target is the Kept beneath itself and not the one
    // beside it.
    EXPECT_EQ(object.Child(1).Require<Probe>().target, object.FindChild("Added/Kept"));
}

TEST_F(TemplateTest, MistakesNameFileLineAndField) {
    // Must be defined before the cases run, as the last one extends it. That mistake is reported
    // in Circle.yaml, not in the text that refers to it.
    Resources::Define("Templates", "Circle", "extends: Circle");
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\npositon: [0, 0, 0]", ".yaml:2: positon: unknown field"},
        {"Prob: {}", ".yaml:1: Prob: unknown component"},
        {"Probe:\n  numbr: 1", ".yaml:2: numbr: Probe has no such field"},
        {"Probe:\n  number: 1.5", ".yaml:2: number: '1.5' is not a whole number"},
        {"Probe:\n  target: Nobody", ".yaml:2: target: there is no object 'Nobody'"},
        {"Probe: {links: [{to: A}]}\nchildren: {A: {}}", ".yaml:1: to: 'A' has no Probe"},
        {"Probe:\n  source: No/Such", ".yaml:2: source: there is no Templates/No/Such.yaml"},
        {"Probe:\n  onPoke: Explode", ".yaml:2: onPoke: no component offers 'Explode'"},
        {"Probe:\n  onPoke: Add(two)", ".yaml:2: onPoke: 'two' is not a whole number"},
        {"position: [1, 2]", ".yaml:1: position: expected 3 entries"},
        {"name: a\nname: b", ".yaml:2: name: is given twice"},
        {"name: a\n\nchildren: {A: ]", ".yaml:3: "},
        {"children:\n  Body: {tag: Enemey}", ".yaml:2: tag: 'Enemey' is not a role that the game knows: "},
        {"SphereShape: {hears: [Player,\n  Playr]}", ".yaml:2: hears: 'Playr' is not a role"},
        {"extends: Circle", "Circle.yaml:1: extends: Templates/Circle.yaml extends itself"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT(DataErrorOf([&] { Make(entry.first); }), testing::HasSubstr(entry.second));
    }
}
