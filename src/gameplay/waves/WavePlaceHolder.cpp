/*
 * Draws a random template, resolves it for the current league and makes a member from the result,
 * through a pool if its controller names one. The levels come later, when Install is called on the
 * member that Create returned. The filter over the templates resolves them for the same league as
 * the draw does.
 */
#include "gameplay/waves/WavePlaceHolder.h"

#include "core/helpers/List_Extension.h"
#include "data/DataManager.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/waves/IWaveController.h"
#include "gameplay/waves/TemplateSelectors.h"

REGISTER_COMPONENT(WavePlaceHolder, FIELDS(templates, appearanceRate, randomPosition));

namespace {

Template ResolveForCurrentLeague(Template entry) {
    return ResolveTemplate(entry, static_cast<int>(Profile().currentLeague));
}

}  // namespace

SceneObject* WavePlaceHolder::Create() const {
    const Template source = ResolveForCurrentLeague(List_Extension::GetRandom(templates));
    if (!source) return nullptr;
    const std::string_view pool = source.Prototype().Require<IWaveController>().PoolName();
    const Quat rotation = Object().Rotation();
    SceneObject& member =
        pool.empty() ? source.Make(Position(), rotation) : Pools::Get(pool).Spawn(source, Position(), rotation);
    // It must have woken before it is installed.
    member.SetActive(true);
    member.SetActive(false);
    return &member;
}

IWaveController& WavePlaceHolder::Install(SceneObject& member, int hpLevel, int atkLevel) {
    IWaveController& controller = member.Require<IWaveController>();
    controller.Install(hpLevel, atkLevel);
    return controller;
}

void WavePlaceHolder::GeneratePrivateFields() {
    for (Template& entry : templates) {
        if (!entry || ResolveForCurrentLeague(entry).Get<IWaveController>()) continue;
        Log::Error("Don't support this prefab: {}", entry.Path());
        // Emptied rather than erased, so the list keeps its length and Create can still draw the
        // gap, which gives null.
        entry = {};
    }
}
