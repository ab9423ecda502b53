/*
 * Each menu here reads what was typed, leaves it where the next scene will look and then follows
 * its link. The crowd's counts travel through Preferences, the meteor test's delay and kind
 * through static fields of StaticObj. The opened scenes read them once, in OnStart, so they have
 * to be stored before Follow.
 */
#include "devtools/benchmarks/CrowdTests.h"

#include "devtools/tools/LayoutTools.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/ParseNumber.h"
#include "engine/scene/Registration.h"
#include "engine/storage/Preferences.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(UI, FIELDS(numberOfMonster, numberOfMeteor), ACTIONS(Go));
REGISTER_COMPONENT(TestOnSceneObj, FIELDS(meteorTemplate, monsterTemplate));
REGISTER_COMPONENT(TestMeteor, FIELDS(delay), ACTIONS(OnClick));
REGISTER_COMPONENT(GamePlayTestMeteor, FIELDS(txtBeat));

namespace {

constexpr const char* kMonsterKey = "numberOfMonster";
constexpr const char* kMeteorKey = "numberOfMeteor";

}  // namespace

void UI::Go() {
    const std::optional<int> monsters = ParseNumber<int>(numberOfMonster->GetText()),
                             meteors = ParseNumber<int>(numberOfMeteor->GetText());
    // Both fields must parse before either is stored, so a bad entry keeps the old counts and
    // stays on the menu.
    if (!monsters || !meteors) return;
    Preferences::SetInt(kMonsterKey, *monsters);
    Preferences::SetInt(kMeteorKey, *meteors);
    Follow();
}

void TestOnSceneObj::OnStart() {
    for (int left = Preferences::GetInt(kMeteorKey); left > 0; --left) meteorTemplate.Make(&Object());
    for (int left = Preferences::GetInt(kMonsterKey); left > 0; --left) monsterTemplate.Make(&Object());
    // Runs after both loops, because the grid can only place children that exist. A count of zero
    // or less makes none.
    if (ArrangeChildren2* grid = Get<ArrangeChildren2>()) grid->Arrange();
}

void TestMeteor::OnClick(int index) {
    const std::optional<float> seconds = ParseNumber<float>(delay->GetText());
    if (!seconds) return;
    StaticObj::testMeteorDelay = *seconds;
    StaticObj::testMeteorPrefabType = index;
    Follow();
}

void GamePlayTestMeteor::OnStart() {
    StartRoutine(KeepBeat(StaticObj::testMeteorDelay, StaticObj::testMeteorPrefabType));
}

Routine GamePlayTestMeteor::KeepBeat(float delay, int kind) {
    for (int beat = 0;; ++beat) {
        // Set before the wait, so beat 0 shows at once and beat 3 after three delays.
        txtBeat->text = fmt::format("Kind {}, every {} s\nBeat {}", kind, delay, beat);
        co_await Seconds(delay);
    }
}
