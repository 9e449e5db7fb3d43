/*
 * Keeps one flag for the whole process, off until setThemeRepaint turns it on.
 */
#include "framework/core/ThemeRepaint.h"

namespace {

bool& themeRepaintActive()
{
    static bool active = false;
    return active;
}

} // namespace

void setThemeRepaint(bool on) { themeRepaintActive() = on; }

bool isThemeRepaint() { return themeRepaintActive(); }
