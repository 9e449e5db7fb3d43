// The standard colour scheme.
#include "framework/core/ColorScheme.h"

tyxColor themeWindowColor() { return tyxColor(255, 255, 255); }
tyxColor themeTextColor() { return tyxColor(0, 0, 0); }
tyxColor themePanelColor() { return tyxColor(230, 230, 230); }
tyxColor themeBorderColor() { return tyxColor(128, 128, 128); }
tyxColor themeCaptionTextColor() { return tyxColor(0, 0, 0); }
tyxColor themeHeaderColor() { return tyxColor(240, 240, 240); }
tyxColor themeHeaderTextColor() { return tyxColor(0, 0, 0); }
tyxColor themeSelectionColor() { return tyxColor(177, 218, 250); }
// 253, not 255: this differs slightly from themeWindowColor, so the two can't be swapped without
// changing pixels.
tyxColor themeWhite() { return tyxColor(253, 253, 253); }
tyxColor themeBlack() { return tyxColor(0, 0, 0); }
tyxColor themeLightGray() { return tyxColor(246, 246, 246); }
tyxColor defaultHighlightColor() { return tyxColor(231, 231, 169); }

// True gives the full 255 white, not themeWhite's 253; false follows any change to
// themePanelColor.
tyxColor panelColorOrWhite(bool white) { return white ? tyxColor(255, 255, 255) : themePanelColor(); }

// The black is written out here, so a change to themeBlack would not reach it, while the false
// case follows themeBorderColor.
tyxColor borderColorOrBlack(bool black) { return black ? tyxColor(0, 0, 0) : themeBorderColor(); }

// No name selects another scheme (see the header); nothing to change.
void setTheme(const tyxString&) {}
