#pragma once
#include "framework/core/tyxString.h"

#include <functional>

class tyxComponent;

// The one way code below the user interface shows the open-file dialog. The user interface
// installs the hook at start-up (and the headless backend answers it from the test's queue);
// until then tyxFile::chooseFileToOpen answers as if the dialog had been cancelled.

// What the dialog is asked to show; tyxFile::chooseFileToOpen fills it.
struct FileChooserRequest {
    tyxComponent* owner = nullptr; // null: the main frame owns the dialog
    tyxString title;               // never empty
    tyxString initialName;         // already cut to fit the name box
    tyxString defaultExtension;    // without the dot; "" for none
    tyxString initialFolder;
    bool mustExist = false;        // the chosen file must exist (its folder always must)
};

// Runs the dialog: true with the typed or chosen path in path, false when cancelled.
using FileChooserHook = std::function<bool(const FileChooserRequest& request, tyxString& path)>;

// Replaces the hook; an empty function removes it.
void setFileChooserHook(FileChooserHook hook);
bool hasFileChooserHook();

// Calls the hook; without one writes the title to the diagnostic log and returns false.
bool runFileChooser(const FileChooserRequest& request, tyxString& path);
