// Whatever reads a file or rasterises a picture on first use says so here, so that a measurement can name what a scene
// should have prepared behind its loading screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Loads {
public:
    // Costs nothing while nobody is recording.
    static void Note(std::string_view kind, std::string_view name);

    // Notes are appended to that list, as "KIND NAME"; null ends the recording.
    static void RecordInto(std::vector<std::string>* list);
};
