/*
 * Puts a new picture address into the profile, if one is loaded.
 */
#include "core/application/AccountPicture.h"

#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"

void AccountPicture::Store(const std::string& address) {
    if (!address.empty() && DataManager::Instance()) Profile().userData().avatarUrl = address;
}
