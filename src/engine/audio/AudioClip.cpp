/*
 * Looks clips up by folder and name and hands out pointers to entries that are kept for the whole
 * run.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/data/Resources.h"

namespace {
const std::string kNothing;
}

struct AudioClip::Entry {
    std::string name;
    std::string path;
};

AudioClip AudioClip::FindIn(std::string_view folder, std::string_view name) {
    // A map does not move its entries when it grows and none is erased here, so the pointers
    // inside clips stay valid. With one entry per path, clips of the same recipe compare equal.
    static std::map<std::string, Entry> known;
    const std::string path = std::string(folder).append("/").append(name);
    auto found = known.find(path);
    if (found == known.end()) {
        // A miss is not remembered, so the name is checked again next time.
        if (!Resources::HasDocument("Audio", path)) return {};
        found = known.emplace(path, Entry{std::string(name), path}).first;
    }
    AudioClip clip;
    clip.entry = &found->second;
    return clip;
}

AudioClip AudioClip::FindSound(std::string_view name) { return FindIn("Sounds", name); }

AudioClip AudioClip::FindMusic(std::string_view name) { return FindIn("Musics", name); }

AudioClip AudioClip::Find(std::string_view name) {
    const AudioClip sound = FindSound(name);
    return sound ? sound : FindMusic(name);
}

const std::string& AudioClip::Name() const { return entry ? entry->name : kNothing; }

const std::string& AudioClip::Path() const { return entry ? entry->path : kNothing; }

void Reader<AudioClip>::Read(const DataNode& node, AudioClip& clip) {
    clip = AudioClip::Find(node.Text());
    if (!clip && !node.Text().empty()) node.Fail("there is no sound or music '" + node.Text() + "'");
}
