// Vets a profile that has just been read. Screens and battles index the configuration's tables with its levels, ids
// and types unchecked, so one that lies outside its table makes the whole text unreadable here.
#pragma once

class DataManager;

class ProfileCheck {
public:
    // Throws JsonError, naming the field. Also binds the pet slots to the owned pets, and caps the counters.
    static void Accept(DataManager& profile);
};
