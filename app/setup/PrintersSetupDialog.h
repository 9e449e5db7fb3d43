#pragma once
#include "app/setup/PrinterSetupSection.h"
#include "framework/core/tyxPrinterRecord.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxDialog.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxSelectionHandler.h"
#include "framework/ui/tyxTabbedPane.h"

// "Printer Setup": the printer, font, port and margins of customer receipts, back-office
// reports and kitchen printouts, stored in the printer settings file. Save (or Enter)
// writes all three records; Cancel, Escape and the close box write nothing.
class PrintersSetupDialog : public tyxDialog, public tyxSelectionHandler {
public:
    PrintersSetupDialog();

    // Off unless a caller turns it on before showing the dialog. While the kitchen tab is
    // hidden its record is written back as it was loaded.
    int showKitchenPrinter = 0;
    // 1 after a successful save.
    int result = 0;

    // Writes the three records; false (after the error box) when the file was not written.
    bool save();

    void windowOpened(WindowEvent& event) override;
    void onAccept() override;
    void onCancel() override;
    void actionPerformed(ActionEvent& event) override;
    void selectionChanged(SelectionEvent&) override {}

    PrinterSetupSection& getReceiptSection() { return receipts; }
    PrinterSetupSection& getReportSection() { return reports; }
    PrinterSetupSection& getKitchenSection() { return kitchen; }
    tyxTabbedPane& getTabs() { return tabs; }
    const tyxButton& getSaveButton() const { return saveButton; }
    const tyxButton& getCancelButton() const { return cancelButton; }

private:
    void buildUi();
    void loadPrinters();
    void chooseFont(PrinterSetupSection& section);

    PrinterSetupSection receipts;
    PrinterSetupSection reports;
    PrinterSetupSection kitchen;
    // The kitchen record as the file gave it (or as the initial controls make it).
    tyxPrinterRecord kitchenAsLoaded;
    tyxTabbedPane tabs;
    tyxButton saveButton;
    tyxButton cancelButton;
    tyxFormLayout layout;
};
