#pragma once
#include "framework/core/tyxString.h"

#include <cstddef>

// The last-user file "defaultuser.dat" of the data folder: the user name as UTF-16
// little-endian code units, no byte-order mark, no terminator, nothing else.

// The name in bytes: at most the first 510 bytes (255 characters), ended at the first zero
// character; an odd last byte is dropped.
tyxString parseDefaultUser(const unsigned char* bytes, std::size_t count);
// The name in the file of that folder; "ADMIN" for a missing, empty or unreadable file.
tyxString loadDefaultUser(const tyxString& dataFolder);
// Replaces the file whole with the name; an empty name changes nothing. False when not
// written (the old file is kept and the diagnostic log says why).
bool saveDefaultUser(const tyxString& dataFolder, const tyxString& userName);
