#pragma once
#include <string_view>

// The password of the reference-table archive: a build setting (the CMake cache variable
// WHISK_TABLE_ARCHIVE_PASSWORD), shared by the game that reads archives and the packer that
// writes them. It is never part of a data file.
std::string_view TableArchivePassword();
