/*
 * Checks what a drop produces and how a dropped item lives and ends. The rules tests call pure
 * arithmetic with a fixed roll, so their results are exact. The other tests let ItemManager or a
 * launcher spawn into the "Items" pool and then read that pool back, with random picks pinned down
 * by weights, rates or loose bounds. Because items are pooled, the last part also checks that
 * nothing of one life reaches the next.
 */
#include "engine/pool/Pool.h"
#include "gameplay/field/MyPhysic2DController.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/items/DropRules.h"
#include "gameplay/items/ItemControler.h"
#include "gameplay/items/ItemLauncherController.h"
#include "gameplay/items/ItemManager.h"
#include "gameplay/items/ItemRewards.h"
#include "support/WorldTest.h"

using enum ItemID;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;

TEST(DropRulesTest, TheFractionOfAMultipliedCountIsTheChanceOfAnotherPick) {
    // 3 * 1.5 is 4.5, so 4 picks are certain and a roll below 0.5 adds the fifth. The comparison
    // is strict, hence a roll of exactly 0.5 gives 4 and a fraction of 0 adds nothing even to a
    // roll of 0.
    EXPECT_EQ(DropRules::PickCount(3, 1.5f, 0.49f), 5);
    EXPECT_EQ(DropRules::PickCount(3, 1.5f, 0.5f), 4);
    EXPECT_EQ(DropRules::PickCount(3, 1, 0), 3);
    EXPECT_EQ(DropRules::PickCount(3, 0, 0), 0);
}

TEST(DropRulesTest, GoldIsDoubledTwiceAndThenTruncated) {
    EXPECT_EQ(ItemRewards::GoldValue(5, true, true, 1.5f), 30);
    EXPECT_EQ(ItemRewards::GoldValue(5, false, false, 1.5f), 7);
    // Truncation must come last: 1 * 2 * 1.5 is 3, whereas truncating 1.5 before doubling would
    // give 2.
    EXPECT_EQ(ItemRewards::GoldValue(1, false, true, 1.5f), 3);
}

class DropTest : public WorldTest {
protected:
    // The rect is static state that the field's bounds are read from, so it is computed before any
    // test drops an item.
    DropTest() { StaticObj::ReCalculateGamePlayRect(); }

    static std::vector<ItemID> OnField() {
        std::vector<ItemID> ids;
        for (const auto& item : Pools::Get("Items").Spawned()) ids.push_back(item->Require<ItemControler>().id);
        return ids;
    }

    ItemManager& items = Template("Items/Manager").Make<ItemManager>();
    Template coin{"Items/gold00"}, magnet{"Items/itemMagnet"}, diamond{"Items/itemDiamond"};
};

TEST_F(DropTest, ADropHasAnyAmountOfGoldButOneOtherItem) {
    // With equal weights the magnet is all but certain to come up several times in 40 picks, so a
    // single one shows the limit. The amount of gold is random, hence the loose lower bound.
    items.CreateItems({{coin, 1}, {magnet, 1}}, 40, Vec3{0, 5, 0});
    EXPECT_THAT(OnField(), Contains(itemMagnet).Times(1));
    EXPECT_THAT(OnField(), Contains(gold00).Times(testing::Gt(8)));
    // The drop point's height of 5 is discarded at once: no frame has run yet.
    EXPECT_EQ(Pools::Get("Items").Spawned()[0]->Position().y, 0);
}

TEST_F(DropTest, DiamondsNeedTheirRowComeOneADropAndAreCapped) {
    // Even a certain rate yields no diamond while the drop's table has no row for it.
    items.diamondDropRate = 1;
    items.CreateItems({{coin, 1}}, 2, Vec3{0});
    EXPECT_THAT(OnField(), Each(gold00));

    for (int drop = 1; drop <= 5; ++drop) {
        // The row's weight of 0 is enough to permit the diamond. Earlier drops stay on the field,
        // so the counts run 1, 2, 3, 3, 3.
        items.CreateItems({{diamond, 0}, {coin, 1}}, 4, Vec3{0});
        EXPECT_THAT(OnField(), Contains(itemDiamond).Times(std::min(drop, 3)));
    }
}

TEST_F(DropTest, ALonePowerUpRestsWhileGoldBouncesWithinTheField) {
    items.CreateItem(magnet, 1, Vec3{0});
    // Starting at x 6, gold that scatters freely would cross the right edge at 7.25.
    items.CreateItems({{coin, 1}}, 20, Vec3{6, 0, 30});
    RunSeconds(1.5);
    const auto spawned = Pools::Get("Items").Spawned();
    ASSERT_EQ(spawned.size(), 21u);
    // The magnet was spawned first, so it is at index 0 and the gold starts at index 1.
    EXPECT_EQ(spawned[0]->Position(), Vec3{0});
    for (const auto& item : spawned) EXPECT_LT(item->Position().x, 7);
    EXPECT_GT(spawned[1]->Require<MyPhysic2DController>().touchGroundCount, 0);
}

TEST_F(DropTest, AnItemThatLeavesTheFieldEndsItsWaveOnceAndTakesItsAuraAndCaption) {
    int finished = 0;
    items.CreateItem(magnet, 1, Vec3{0});
    SceneObject& item = *Pools::Get("Items").Spawned()[0];
    item.Require<ItemControler>().OnFinished = {&items, [&](IWaveController*) { ++finished; }};
    ASSERT_TRUE(SceneObject::FindInScene("Caption"));

    item.SetPosition({0, 0, StaticObj::FieldBottom() - 2.1f});
    RunFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(SceneObject::FindInScene("Caption"));
    EXPECT_TRUE(Pools::Get("Effects").Spawned().empty());

    // The pool hands the same object out again, which is why the old reference to the item can
    // still be used here.
    items.CreateItem(magnet, 1, Vec3{0});
    item.Require<ItemControler>().OnFinished = {&items, [&](IWaveController*) { ++finished; }};
    // Despawning directly bypasses DestroyItem, so this callback is never raised. It must also be
    // forgotten, or the DestroyItem of the next life would raise the count to 2.
    Despawn(item);
    items.CreateItem(magnet, 1, Vec3{0});
    item.Require<ItemControler>().DestroyItem();
    EXPECT_EQ(finished, 1) << "a reused item must not end the wave of its former life";
}

TEST_F(DropTest, ALauncherCountsOnlyTheThrowsThatItMakes) {
    auto& launcher = Make("{position: [0, 0, 200], ItemLauncherController: {minItemDrop: 1, maxItemDrop: 2}}")
                         .Require<ItemLauncherController>();
    launcher.itemTypeDrop = {{magnet, 1}};
    launcher.Install(0.5f, 2);
    launcher.canThrow = false;
    launcher.SetUpThrowItem();
    // The second call must not start a second series, which would end with 4 magnets instead of 2.
    launcher.SetUpThrowItem();
    RunSeconds(1.2);
    EXPECT_TRUE(OnField().empty());

    launcher.canThrow = true;
    RunSeconds(3);
    // Throws that were refused earlier did not use up the 2 given to Install. Each throw yields
    // one magnet even if it draws a count of 2, because a drop holds just one item that is not
    // gold.
    EXPECT_THAT(OnField(), ElementsAre(itemMagnet, itemMagnet));
}
