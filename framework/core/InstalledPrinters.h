#pragma once
#include "framework/core/tyxString.h"

#include <vector>

// The printer names for the setup screens, each once, in the order the system gives them.
// Always true.
bool listInstalledPrinters(std::vector<tyxString>& out);
