#pragma once
#include "framework/ui/tyxActionHandler.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxGiftCertificate.h"
#include "framework/ui/tyxStatusBar.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxToolBar.h"

#include <array>
#include <string>

// The printing page of the demo, one card: a tool bar (a drop-down "Print" button and
// more buttons than fit, so its right arrow shows), the gift certificate, buttons that
// open each ask dialog and print, and a status bar that reports every answer.
class PrintingPage : public tyxTablePanel, public tyxActionHandler {
public:
    explicit PrintingPage(const std::string& imagesFolder);
    ~PrintingPage() override;

    void openDialog(int command);
    void actionPerformed(ActionEvent& event) override;

    static constexpr int askText = 1;
    static constexpr int askPassword = 2;
    static constexpr int askNoteText = 3;
    static constexpr int askCode = 4;
    static constexpr int askQuantity = 5;
    static constexpr int askDiscount = 6;
    static constexpr int askTwo = 7;
    static constexpr int askThree = 8;
    static constexpr int askFour = 9;
    static constexpr int printMenu = 20;
    static constexpr int printCertificate = 21;
    static constexpr int printReport = 22;

private:
    void report(const tyxString& text);
    void printTwoPageReport();

    tyxToolBar toolBar;
    tyxGiftCertificate certificate;
    tyxTablePanel buttonRow;
    std::array<tyxButton, 11> buttons;
    tyxStatusBar statusBar;
};
