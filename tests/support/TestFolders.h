#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// The checkout and the build folder of the test program: VEXA_SOURCE_DIR and VEXA_BUILD_DIR
// when the environment sets them, else the folders the build compiled in, so a test run by
// hand finds them too.
inline std::string testSourceFolder()
{
    const char* set = std::getenv("VEXA_SOURCE_DIR");
    return set != nullptr && *set != 0 ? std::string(set) : std::string(VEXA_TEST_SOURCE_DIR);
}

inline std::string testBuildFolder()
{
    const char* set = std::getenv("VEXA_BUILD_DIR");
    return set != nullptr && *set != 0 ? std::string(set) : std::string(VEXA_TEST_BUILD_DIR);
}

// The build's pictures; empty when they were not made, and the test shows none.
inline std::string buildPicturesFolder()
{
    const std::string pictures = testBuildFolder() + "/images";
    std::error_code error;
    return std::filesystem::exists(pictures + "/ok.gif", error) ? pictures : std::string();
}

// Where screenshots of screens go to be looked at: VEXA_SCREENSHOT_DIR, else the build
// folder's "screenshots".
inline std::string screenshotFolder()
{
    const char* set = std::getenv("VEXA_SCREENSHOT_DIR");
    return set != nullptr && *set != 0 ? std::string(set) : testBuildFolder() + "/screenshots";
}
