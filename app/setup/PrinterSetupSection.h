#pragma once
#include "framework/core/tyxPrinterRecord.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxButton.h"
#include "framework/ui/tyxCheckBox.h"
#include "framework/ui/tyxComboBox.h"
#include "framework/ui/tyxFormLayout.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"
#include "framework/ui/tyxSpinner.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxTextField.h"

#include <vector>

class tyxActionHandler;

// One tab of the printer setup: the printer, port, font and margins of one kind of
// printout, edited as one printer settings record.
class PrinterSetupSection {
public:
    // kind is one of the record kinds; only receipts and kitchen printouts have a port
    // and the receipt-printer and active flags.
    PrinterSetupSection(int kind, const tyxString& tabName, const tyxString& heading);
    PrinterSetupSection(const PrinterSetupSection&) = delete;
    PrinterSetupSection& operator=(const PrinterSetupSection&) = delete;

    // "No Selection" first, then the printers in the order given.
    void fillPrinters(const std::vector<tyxString>& printers);
    // The grid of the tab, once; selectFontHandler gets the "Select Font" clicks.
    void build(tyxActionHandler* selectFontHandler);
    // The controls from a stored record; a printer that is not in the list leaves none chosen.
    void load(const tyxPrinterRecord& record);
    tyxPrinterRecord toRecord() const;

    int getKind() const { return kind; }
    bool hasPort() const { return kind != tyxPrinterRecord::reportKind; }
    tyxString getTabName() const { return tabName; }

    tyxTablePanel& getPanel() { return panel; }
    tyxComboBox& getPrinterList() { return printerList; }
    tyxComboBox& getPortList() { return portList; }
    tyxCheckBox& getReceiptPrinterBox() { return receiptPrinterBox; }
    tyxCheckBox& getActiveBox() { return activeBox; }
    tyxCheckBox& getSpareBox() { return spareBox; }
    tyxTextField& getFontNameField() { return fontNameField; }
    tyxMaskedField& getFontSizeField() { return fontSizeField; }
    tyxButton& getSelectFontButton() { return selectFontButton; }
    tyxSpinner& getLeftMargin() { return leftMargin; }
    tyxSpinner& getTopMargin() { return topMargin; }
    tyxSpinner& getRightMargin() { return rightMargin; }
    tyxSpinner& getBottomMargin() { return bottomMargin; }
    tyxLabel& getHeading() { return heading; }
    const tyxFormLayout& getLayout() const { return layout; }

    static constexpr const char16_t* noSelectionText = u"No Selection";
    static constexpr const char16_t* noSelectionValue = u"NOSELECTION";

private:
    int kind;
    tyxString tabName;
    tyxTablePanel panel;
    tyxComboBox printerList;
    tyxComboBox portList;
    tyxCheckBox receiptPrinterBox;
    // Never placed: they carry the stored flags through a save.
    tyxCheckBox activeBox;
    tyxCheckBox spareBox;
    tyxTextField fontNameField;
    tyxMaskedField fontSizeField;
    tyxButton selectFontButton;
    tyxSpinner leftMargin;
    tyxSpinner topMargin;
    tyxSpinner rightMargin;
    tyxSpinner bottomMargin;
    tyxLabel heading;
    tyxFormLayout layout;
};
