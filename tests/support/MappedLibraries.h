#pragma once
#include <fstream>
#include <sstream>
#include <string>

// Whether this process maps a file whose path holds fileName ("libcurl.so"): the tests of
// libraries opened at first use look before and after that use.
inline bool isMapped(const std::string& fileName)
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(fileName) != std::string::npos;
}
