#pragma once
#include "framework/core/tyxColor.h"
#include "framework/core/tyxString.h"

// The program's global objects. Each lives in the layer that owns its type, is built on
// first use through its accessor, and is torn down by the one shut-down call below, which
// main and the test fixtures make. The numbers give the order of the objects: teardown
// runs from the highest number down, so the scratch database (15) is closed before the
// application object (5) deletes the main database object, and the current user's rights
// (1) go last.
enum class GlobalObject {
    currentUserRights = 1,
    settingsFilePath = 2,
    programVersion = 3,
    reportTextGray = 4,
    theApplication = 5,
    formShadowColor = 6,
    formBackgroundColor = 7,
    toolBarColorName = 8,
    languageDictionary = 9,
    languageSettings = 10,
    appointmentStatusColors = 11,
    base64Alphabet = 12,
    fontNameList = 13,
    scratchDatabasePath = 14,
    scratchDatabase = 15,
    fileBrowserFolder = 16,
};

// Records how one global object is torn down; its accessor calls this when it builds the
// object. A second registration of the same object replaces the first.
void registerGlobalTeardown(GlobalObject object, void (*teardown)());
// Tears down every object built since the last call, from number 16 down to 1, each once.
// Afterwards the accessors build fresh objects again on their next use.
void shutDownGlobalObjects();

// The globals of the foundation.
// Start-up builds the settings file path into it (empty at first).
tyxString& settingsFilePath();
// "2.26": compared with the version stored in the database, and shown.
tyxString& programVersion();
// 92, 92, 92: the text colour report builders give the report viewer's cells.
tyxColor& reportTextGray();
// "silver": the tool bar's colour name; start-up replaces it with the theme file's
// "DefaultColor".
tyxString& toolBarColorName();
