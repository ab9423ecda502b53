// Feeds a reader damaged inputs. Damage that it takes is kept and damaged further, and after each run of inputs the
// whole game is played with the last one. Meant for the sanitizer build; a hang ends the process too.
#pragma once

#include <cstdint>
#include <string>

struct FuzzTarget;

// Round N depends only on N, so a failure is repeated by starting from the round that it names. At least one is run.
void Fuzz(const FuzzTarget& target, double seconds, std::uint64_t firstRound);
