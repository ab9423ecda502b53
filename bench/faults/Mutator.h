// Damages the fuzzer's inputs, as a bad disk would and as an attacker would.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Random.h"

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : chance(seed) {}

    // Truncates, flips bits, or overwrites, drops or repeats a stretch.
    std::string DamageBytes(std::string bytes);
    // Keeps the text JSON, and replaces, drops or repeats one value of it, also within JSON that a string holds.
    std::string DamageValue(const std::string& text);

    bool OneIn(int count) { return chance.Range(0, count) == 0; }
    std::size_t Below(std::size_t count) { return chance.Range(0, static_cast<int>(count)); }

private:
    void Damage(nlohmann::json& value);
    void DamageCollection(nlohmann::json& collection);
    nlohmann::json Hostile(const nlohmann::json& original);

    RandomStream chance;
};
