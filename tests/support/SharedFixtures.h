#pragma once
#include "tests/support/TestFolders.h"

#include <cstdlib>
#include <filesystem>

// The folder of files other programs wrote for the tests ("shared/fixtures/spreadsheets"),
// kept beside the checkout or beside one of the folders holding it; VEXA_FIXTURES_DIR names
// it elsewhere. Empty when none is found, so a test fails naming what it missed.
inline std::filesystem::path sharedSpreadsheets()
{
    if (const char* set = std::getenv("VEXA_FIXTURES_DIR"))
        return set;
    for (std::filesystem::path at = std::filesystem::absolute(testSourceFolder()).parent_path(); !at.empty();
         at = at.parent_path()) {
        const std::filesystem::path folder = at / "shared" / "fixtures" / "spreadsheets";
        if (std::filesystem::is_directory(folder))
            return folder;
        if (at == at.root_path())
            break;
    }
    return {};
}
