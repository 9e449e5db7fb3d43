#pragma once
#include "framework/core/tyxColor.h"

// The colours controls paint with. They are read at every paint, so a change of the
// colour scheme shows at the next repaint.
tyxColor defaultBackgroundColor();  // panels, bars, the background of button faces
tyxColor defaultTextColor();        // ordinary text and lines
tyxColor defaultWindowColor();      // content areas such as rows of lists and reports
tyxColor defaultWindowTextColor();  // text on content areas
tyxColor defaultSelectionColor();   // selected text, rows, items and pressed buttons
tyxColor defaultPanelColor();       // background of fields that cannot be edited
tyxColor defaultBorderColor();      // borders and grid lines
tyxColor defaultFieldColor();       // input fields
tyxColor defaultFieldTextColor();   // text of input fields
tyxColor defaultCaptionTextColor(); // column captions of grids and calendars
tyxColor defaultBarColor();         // header and paging bars of grids
tyxColor defaultBarTextColor();     // text of those bars
tyxColor defaultButtonColor();      // button faces
tyxColor defaultButtonTextColor();  // button captions
// White when white is set, else the scheme's panel colour.
tyxColor defaultFieldBackgroundColor(bool white);
// Black when highlighted, else the scheme's border colour.
tyxColor defaultFieldBorderColor(bool highlighted);
tyxColor paleYellowColor();
