/*
 * Asks the application object for the system's printer names and passes them on in order, dropping
 * repeats after the first.
 */
#include "framework/core/InstalledPrinters.h"

#include "framework/core/tyxApplication.h"

#include <algorithm>

bool listInstalledPrinters(std::vector<tyxString>& out)
{
    out.clear();
    std::vector<tyxString> printers;
    theApplication().getInstalledPrinters(printers);
    for (const tyxString& name : printers)
        if (std::find(out.begin(), out.end(), name) == out.end())
            out.push_back(name);
    return true;
}
