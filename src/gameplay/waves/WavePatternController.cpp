/*
 * Takes one wave from its placeholders to its return to the pool. Waking lists the placeholders
 * from the lowest up and measures their span, which PlaceAboveField needs. Install draws which
 * members appear and creates them, and Run scrolls the pattern down and starts each as its
 * placeholder sinks below the activation line. Members report back through OnFinished, and once as
 * many have finished as were created, SelfDestroy raises the pattern's events and despawns it.
 */
#include "gameplay/waves/WavePatternController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/routines/NextEvent.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/waves/WaveLayout.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(WavePatternController, FIELDS(type, difficulty, offsetAtStart, offsetAtEnd));

namespace {

constexpr float kActivationAboveField = 5;
constexpr float kSideMargin = 0.1f;

// The extent is the full width: 4 gives an offset from -2 to 2.
float Jitter(float extent) { return Random::Range(-extent / 2, extent / 2); }

float WorldZ(const Handle<WavePlaceHolder>& holder) { return holder->Position().z; }

}  // namespace

float WavePatternController::ActivationLine() { return StaticObj::FieldTop() + kActivationAboveField; }

void WavePatternController::PlaceAboveField(float gap) {
    // With placeholders at local 2 and 10, sizeZ is 8 and centerZ 6; a gap of 5 puts the root 3
    // above the line and the lowest placeholder 5 above it.
    SetPosition({0, 0, ActivationLine() + sizeZ / 2 - centerZ + gap});
}

void WavePatternController::Install(int hpLevel, int atkLevel) {
    // A pooled pattern still holds the lists and the count of its last run.
    spawnedMonsters.clear();
    runningMonsters.clear();
    finishedMonsters = 0;
    for (WavePlaceHolder* holder : monsters) {
        // A draw may be exactly 1, which must not cost a pattern its one certain member.
        if (holder->appearanceRate < 1 && Random::Value() >= holder->appearanceRate) continue;
        if (SceneObject* member = holder->Create()) {
            spawnedMonsters.push_back({holder, member, &WavePlaceHolder::Install(*member, hpLevel, atkLevel)});
        }
    }
}

void WavePatternController::Run() {
    SetActive(true);
    StartRoutine(SpawnMonster());
}

Routine WavePatternController::SpawnMonster() {
    // This wait lets whoever called Run set the events' listeners before any of them is raised.
    co_await NextFrame();
    for (std::size_t next = 0; next < spawnedMonsters.size();) {
        // Stops at the first placeholder still above the line, which is right only because the
        // list runs from the lowest up. Several members may start in one frame.
        while (next < spawnedMonsters.size() && WorldZ(spawnedMonsters[next].wavePlaceHolder) < ActivationLine()) {
            StartMember(spawnedMonsters[next++]);
        }
        if (!isPaused) Object().Move({0, 0, -Time::Delta() * WaveManagerInfo::Current().scrollingSpeed()});
        co_await NextFrame();
    }
    onAllMonsterSpawned.Take()();
    // Without members nobody would ever report a finish, so the pattern has to end itself.
    if (spawnedMonsters.empty()) SelfDestroy();
}

void WavePatternController::StartMember(const SpawnedMonster& member) {
    const WavePlaceHolder& holder = *member.wavePlaceHolder;
    const float limit = StaticObj::gamePlayRect.width / 2 - kSideMargin;
    Vec3 position = holder.Position();
    position.x = std::clamp(position.x + Jitter(holder.randomPosition.x), -limit, limit);
    position.z += Jitter(holder.randomPosition.z);

    // Listed and given its callback before Run, because a member that finishes at once reports
    // inside that call and would otherwise not be counted.
    runningMonsters.push_back(member.monster);
    member.monster->OnFinished = {this, &WavePatternController::OnRunningMonsterFinished};
    member.transformOfMonster->SetPosition(position);
    member.transformOfMonster->SetActive(true);
    member.monster->Run();
}

void WavePatternController::OnRunningMonsterFinished(IWaveController* monster) {
    const auto running = std::ranges::find(runningMonsters, monster, &Handle<IWaveController>::Get);
    // A member that is not listed, or has already reported, is not counted again.
    if (running == runningMonsters.end()) return;
    runningMonsters.erase(running);
    // Compared with all members created, since runningMonsters can be empty while others still
    // wait above the line.
    if (++finishedMonsters == spawnedMonsters.size()) SelfDestroy();
}

Routine WavePatternController::MakingWay(Handle<WavePatternController> pattern) {
    if (pattern->type == WaveType::MiniBoss || pattern->type == WaveType::Boss) {
        co_await NextEvent(pattern->OnFinished);
    } else {
        co_await NextEvent(pattern->onAllMonsterSpawned);
    }
}

void WavePatternController::SelfDestroy() {
    // An inactive pattern has already ended, so a second call must not raise the events or despawn
    // it again.
    if (!IsActive()) return Log::Error("SelfDestroy was called Multiple Time, Please Check This");
    StopRoutines();
    // The last member may finish as it starts, before the routine has reported it.
    onAllMonsterSpawned.Take()();
    // Raised before Despawn, so that listeners still find the pattern out of its pool.
    RaiseFinished();
    Despawn(Object());
}

void WavePatternController::LinkAllMonsters() {
    monsters.clear();
    for (SceneObject* child : Object().Children()) {
        WavePlaceHolder* holder = child->Get<WavePlaceHolder>();
        if (!holder || !child->IsActiveSelf()) continue;
        const Template first = holder->drawedTemplate();
        child->name = fmt::format("{}({})", first ? first.Name() : "Empty", child->SiblingIndex());
        holder->GeneratePrivateFields();
        // Asked again after GeneratePrivateFields; a placeholder without a template at this point
        // is left out of the wave.
        if (holder->drawedTemplate()) monsters.push_back(holder);
    }
    SortMonsters();
}

// Being stable, it keeps placeholders of equal height in the order of the children.
void WavePatternController::SortMonsters() { std::ranges::stable_sort(monsters, {}, WorldZ); }

void WavePatternController::CalculateSizeZ() {
    sizeZ = 0;
    if (monsters.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(monsters, {}, WorldZ);
    sizeZ = WorldZ(highest) - WorldZ(lowest);
    // Local, unlike the heights above, because PlaceAboveField subtracts it from the root's own
    // position.
    centerZ = (highest->Object().LocalPosition().z + lowest->Object().LocalPosition().z) / 2;
}

void WavePatternController::Validate() const {
    // Written as a negation so that NaN is refused as well.
    if (!(difficulty >= 0)) throw std::invalid_argument("no wave's range would ever reach this difficulty");
}

void WavePatternController::OnWake() {
    // The drawn placeholders must exist before the children are linked, and the size is measured
    // from the linked list.
    if (const WaveLayout* layout = Get<WaveLayout>()) layout->CreatePlaceHolders();
    LinkAllMonsters();
    CalculateSizeZ();
}
