#pragma once
#include "DemoCaption.h"
#include "DemoPages.h"

#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

#include <string>

// The demo's main frame: a caption row over three cards. F2, F3 and F4 switch cards,
// F5 opens the modal dialog, Escape closes the frame.
class DemoFrame : public tyxFrame {
public:
    explicit DemoFrame(const std::string& imagesFolder);

    // Headless: what to write once the frame shows (the frame, or the open dialog).
    void setScreenshot(const std::string& path, bool ofDialog);
    int getDialogsShown() const { return dialogsShown; }

    void windowOpened(WindowEvent& event) override;
    void windowActivated(WindowEvent& event) override;
    void keyF2(KeyEvent& event) override;
    void keyF3(KeyEvent& event) override;
    void keyF4(KeyEvent& event) override;
    void keyF5(KeyEvent& event) override;
    void keyEscape(KeyEvent& event) override;

private:
    void openDialog();

    DemoCaption caption;
    tyxCardPanel cards;
    tyxTablePanel welcomeCard;
    tyxTablePanel drawingCard;
    tyxTablePanel platformCard;
    DemoCaption welcome;
    DrawingPage drawing;
    PlatformPage platform;
    std::string screenshotPath;
    bool screenshotOfDialog = false;
    int dialogsShown = 0;
};
