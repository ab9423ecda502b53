/*
 * Turns a controller's data into states, parameters and transitions that refer to each other by
 * index. The constructor names all the states before it reads any, so a transition may lead to one
 * further down. Parameters have no list of their own: a condition or an ignored trigger declares
 * one at its first mention. Renaming comes last and leaves the indices as they are.
 */
#include "engine/animation/AnimationController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Words.h"
#include "engine/data/Reader.h"

namespace {

std::vector<std::shared_ptr<const AnimationClip>> LoadClips(const DataNode* list) {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (!list) return clips;
    for (const DataNode& link : list->Items()) clips.push_back(AnimationClip::Load(link));
    return clips;
}

}  // namespace

AnimationController::AnimationController(const DataNode& node)
    : always(LoadClips(node.Find("always"))),
      realTime(node.Get("realTime", false)),
      staggered(node.Get("staggered", false)) {
    node.AllowOnly({"states", "any", "always", "start", "rename", "realTime", "staggered"});
    const std::span<const DataNode> entries = node.Require("states").Entries();
    if (entries.empty()) node.Fail("a controller needs a state");
    // ReadState below resolves targets by name and needs the full list. The list must not grow
    // after this, as it is filled in place by index.
    for (const DataNode& entry : entries) states.push_back({.name = entry.Key()});
    for (std::size_t i = 0; i < entries.size(); ++i) ReadState(entries[i], states[i]);
    fromAnyState = ReadTransitions(node.Find("any"));
    // Without this entry the first state is the start.
    if (const DataNode* name = node.Find("start")) start = RequireState(*name);
    // Everything in the file, "start" included, uses the old names. Only later lookups by name see
    // the new ones.
    if (const DataNode* renames = node.Find("rename")) {
        for (const DataNode& entry : renames->Entries())
            states[RequireState(entry.WithText(entry.Key()))].name = entry.Text();
    }
}

int AnimationController::FindState(std::string_view name) const {
    // Of two states with the same name, only the first can be found.
    const auto match = std::ranges::find(states, name, &AnimationState::name);
    return match == states.end() ? -1 : static_cast<int>(match - states.begin());
}

int AnimationController::FindParameter(std::string_view name) const {
    const auto match = std::ranges::find(parameters, name);
    return match == parameters.end() ? -1 : static_cast<int>(match - parameters.begin());
}

int AnimationController::RequireState(const DataNode& name) const {
    const int index = FindState(name.Text());
    if (index < 0) name.Fail(fmt::format("there is no state '{}'", name.Text()));
    return index;
}

int AnimationController::DeclareParameter(const std::string& name) {
    // A name mentioned again keeps its index, so all conditions on it test the same parameter.
    if (FindParameter(name) < 0) parameters.push_back(name);
    return FindParameter(name);
}

AnimationCondition AnimationController::ReadCondition(std::span<const std::string> words, const DataNode& place) {
    using Test = AnimationCondition::Test;
    static const std::map<std::string, Test> kComparisons{
        {"=", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

    // A lone "end" is the end of the state, so a parameter of that name cannot be tested by its
    // bare name.
    if (words.size() == 1 && words[0] == "end") return {Test::Ended};
    // A bare name means "not 0" and "not" before it means "equal to 0", both through the operand's
    // default.
    if (words.size() == 1) return {Test::NotEqual, DeclareParameter(words[0])};
    if (words.size() == 2 && words[0] == "not") return {Test::Equal, DeclareParameter(words[1])};
    // An empty condition fails here too, such as the one after a trailing "and".
    if (words.size() != 3 || !kComparisons.contains(words[1])) place.Fail("this is not a condition");
    return {kComparisons.at(words[1]), DeclareParameter(words[0]), place.WithText(words[2]).As<int>()};
}

std::vector<AnimationTransition> AnimationController::ReadTransitions(const DataNode* map) {
    std::vector<AnimationTransition> transitions;
    if (!map) return transitions;
    for (const DataNode& entry : map->Entries()) {
        // The entry's text names the target, and its key holds the conditions.
        AnimationTransition transition{.target = RequireState(entry)};
        const std::vector<std::string> words = SplitWords(entry.Key());
        // "grounded and speed > 3" gives two conditions: the first ends at "and", and the loop's
        // increment then steps over that word.
        for (auto first = words.begin();; ++first) {
            const auto last = std::find(first, words.end(), "and");
            transition.conditions.push_back(ReadCondition({first, last}, entry));
            if (last == words.end()) break;
            first = last;
        }
        transitions.push_back(std::move(transition));
    }
    return transitions;
}

void AnimationController::ReadState(const DataNode& node, AnimationState& state) {
    // The clip's fields are listed as well, because AnimationClip::Read does not reject those it
    // does not know.
    node.AllowOnly({"length", "loop", "tracks", "events", "relative", "optional", "ease", "clips", "speed", "hold",
                    "on", "next", "ignore"});
    state.speed = node.Get("speed", 1.0f);
    state.hold = node.Get("hold", false);
    if (state.speed <= 0) node.Fail("the speed must be above 0");

    state.clips = LoadClips(node.Find("clips"));
    auto own = std::make_shared<AnimationClip>();
    if (!state.clips.empty()) {
        // The first shared clip supplies the length and loop flag, unless the state's own fields
        // replace them in Read.
        own->length = state.clips.front()->length;
        own->loop = state.clips.front()->loop;
    }
    own->Read(node);
    // Main() takes the last clip, so the state's own must be added after the shared ones. It is
    // added even without tracks, so the list is never empty.
    state.clips.push_back(std::move(own));

    state.transitions = ReadTransitions(node.Find("on"));
    if (const DataNode* next = node.Find("next")) {
        // Shorthand for a transition on "end", placed after those of "on".
        state.transitions.push_back({{AnimationCondition{AnimationCondition::Test::Ended}}, RequireState(*next)});
    }
    for (const std::string& name : node.Get<std::vector<std::string>>("ignore"))
        state.ignoredTriggers.push_back(DeclareParameter(name));
}
