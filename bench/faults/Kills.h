// Kills the game's processes and reads what they left: one that does nothing but save, at random moments, and the game
// playing a sequence that writes two files, at each of its steps and then at random moments after them.
#pragma once

#include <cstdint>

// So many kills for each kind of file. Throws unless every one leaves the last finished version or the next.
void KillWhileSaving(int kills, std::uint64_t seed);
// So many kills for each sequence, and at least one at each of its steps. Throws unless the next start always ends with
// what the sequence grants, once; or, where the sequence may not have happened yet, with nothing.
void KillInSequences(int kills, std::uint64_t seed);
