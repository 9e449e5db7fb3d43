#pragma once
#include "DemoCaption.h"
#include "DemoPages.h"
#include "calendars/CalendarsDemo.h"
#include "controls/ControlsDemo.h"
#include "grid/GridDemo.h"
#include "panels/PanelsDemo.h"
#include "inputs/InputsDemo.h"
#include "touch/TouchDemo.h"
#include "printing/PrintingDemo.h"
#include "ticket/TicketDemo.h"

#include "framework/ui/tyxCardPanel.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

#include <string>

// The demo's main frame: a caption row over ten cards. F2, F3, F4, F6 to F12 switch cards
// (F8 again on the printing card opens its number prompt, F11 again on the touch card shows
// the grid card), F5 opens the modal dialog,
// Escape closes the frame.
class DemoFrame : public tyxFrame {
public:
    // What a headless run writes once the frame shows. The panels pictures stay last.
    enum class Screenshot {
        drawingCard,
        controlsCard,
        inputsCard,
        printingCard,
        gridCard,
        dialog,
        calendarsCard,
        appointmentDialog,
        touchCard,
        ticketCard,
        keyboardDialog,
        pickNumberDialog,
        dateRangeDialog,
        reportPreview,
        panelsCard,
        fileDialog,
        colorDialog
    };

    explicit DemoFrame(const std::string& imagesFolder);

    void setScreenshot(const std::string& path, Screenshot kind);
    int getDialogsShown() const { return dialogsShown; }

    void windowOpened(WindowEvent& event) override;
    void windowActivated(WindowEvent& event) override;
    void keyF2(KeyEvent& event) override;
    void keyF3(KeyEvent& event) override;
    void keyF4(KeyEvent& event) override;
    void keyF5(KeyEvent& event) override;
    void keyF6(KeyEvent& event) override;
    void keyF7(KeyEvent& event) override;
    void keyF8(KeyEvent& event) override;
    void keyF9(KeyEvent& event) override;
    void keyF10(KeyEvent& event) override;
    void keyF11(KeyEvent& event) override;
    void keyF12(KeyEvent& event) override;
    void keyEscape(KeyEvent& event) override;

private:
    void openDialog();
    // The inputs card with the long list open, as one picture.
    void writeInputsPicture();

    DemoCaption caption;
    tyxCardPanel cards;
    tyxTablePanel welcomeCard;
    tyxTablePanel drawingCard;
    tyxTablePanel platformCard;
    DemoCaption welcome;
    DrawingPage drawing;
    PlatformPage platform;
    ControlsPage controls;
    InputsPage inputs;
    PrintingPage printing;
    CalendarsPage calendars;
    TouchPage touch;
    TicketPage ticket;
    GridPage grid;
    PanelsPage panels;
    std::string screenshotPath;
    Screenshot screenshotKind = Screenshot::drawingCard;
    int dialogsShown = 0;
};
