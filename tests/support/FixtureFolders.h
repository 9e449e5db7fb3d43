#pragma once
#include "tests/support/TestFolders.h"

#include <cstdlib>
#include <filesystem>

// The folder of files other programs wrote for the tests, kept in the project
// ("tests/fixtures/spreadsheets"), so that a clone passes its tests with nothing beside it;
// VEXA_FIXTURES_DIR names another folder of the same files.
inline std::filesystem::path spreadsheetFixtures()
{
    if (const char* set = std::getenv("VEXA_FIXTURES_DIR"))
        return set;
    return std::filesystem::path(testSourceFolder()) / "tests" / "fixtures" / "spreadsheets";
}
