#include "framework/core/FileChooserHook.h"

#include "framework/core/tyxApplication.h"

#include <utility>

namespace {

FileChooserHook& installedHook()
{
    static FileChooserHook hook;
    return hook;
}

} // namespace

void setFileChooserHook(FileChooserHook hook) { installedHook() = std::move(hook); }

bool hasFileChooserHook() { return static_cast<bool>(installedHook()); }

bool runFileChooser(const FileChooserRequest& request, tyxString& path)
{
    // Copy first: the dialog's own loop may replace the hook while it runs.
    FileChooserHook hook = installedHook();
    if (hook)
        return hook(request, path);
    theApplication().writeLog(request.title + u": no file dialog is available");
    return false;
}
