#include "app/setup/PrinterSetupSection.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxColor.h"
#include "framework/ui/tyxFont.h"

namespace {

constexpr int centred = 4;
constexpr int fill = tyxFormLayout::fill;

// A whole number as the controls show it.
tyxString whole(double value) { return tyxString::fromDouble(value, 0); }

void setSpinner(tyxSpinner& spinner, double value) { spinner.setText(whole(value)); }

double numberOf(const tyxString& text) { return text.toDouble(); }

} // namespace

PrinterSetupSection::PrinterSetupSection(int sectionKind, const tyxString& name, const tyxString& headingText)
    : kind(sectionKind), tabName(name)
{
    for (const char16_t* port : {u"COM1", u"COM2", u"COM3", u"COM4", u"LPT1", u"LPT2", u"LPT3", u"LPT4"})
        portList.addItem(port, port, 1);
    receiptPrinterBox.setText(u"Is Receipt Printer");
    activeBox.setText(u"Is Active");
    // The face changes only through "Select Font".
    fontNameField.setEnabled(0);
    fontNameField.setText(defaultFontName());
    fontSizeField.setNumericMask(2);
    fontSizeField.setText(tyxString::fromInt(defaultFontSize()));
    selectFontButton.setText(u"Select Font");
    selectFontButton.setImage(theApplication().getImagePath(u"select.gif"), 0);
    selectFontButton.setBackground(tyxColor(0, 128, 128));
    selectFontButton.setForeground(tyxColor(255, 255, 255));
    heading.setText(headingText);
    heading.setAlignment(centred);
    heading.setFont(defaultFontName(), defaultFontSize() + 2, 1, 0);
    panel.setTitle(tabName);
}

void PrinterSetupSection::fillPrinters(const std::vector<tyxString>& printers)
{
    printerList.removeAllItems();
    printerList.addItem(noSelectionText, noSelectionValue, 0);
    for (const tyxString& printer : printers)
        printerList.addItem(printer, printer, 0);
    printerList.setSelectedText(tyxString());
}

void PrinterSetupSection::build(tyxActionHandler* selectFontHandler)
{
    selectFontButton.setActionHandler(selectFontHandler);
    if (layout.isApplied())
        return;
    layout.columns({100, 100, fill, 100}).rows({25, 25, 25, 30, 30, 25, 25, 25, fill});
    layout.fields({{0, u"Printer: ", &printerList, 3}});
    if (hasPort()) {
        layout.fields({{1, u"Port:", &portList}});
        layout.cells({{&receiptPrinterBox, 2, 1, 2}});
    }
    layout
        .fields({{3, u"Font Name:", &fontNameField, 3},
                 {4, u"Font Size:", &fontSizeField},
                 {6, u"Margins-Left:", &leftMargin},
                 {6, u"Top:", &topMargin, 1, 2},
                 {7, u"Right:", &rightMargin},
                 {7, u"Bottom:", &bottomMargin, 1, 2}})
        .cells({{&selectFontButton, 2, 4, 2}, {&heading, 0, 8, 4}});
    layout.applyTo(panel);
}

void PrinterSetupSection::load(const tyxPrinterRecord& record)
{
    printerList.setSelectedText(tyxString());
    if (!record.printerName.isEmpty()) {
        for (int i = 0; i < static_cast<int>(printerList.getItemCount()); ++i) {
            tyxString text, value;
            if (printerList.getItem(i, text, value) && text.equalsIgnoreCase(record.printerName)) {
                printerList.setSelectedIndex(i);
                break;
            }
        }
    }
    if (hasPort()) {
        receiptPrinterBox.setChecked(record.isReceiptPrinter != 0);
        activeBox.setChecked(record.isActive != 0);
        portList.setSelectedText(tyxString());
        const int port = record.port.isEmpty() ? -1 : portList.findItemByText(record.port);
        if (port >= 0)
            portList.setSelectedIndex(port);
    } else {
        spareBox.setChecked(record.spareFlag != 0);
    }
    fontNameField.setText(record.fontName);
    fontSizeField.setText(whole(record.fontSize));
    setSpinner(leftMargin, record.marginLeft);
    setSpinner(topMargin, record.marginTop);
    setSpinner(rightMargin, record.marginRight);
    setSpinner(bottomMargin, record.marginBottom);
}

tyxPrinterRecord PrinterSetupSection::toRecord() const
{
    tyxPrinterRecord record;
    record.kind = kind;
    const tyxString printer = printerList.getSelectedText();
    if (printerList.getSelectedIndex() >= 0 && !printer.equalsIgnoreCase(noSelectionText) &&
        !printer.equalsIgnoreCase(noSelectionValue))
        record.printerName = printer;
    if (hasPort()) {
        record.isReceiptPrinter = receiptPrinterBox.isChecked() ? 1 : 0;
        record.isActive = activeBox.isChecked() ? 1 : 0;
        if (portList.getSelectedIndex() >= 0)
            record.port = portList.getSelectedText();
    } else {
        record.spareFlag = spareBox.isChecked() ? 1 : 0;
    }
    record.fontName = fontNameField.getText();
    record.fontSize = numberOf(fontSizeField.getText());
    record.marginLeft = numberOf(leftMargin.getText());
    record.marginTop = numberOf(topMargin.getText());
    record.marginRight = numberOf(rightMargin.getText());
    record.marginBottom = numberOf(bottomMargin.getText());
    return record;
}
