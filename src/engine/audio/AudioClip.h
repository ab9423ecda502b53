// A sound effect or a piece of music, by name; empty by default. Components hold one as a field, written in data as
// the name of a recipe in Resources/Audio/Sounds or Resources/Audio/Musics, and hand it to Audio or MusicSource.
#pragma once

#include <string>
#include <string_view>

class DataNode;
template <class T>
struct Reader;

class AudioClip {
public:
    AudioClip() = default;

    // Each gives an empty clip when there is no such recipe. Find looks among the effects, then among the music.
    static AudioClip Find(std::string_view name);
    static AudioClip FindSound(std::string_view name);
    static AudioClip FindMusic(std::string_view name);

    // "" for an empty clip.
    const std::string& Name() const;
    // The clip's place in an audio folder, without the extension: "Sounds/hit".
    const std::string& Path() const;

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Entry;
    static AudioClip FindIn(std::string_view folder, std::string_view name);

    const Entry* entry = nullptr;
};

template <>
struct Reader<AudioClip> {
    static void Read(const DataNode& node, AudioClip& clip);
};
