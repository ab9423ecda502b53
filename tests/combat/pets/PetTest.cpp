// Every drone does in a battle what its card says, and so does every skill.
#include "data/config/Zorv_IParameterInfo.h"
#include "support/TeamTest.h"

namespace {

using Attack = Zorv_IBasicAttackInfo::Type;
using Ability = Zorv_IPetAbilityInfo::Type;

// Pet() and Gun() read the team afresh on each call, so they stay right when a test rebuilds the
// team. They need a pet in slot 0, equipped before the battle begins.
class PetTest : public TeamTest {
protected:
    static PetController& Pet() { return *Team().GetControlerOfPet(0); }
    static IGunController& Gun() { return *Pet().GetControllersOfGun().at(0); }

    // Which of the targets the pet alone hurts. They are placed across from and ahead of it.
    static std::vector<bool> Hurts(std::initializer_list<Vec2> places) {
        std::vector<EnemyControler*> targets;
        // The first coordinate is added to the pet's own x, while the second goes to PlaceTarget
        // unchanged.
        for (const Vec2 place : places) targets.push_back(&PlaceTarget(Pet().Position().x + place.x, place.y));
        RunSeconds(4);
        std::vector<bool> hurt;
        for (EnemyControler* target : targets) {
            hurt.push_back(target->currentHp < kTargetHp);
            // The health is read before the target goes, and clearing the field keeps this target
            // from stopping shots meant for the next call's targets.
            target->DestroyEnemy();
        }
        return hurt;
    }

    // With the ship's guns stopped, a loss of health can be put down to the pet. The wait follows
    // the stop so that shots already in the air have time to pass before a target is placed.
    void BeginWithSilentShip() {
        BeginQuietBattle();
        Ship().guns().StopShot();
        RunSeconds(2);
    }
};

class EachPetTest : public PetTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EachPetTest, DoesWhatItsCardSays) {
    using testing::ElementsAre;
    const auto [number, level] = GetParam();
    // The range starts at 0, so adding 1 gives the pet names 1 to 41.
    Zorv_PetDetail& detail = EquipPet(static_cast<PetName>(number + 1));
    detail.bulletLevel = level;
    const Zorv_IPetInfo& card = *detail.myInfo();
    SCOPED_TRACE(card.myName);
    // A dark ship shows whether a pet's bullets take the ship's element or the one on its own
    // card. The choice has to precede the battle, which builds the team from it.
    ChooseShip(ShipType::Ship00).bulletElement = Zorv_IBulletElementInfo::Type::dark;
    BeginWithSilentShip();

    // A card whose parameters are of another kind gives a null pointer here and skips the weapon
    // checks.
    if (const auto* weapon = dynamic_cast<const Zorv_DefaultParameterInfo*>(card.basicParameterInfo.get())) {
        const bool mimics = card.basicAtkType == Attack::copy || card.basicAtkType == Attack::doubleBullet;
        EXPECT_EQ(Gun().elementOfBullet,
                  mimics ? BulletElement::dark : static_cast<BulletElement>(card.defaultBulletElement));
        EXPECT_EQ(Gun().levelOfBullet, level);
        EXPECT_FLOAT_EQ(Gun().currentDamage(), weapon->GetDamageAtLevel(level));
        EXPECT_THAT(Hurts({{0, 8}}), ElementsAre(true));
    }

    const Zorv_IShipInfo& ship = Ship().info();
    // Gives the least time a learner pet must bring the ship: a base of 10 seconds with a 20
    // percent bonus must last at least 12. Levels count from 1 and the list from 0, hence level -
    // 1. The reference cast throws if a learner's card holds other parameters.
    const auto lasting = [&](float base) {
        const auto& learner = dynamic_cast<const Zorv_PetLearnerParameterInfo&>(*card.basicParameterInfo);
        return testing::Ge(base * (1 + learner.percentPowerUpTimeBonus.at(level - 1) / 100) - 1e-3f);
    };
    switch (card.basicAtkType) {
        case Attack::pursue:
        // A target 7 units to the side is out of the line of a shot that flies straight ahead.
        case Attack::laser: EXPECT_THAT(Hurts({{7, 18}}), ElementsAre(true)); break;
        // The targets stand one behind the other, so the second is hurt when a shot goes on
        // through the first.
        case Attack::penetration: EXPECT_THAT(Hurts({{0, 6}, {0, 11}}), ElementsAre(true, true)); break;
        case Attack::explosion: EXPECT_THAT(Hurts({{0, 6}, {0, 7}}), ElementsAre(true, true)); break;
        case Attack::freeze: EXPECT_EQ(Gun().elementOfBullet, BulletElement::ice); break;
        case Attack::item:
            RunSeconds(12);
            EXPECT_GT(Pools::Get("Items").Size(), 0);
            break;
        case Attack::shield:
            Touch("Enemy");
            EXPECT_FALSE(Ship().IsDead());
            break;
        case Attack::learnerDualGun:
            EXPECT_THAT(Ship().guns().timeUseDualGun(), lasting(ship.basicTimeUseDualGun));
            break;
        case Attack::learnerDoubleScore:
            EXPECT_THAT(Ship().powerUps().timeUseDoubleScore(), lasting(ship.basicTimeUseDoubleScore));
            break;
        case Attack::learnerMagnetic:
            EXPECT_THAT(Ship().powerUps().timeUseMagnet(), lasting(ship.basicTimeUseMagnet));
            break;
        case Attack::learnerHyperDash:
            EXPECT_THAT(Ship().dashes().timeUseHyperDash(), lasting(ship.basicTimeUseHyperDash));
            break;
        default: break;
    }
}

// The upper bound 41 is left out, so pets 0 to 40 at two levels make 82 cases.
INSTANTIATE_TEST_SUITE_P(Roster, EachPetTest, testing::Combine(testing::Range(0, 41), testing::Values(1, 20)));

TEST_F(PetTest, EachSkillChangesItsOwnFigure) {
    const auto shipGun = []() -> GunControler& { return *Ship().guns().currentGun; };
    // Each figure is read without and with the skill at value 5. Percentages of damage are read as
    // a ratio, so 5 gives 0.05, and a yes-or-no figure goes from 0 to 1. The fan of Pc00 adds 0.2
    // to the ship's ratio, while that of Pc01 must leave this ship's damage alone.
    const struct {
        Ability skill;
        std::function<double()> figure;
        double gain;
    } cases[] = {
        {Ability::applyIceElement, [] { return Gun().elementOfBullet == BulletElement::ice; }, 1},
        {Ability::increaseAttack, [] { return Gun().currentDamage() / Gun().damageBasicOfBullet; }, 0.05},
        {Ability::increaseCritical, [] { return Gun().currentCriticalChance(); }, 5},
        {Ability::shieldDestruction, [] { return Gun().currentArmorPierceDamage(); }, 5},
        {Ability::increaseTimeUseMagnet, [] { return Ship().powerUps().timeUseMagnet(); }, 5},
        {Ability::increaseTimeUseDoubleScore, [] { return Ship().powerUps().timeUseDoubleScore(); }, 5},
        {Ability::increaseTimeUseDualShot, [] { return Ship().guns().timeUseDualGun(); }, 5},
        {Ability::increasePercentCriticalToPlayer, [&] { return shipGun().currentCriticalChance(); }, 5},
        {Ability::increasePercentDamageToPlayer,
         [&] { return shipGun().currentDamage() / shipGun().damageBasicOfBullet; }, 0.05},
        {Ability::fanOfPc00, [&] { return shipGun().currentDamage() / shipGun().damageBasicOfBullet; }, 0.2},
        {Ability::fanOfPc01, [&] { return shipGun().currentDamage(); }, 0},
        {Ability::percentGoldBonus, [] { return Battle().collectionInfo.percentGoldBonus; }, 5},
        {Ability::percentScoreBonusWhenUsingFinalDash,
         [] { return Battle().collectionInfo.percentScoreBonusWhenUsingFinalDash; }, 5},
        {Ability::throwItems, [] { return Pet().Object().FindChild("Launcher") != nullptr; }, 1},
    };
    Zorv_PetDetail& pet = EquipPet(PetName::pet000);
    BeginQuietBattle();
    // The team is taken down and installed again so that the changed ability takes effect.
    const auto rebuild = [] {
        Team().Reset();
        Team().Install();
        Ship().guns().OnCollectRiffleGun(GunRarity::Normal);  // The bonuses outlast a change of gun.
    };
    for (const auto& [skill, figure, gain] : cases) {
        // Dropping the last skill first gives every case a baseline free of the one before it.
        pet.abilityDetail.reset();
        rebuild();
        const double before = figure();
        pet.abilityDetail.emplace();
        pet.abilityDetail->myType = skill;
        pet.abilityDetail->value = 5;
        rebuild();
        EXPECT_NEAR(figure() - before, gain, 1e-4) << "skill " << static_cast<int>(skill);
    }
}

TEST_F(PetTest, ASleepingPetHoldsItsFire) {
    EquipPet(PetName::pet000);
    BeginWithSilentShip();
    Pet().SetUpSleep();
    RunSeconds(2);
    EXPECT_FALSE(Hurts({{0, 8}})[0]);
    Pet().SetUpWakeUp();
    // The same place is hit once the pet is awake, which shows that the miss before came from its
    // sleep.
    EXPECT_TRUE(Hurts({{0, 8}})[0]);
}

// Level 25 must act like the end of the list. The touch breaks the shield, and 22.2 seconds are
// enough for it to stand again.
TEST_F(PetTest, ALevelBeyondAPetsListTakesItsLastEntry) {
    EquipPet(PetName::pet032).bulletLevel = 25;
    BeginQuietBattle();
    Touch("Enemy");
    RunSeconds(22.2);
    EXPECT_TRUE(Ship().aura().shieldAura->IsActive());
}

}  // namespace
