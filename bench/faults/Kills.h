// Kills a process that does nothing but save, at random moments, and reads what it left.
#pragma once

#include <cstdint>

// So many kills for each kind of file. Throws unless every one leaves the last finished version or the next.
void KillWhileSaving(int kills, std::uint64_t seed);
