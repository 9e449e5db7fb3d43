#pragma once

// True only while the whole window is repainted after a theme change, so controls that
// cache a colour of the old theme take the new one.
void setThemeRepaint(bool on);
bool isThemeRepaint();
