// What enemies look for when something touches them: a carrier's damage on the root of a shape's parent, at the
// height at which bullets fly.
#include "combat/bullets/BulletInfo.h"
#include "combat/enemies/EnemyCheckCollider.h"
#include "engine/data/Resources.h"
#include "engine/physics/Shape.h"
#include "gameplay/effects/ExplosionControler.h"
#include "support/ProfileTest.h"

namespace {

bool IsWeapon(const Shape& shape) {
    return shape.HasTag("BulletOfPlayer") || shape.HasTag("BulletOfPet") || shape.HasTag("Missile") ||
           shape.HasTag("Explosion");
}

// Those that stand in the field by themselves; what a boss throws is placed by the boss.
bool StandsInTheField(const std::string& path) {
    return (path.starts_with("Monsters/") || path.starts_with("Obstacles/") || path.starts_with("MiniBosses/") ||
            path.starts_with("Bosses/")) &&
           !path.starts_with("Bosses/Thrown/");
}

std::vector<std::string> TemplatesIn(std::initializer_list<std::string_view> folders) {
    std::vector<std::string> paths = Resources::List("Templates");
    std::erase_if(paths, [&](const std::string& path) {
        return path.find("/Base/") != std::string::npos ||
               std::ranges::none_of(folders, [&](std::string_view folder) { return path.starts_with(folder); });
    });
    return paths;
}

}  // namespace

using CarrierDataTest = ProfileTest;

TEST_F(CarrierDataTest, CarriersHoldTheirDamageOnTheRootAndHitShapesMeetTheBulletsHeight) {
    int weapons = 0, bodies = 0;
    for (const std::string& path : TemplatesIn(
             {"Bullets/", "Explosions/", "Monsters/", "Obstacles/", "MiniBosses/", "Bosses/", "Survivors/", "Guns/"})) {
        SCOPED_TRACE(path);
        SceneObject& root = Template(path).Make();
        for (const Shape* shape : root.GetAllInChildren<Shape>()) {
            if (IsWeapon(*shape)) {
                ++weapons;
                EXPECT_EQ(shape->Object().Parent(), &root) << shape->Object().name;
                EXPECT_NE(root.Get<BulletInfo>(), nullptr) << shape->Object().name;
            } else if (shape->Object().Get<EnemyCheckCollider>() && StandsInTheField(path)) {
                ++bodies;
                const Bounds bounds = shape->WorldBounds();
                EXPECT_LE(bounds.min.y, 0.25f) << shape->Object().name;
                EXPECT_GE(bounds.max.y, 2.75f) << shape->Object().name;
            }
        }
        // An explosion of another style would set off another explosion on every enemy it touches.
        if (root.Get<ExplosionControler>() && root.Get<BulletInfo>()) {
            EXPECT_EQ(root.Get<BulletInfo>()->style, BulletInfo::BulletStyle::normal);
        }
        root.DestroyNow();
    }
    EXPECT_GT(weapons, 20);
    EXPECT_GT(bodies, 40);
}
