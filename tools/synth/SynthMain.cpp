// The synthesiser that the build runs on every recipe in Resources/Audio.
#include <cstdio>
#include <exception>
#include <string>

#include "Effect.h"
#include "Recipe.h"
#include "Song.h"

// Returns 2 for wrong usage and 1 for any failure, which the classes report by throwing. A recipe
// with patterns is a song in stereo; anything else is an effect with one channel. Rendering ends
// before WriteWav opens the output, so a faulty recipe leaves an existing file untouched.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: tessarine-synth INSTRUMENTS.yaml RECIPE.yaml OUTPUT.wav\n", stderr);
        return 2;
    }
    try {
        Orchestra orchestra(Recipe::Load(argv[1]));
        const Recipe recipe = Recipe::Load(argv[2]);
        const bool isSong = recipe.Has("patterns");
        WriteWav(argv[3],
                 isSong ? RenderSong(recipe, orchestra) : std::vector<Signal>{RenderEffect(recipe, orchestra)});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
