// Start-up looks over every authored file, so that a mistake in one that only a later screen reads stops the start with
// its file and line instead of showing in front of a player. Each file is parsed here once, and later reads find it
// parsed. Scenes and templates are held to their keys: what they make and the values they give are for the test that
// loads every resource.
#pragma once

// Throws DataError.
void CheckEveryFile();
