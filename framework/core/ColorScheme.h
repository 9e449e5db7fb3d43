#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"

// The colour scheme: the fixed colours of the user interface. The drawing context's
// default colours wrap these; components take their colours from there. Each function
// returns a new colour; they are pure.
//
// Only the standard scheme is in force: setTheme accepts any name and keeps that scheme
// (a theme entry reaches only the tool bar's colour name, which start-up reads from the
// theme file).

tyxColor themeWindowColor();      // 255, 255, 255: content areas such as report rows
tyxColor themeTextColor();        // 0, 0, 0: text on content areas
tyxColor themePanelColor();       // 230, 230, 230
tyxColor themeBorderColor();      // 128, 128, 128: borders, frames and grid lines
tyxColor themeCaptionTextColor(); // 0, 0, 0: column captions of grids and calendars
tyxColor themeHeaderColor();      // 240, 240, 240: button faces
tyxColor themeHeaderTextColor();  // 0, 0, 0: button captions
tyxColor themeSelectionColor();   // 177, 218, 250: selected text, rows and items
tyxColor themeWhite();            // 253, 253, 253: input field background
tyxColor themeBlack();            // 0, 0, 0: default text and lines, input field text
tyxColor themeLightGray();        // 246, 246, 246: default background of panels and windows
tyxColor defaultHighlightColor(); // 231, 231, 169

// 255, 255, 255 when white is set, else themePanelColor.
tyxColor panelColorOrWhite(bool white);
// 0, 0, 0 when black is set, else themeBorderColor.
tyxColor borderColorOrBlack(bool black);

// Called with the theme file's "DefaultColor" and by the theme chooser; the scheme stays
// the standard scheme whatever the name.
void setTheme(const tyxString& name);
