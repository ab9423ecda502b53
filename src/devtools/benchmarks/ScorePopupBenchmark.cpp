/*
 * The menu stores a delay and a popup type in static fields, and the scene that it opens reads
 * them on every update. An update spawns as many popups as have fallen due, so the rate does not
 * hang on the frame rate. The type then picks one of three ways to make the popup.
 */
#include "devtools/benchmarks/ScorePopupBenchmark.h"

#include "engine/canvas/controls/InputField.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/ScorePopupManager.h"

REGISTER_COMPONENT(TestScorePopup, FIELDS(inputDelay), ACTIONS(OnButtonClick));
REGISTER_COMPONENT(SpawnScorePopUp, FIELDS(color, plainPopup, richPopup));
REGISTER_COMPONENT(PlainTextPopupController);
REGISTER_COMPONENT(RichTextPopupController);

namespace {

constexpr int kScoreLimit = 1000;
constexpr int kSpread = 3;
constexpr float kSpeed = 2;
constexpr float kShortestDelay = 0.0005f;  // Below this a frame could never catch up.

}  // namespace

void TestScorePopup::OnButtonClick(int index) {
    const std::optional<float> delay = ParseNumber<float>(inputDelay->GetText());
    if (!delay) return;
    SpawnScorePopUp::delay = *delay;
    SpawnScorePopUp::type = index;
    Follow();
}

void SpawnScorePopUp::OnUpdate() {
    if (delay <= 0) return;
    if (nextSpawnTime < 0) nextSpawnTime = Time::Now();
    // The due time advances by the delay instead of jumping to the present, so late popups are
    // made up for. With a delay of 0.1, an update 0.25 s after the start spawns those due at 0,
    // 0.1 and 0.2, and 0.3 is next.
    for (; nextSpawnTime < Time::Now(); nextSpawnTime += std::max(delay, kShortestDelay)) Spawn();
}

void SpawnScorePopUp::Spawn() const {
    const std::string text = std::to_string(Random::Range(0, kScoreLimit));
    const Vec3 position{Random::Range(-kSpread, kSpread), 0, 0};
    if (type == 0) return ScorePopupManager::CreatePopup(position, text, color, kSpeed);

    Pool& pool = Pools::Get("ScorePopup");
    if (type == 1) {
        // This controller passes on half the speed, so 2 becomes 1.
        pool.Spawn(plainPopup, position).Require<PlainTextPopupController>().SetUpShow(text, color, kSpeed);
    } else {
        pool.Spawn(richPopup, position).Require<RichTextPopupController>().SetUpShow(text, color, kSpeed);
    }
}
