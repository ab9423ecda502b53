/*
 * Finds documents by folder and name and caches them with their bases merged in. Document parses
 * the text and calls ResolveExtensions, which comes back through Linked to Document for a base, so
 * a chain of bases is loaded by recursion. A document enters the cache only once it is fully
 * resolved, so a failed one is tried again on the next request.
 */
#include "engine/data/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Loads.h"

namespace {

// The keys are file names such as "Data/Palette.yaml". Adding to a std::map moves no entries, so
// references from Document outlast later loads. `beingResolved` holds the files on the current
// chain of bases.
struct Library {
    std::filesystem::path root = "Resources";
    std::map<std::string, DataNode> documents;
    std::map<std::string, std::string> definedTexts;
    std::set<std::string> beingResolved;
};

// Created on first use, because AddReader is called from static initialisers, whose order between
// source files is not fixed.
std::vector<void (*)()>& Readers() {
    static std::vector<void (*)()> readers;
    return readers;
}

Library& TheLibrary() {
    static Library library;
    return library;
}

std::string FileName(std::string_view folder, std::string_view name) { return fmt::format("{}/{}.yaml", folder, name); }

// A text given to Define wins over a file of the same name.
std::string ReadText(const std::string& file) {
    const Library& library = TheLibrary();
    if (const auto defined = library.definedTexts.find(file); defined != library.definedTexts.end()) {
        return defined->second;
    }
    std::optional<std::string> text = Files::Read(library.root / file);
    if (!text) throw DataError(file + ": no such file");
    return std::move(*text);
}

}  // namespace

const std::filesystem::path& Resources::Root() { return TheLibrary().root; }

void Resources::SetRoot(std::filesystem::path folder) { TheLibrary().root = std::move(folder); }

const DataNode& Resources::Document(std::string_view folder, std::string_view name) {
    Library& library = TheLibrary();
    const std::string file = FileName(folder, name);
    if (const auto known = library.documents.find(file); known != library.documents.end()) return known->second;

    Loads::Note("file", file);
    const DataNode written = DataNode::Parse(ReadText(file), file);
    // Marked before its bases are followed. If A extends B and B extends A, Linked finds A here on
    // the way back and reports it.
    library.beingResolved.insert(file);
    try {
        DataNode resolved = ResolveExtensions(written, folder == "Scenes" ? "Templates" : folder);
        library.beingResolved.erase(file);
        return library.documents[file] = std::move(resolved);
    } catch (...) {
        // A mark left behind would make a later link to this file look like a circle.
        library.beingResolved.erase(file);
        throw;
    }
}

bool Resources::HasDocument(std::string_view folder, std::string_view name) {
    const Library& library = TheLibrary();
    const std::string file = FileName(folder, name);
    std::error_code ignored;
    return library.documents.contains(file) || library.definedTexts.contains(file) ||
           std::filesystem::is_regular_file(library.root / file, ignored);
}

// Both checks come before Document: the first puts the error at the link, the second stops a
// circle that would recurse without end.
const DataNode& Resources::Linked(std::string_view folder, const DataNode& link) {
    const std::string file = FileName(folder, link.Text());
    if (!HasDocument(folder, link.Text())) link.Fail("there is no " + file);
    if (TheLibrary().beingResolved.contains(file)) link.Fail(file + " extends itself");
    return Document(folder, link.Text());
}

// Dropping the cached copy makes the next request parse the new text. Documents already resolved
// on top of the old one keep what they merged.
void Resources::Define(std::string_view folder, std::string_view name, const std::string& text) {
    const std::string file = FileName(folder, name);
    TheLibrary().definedTexts[file] = text;
    TheLibrary().documents.erase(file);
}

bool Resources::AddReader(void (*read)()) {
    Readers().push_back(read);
    return true;
}

// The first reader that throws keeps the later ones from running.
void Resources::RunReaders() {
    for (const auto read : Readers()) read();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    const std::filesystem::path top = Root() / folder;
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(top)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        if (entry.path().extension() != extension) continue;
        // Gives the form Document takes: relative to the folder, with forward slashes and no
        // extension, as in "Kit/Button".
        names.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    return names;
}

// Works from the leaves up, so nested maps with a base are already marked `extended` when Over
// meets them and replace the inherited value instead of merging with it.
DataNode Resources::ResolveExtensions(const DataNode& node, std::string_view folder) {
    if (!node.children) return node;

    std::vector<DataNode> children;
    children.reserve(node.children->size());
    for (const DataNode& child : *node.children) children.push_back(ResolveExtensions(child, folder));
    DataNode resolved = node.WithEntries(std::move(children));

    const DataNode* base = node.IsMap() ? node.Find("extends") : nullptr;
    if (!base) return resolved;
    // The key is removed first, or it would end up among the merged fields.
    resolved = resolved.Without("extends").Over(Linked(folder, *base));
    resolved.extended = true;
    return resolved;
}
