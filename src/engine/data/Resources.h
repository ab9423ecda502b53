// The folder of authored files. Each YAML file is parsed once, with its `extends` keys resolved.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataNode.h"

class Resources {
public:
    // "Resources" in the working directory until set.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path folder);

    // Document("Templates", "Kit/Button") is Templates/Kit/Button.yaml. An `extends` in it names a file of the same
    // folder; in a scene it names a template. Throws DataError.
    static const DataNode& Document(std::string_view folder, std::string_view name);
    static bool HasDocument(std::string_view folder, std::string_view name);

    // The document that the field `link` names; a missing one is reported at the link.
    static const DataNode& Linked(std::string_view folder, const DataNode& link);

    // Defines a document from text in place of a file, for tests.
    static void Define(std::string_view folder, std::string_view name, const std::string& text);

    // A reader that reads its file only when it is first needed adds itself here, from a static initialiser, so that
    // start-up can read the file at once with RunReaders, and a mistake in it stops the start.
    static bool AddReader(void (*read)());
    // Throws DataError.
    static void RunReaders();

    // The sorted names of all files with that extension in a folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");

private:
    static DataNode ResolveExtensions(const DataNode& node, std::string_view folder);
};
