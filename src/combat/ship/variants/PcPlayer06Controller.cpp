/*
 * Keeps a fixed set of spirits and sends them to places in front of the player. InstallMore
 * creates them all, parked below the field, and starts one routine that summons a single spirit
 * per round, or the whole formation when a special summon has been requested. Slots for single
 * spirits are tracked in a table shared with the spirits. When the routine's conditions end or the
 * ship is wrecked, the spirits are dismissed rather than destroyed; OnDestroy removes them.
 */
#include "combat/ship/variants/PcPlayer06Controller.h"

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/survivors/ElementalSpiritController.h"

REGISTER_COMPONENT(PcPlayer06Controller,
                   FIELDS(elementalSpiritTemplates, partternOfSpirit, partternSpecialOfSpirit, timeDelayToSummon,
                          basicTimeSummonElementalSpirit, damageOfElementalSpirit));

namespace {

constexpr float kParkingDepth = 3;  // Below the field.

bool IsBattleSettled() {
    const GamePlayManager* battle = GamePlayManager::GetInstance();
    return battle && battle->IsSettled();
}

Vec2 PlaceOf(const SceneObject& slot) { return {slot.Position().x, slot.Position().z}; }

// One of the indices below `count` that pass the test.
template <class Test>
std::optional<int> DrawIndex(int count, Test test) {
    std::vector<int> passed;
    for (int index = 0; index < count; ++index) {
        if (test(index)) passed.push_back(index);
    }
    // The draw is over the list of passed indices, so each has the same chance: if only 1 and 4
    // pass out of five, the result is 1 or 4. With none passed there is nothing to draw from.
    if (passed.empty()) return std::nullopt;
    return passed[Random::Range(0, static_cast<int>(passed.size()))];
}

}  // namespace

float PcPlayer06Controller::timeSummonElementalSpirit() const {
    return basicTimeSummonElementalSpirit + parameterBonus.timeBonusSummonElementalSpirit;
}

void PcPlayer06Controller::Validate() const {
    // With at least as many slots as spirits, every spirit can have a place of its own.
    if (!partternOfSpirit || partternOfSpirit->ChildCount() < std::ssize(elementalSpiritTemplates)) {
        throw std::invalid_argument("partternOfSpirit needs a child for each of the elementalSpiritTemplates");
    }
}

void PcPlayer06Controller::InstallMore() {
    canSummonElementalSpirit = true;
    const Rect& field = StaticObj::gamePlayRect;
    const float spacing = field.width / static_cast<float>(elementalSpiritTemplates.size());
    // Each spirit waits in the middle of its own column: for a field from x = -8 that is 16 wide
    // and four templates, the spacing is 4 and the places are -6, -2, 2 and 6. The y of these flat
    // points is the world's z.
    Vec2 parking{field.x + spacing / 2, field.y - kParkingDepth};
    for (const Template& source : elementalSpiritTemplates) {
        SceneObject& object = source.Make({parking.x, Position().y, parking.y}, kNoRotation, Object().Parent());
        auto& spirit = object.Require<ElementalSpiritController>();
        spirit.Install(parking, damageOfElementalSpirit, timeSummonElementalSpirit());
        elementalSpiritControllers.push_back(&spirit);
        parking.x += spacing;
    }
    // True marks a free slot. Every slot starts free, and the table must exist before the routine
    // starts, since SummonOne reads it.
    parternCanPut = std::make_shared<std::vector<bool>>(partternOfSpirit->ChildCount(), true);
    SetUpSummonElementalSpirit();
}

void PcPlayer06Controller::OnWrecked() {
    canSummonElementalSpirit = false;
    // Dismissed here at once, because the routine may be in the middle of a delay.
    DismissSpirits();
}

void PcPlayer06Controller::OnDestroy() {
    // The spirits were made under the ship's parent, not under the ship, so they do not go away
    // with it. A handle may already be empty if its spirit was destroyed first.
    for (ElementalSpiritController* spirit : elementalSpiritControllers) {
        if (spirit) spirit->Object().Destroy();
    }
}

void PcPlayer06Controller::SetUpSummonElementalSpirit() {
    // Stopping the old routine keeps a single loop running; two would summon at twice the pace.
    actionSummon.Stop();
    actionSummon = StartRoutine(DoActionSummonElementalSpirit());
}

void PcPlayer06Controller::SetUpSummonSpecialElementalSpirit() {
    if (!CanSummonSpecialSpirit()) return;
    summonSpecialSpirit = true;
    DismissSpirits();
    // The restart cuts short any delay in progress, so the formation need not wait for the next
    // round.
    SetUpSummonElementalSpirit();
}

Routine PcPlayer06Controller::DoActionSummonElementalSpirit() {
    while (CanSummonElementalSpirit() && !IsBattleSettled()) {
        // The state is tested first, so a request made while the ship is not flying is kept for a
        // later round; once taken, it is cleared in the same step.
        if (state == State::fly && std::exchange(summonSpecialSpirit, false)) {
            SummonFormation();
            // Adds to the usual delay below: with a basic time of 8 and a delay of 2, the next
            // summon comes 10 seconds after the formation.
            co_await Seconds(basicTimeSummonElementalSpirit);
        } else if (state == State::fly) {
            SummonOne();
        }
        co_await Seconds(timeDelayToSummon);
    }
    DismissSpirits();  // Or they would be heard behind the results.
}

void PcPlayer06Controller::SummonOne() {
    const auto isIdle = [&](int index) {
        return elementalSpiritControllers[index]->CurrentState() == ElementalSpiritController::State::none;
    };
    const auto isFree = [&](int index) -> bool { return (*parternCanPut)[index]; };
    const int spiritCount = static_cast<int>(elementalSpiritControllers.size());
    std::optional spirit = DrawIndex(spiritCount, isIdle);
    // When all are busy, one of them changes its place.
    if (!spirit) spirit = DrawIndex(spiritCount, [](int) { return true; });
    const std::optional slot = DrawIndex(partternOfSpirit->ChildCount(), isFree);
    // With every slot taken, this round passes without a summon.
    if (!spirit || !slot) return;
    elementalSpiritControllers[*spirit]->SetUpIntro(parternCanPut, *slot, PlaceOf(partternOfSpirit->Child(*slot)));
}

void PcPlayer06Controller::SummonFormation() {
    if (!partternSpecialOfSpirit) return;
    // The shorter side decides: five places and four spirits fill four places.
    const int count = std::min<int>(partternSpecialOfSpirit->ChildCount(), std::ssize(elementalSpiritControllers));
    for (int index = 0; index < count; ++index) {
        // The null table means that formation places claim no slot in parternCanPut.
        elementalSpiritControllers[index]->SetUpIntro(nullptr, index, PlaceOf(partternSpecialOfSpirit->Child(index)));
    }
}

void PcPlayer06Controller::DismissSpirits() {
    for (ElementalSpiritController* spirit : elementalSpiritControllers) {
        // Idle spirits are skipped, so this can be called repeatedly, as happens when both the
        // wreck and the end of the routine dismiss them.
        if (spirit->CurrentState() != ElementalSpiritController::State::none) spirit->SetUpDisappear();
    }
}
