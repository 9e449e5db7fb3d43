#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxLabel.h"

#include <memory>
#include <vector>

// "Print": the installed printers (one button each) with OK and Cancel. A printer button
// chooses that printer; OK or Enter accepts the chosen one (the first at the start);
// Cancel, Escape and the close box leave nothing chosen.
class tyxPrintDialog : public tyxDialog {
public:
    tyxPrintDialog();
    ~tyxPrintDialog() override;

    // Runs the dialog without an owner; true with the printer's name when accepted.
    // Headless, the next queued answer decides: code 1 and the printer's name, anything
    // else cancels.
    static bool choosePrinter(tyxString& printerName);

    int run(tyxComponent* owner);
    int getResult() const { return result; }
    tyxString getChosenPrinter() const { return result == 1 ? chosen : tyxString(); }
    int getPrinterCount() const { return static_cast<int>(printers.size()); }
    const tyxButton& getOkButton() const { return okButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }
    tyxButton* getPrinterButton(int index);

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;

private:
    void choose(int index);
    void finish(int accepted);

    std::vector<tyxString> printers;
    std::vector<std::unique_ptr<tyxButton>> printerButtons;
    tyxLabel promptLabel;
    tyxLabel chosenLabel;
    tyxButton okButton;
    tyxButton cancelButton;
    tyxString chosen;
    int built = 0;
    int result = 0;
};
