#pragma once
#include "DemoCaption.h"

#include "framework/ui/tyxDialog.h"

#include <string>

// The demo's modal dialog: on opening it asks a question in a message box and shows
// the answer; Escape or the close box closes it.
class DemoDialog : public tyxDialog {
public:
    DemoDialog();
    // Headless: write the open dialog as a PNG once the answer shows, then close.
    void setScreenshotPath(const std::string& path) { screenshotPath = path; }
    int getAnswer() const { return answer; }

    void windowOpened(WindowEvent& event) override;
    void windowActivated(WindowEvent& event) override;
    void onCancel() override;

private:
    DemoCaption heading;
    DemoCaption body;
    int answer = 0;
    std::string screenshotPath;
};
