// The keys, addresses and identifiers that differ from one build of the game to another, from Data/BuildSettings.
#pragma once

#include <boost/describe.hpp>
#include <string>

struct BuildSettings {
    static BuildSettings& Get();

    std::string applicationId;
    std::string version;
    std::string encodePassword;       // Scrambles the save file, which can only be read with the key that wrote it.
    std::string scoreServiceUrl;      // Ends in "/api". Empty for the local score service.
    std::string scoreSalt;            // Shared with the score service, for a score's checksum.
    std::string cloudBackupLocation;  // Ends in "SaveData/".
    std::string applinkUrl;
    std::string invitePictureUrl;
    std::string moreGamesUrl;
    std::string socialAppId;
    std::string socialEnergyObjectId;
    std::string appStoreId;
    std::string windowsStoreId;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(BuildSettings, (),
                      (applicationId, version, encodePassword, scoreServiceUrl, scoreSalt, cloudBackupLocation,
                       applinkUrl, invitePictureUrl, moreGamesUrl, socialAppId, socialEnergyObjectId, appStoreId,
                       windowsStoreId))
