#include "app/setup/PrintersSetupDialog.h"

#include "framework/core/InstalledPrinters.h"
#include "framework/core/tyxPrinterRecordManager.h"
#include "framework/ui/SettingDialogs.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

PrintersSetupDialog::PrintersSetupDialog()
    : receipts(tyxPrinterRecord::receiptKind, u"Station Printer", u"Settings for Customer Receipts"),
      reports(tyxPrinterRecord::reportKind, u"Report Printer", u"Settings for Back-office Reports"),
      kitchen(tyxPrinterRecord::kitchenKind, u"Kitchen Printer", u"Settings for Kitchen Printouts")
{
    setUpButtons({{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void PrintersSetupDialog::windowOpened(WindowEvent&) { buildUi(); }

void PrintersSetupDialog::buildUi()
{
    setTitle(u"Printer Setup");
    setSize(480, 460);
    setCentered(1);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr || layout.isApplied())
        return;
    result = 0;
    receipts.build(this);
    reports.build(this);
    kitchen.build(this);
    tabs.addTab(receipts.getTabName(), 1, &receipts.getPanel());
    tabs.addTab(reports.getTabName(), 2, &reports.getPanel());
    if (showKitchenPrinter)
        tabs.addTab(kitchen.getTabName(), 3, &kitchen.getPanel());
    tabs.setSelectionHandler(this);
    layout.insets(20)
        .columns({fill, 100, 100})
        .rows({fill, 15, 30})
        .cells({{&tabs, 0, 0, 3}, {&saveButton, 1, 2}, {&cancelButton, 2, 2}})
        .applyTo(*panel);
    loadPrinters();
}

void PrintersSetupDialog::loadPrinters()
{
    std::vector<tyxString> printers;
    listInstalledPrinters(printers);
    for (PrinterSetupSection* section : {&receipts, &reports, &kitchen})
        section->fillPrinters(printers);
    kitchenAsLoaded = kitchen.toRecord();
    // A file that cannot be opened gives no records: the initial values stay. Records read
    // before a damaged one are shown, as the printing services use them.
    std::vector<tyxPrinterRecord> records;
    tyxPrinterRecordManager().loadPrinters(records);
    for (const tyxPrinterRecord& record : records) {
        if (record.kind == tyxPrinterRecord::receiptKind) {
            receipts.load(record);
        } else if (record.kind == tyxPrinterRecord::reportKind) {
            reports.load(record);
        } else if (record.kind == tyxPrinterRecord::kitchenKind) {
            kitchen.load(record);
            kitchenAsLoaded = record;
        }
    }
}

void PrintersSetupDialog::chooseFont(PrinterSetupSection& section)
{
    tyxString face = section.getFontNameField().getText();
    double size = static_cast<double>(section.getFontSizeField().getText().toLong());
    int bold = 0, italic = 0, underlined = 0;
    if (!askFont(this, face, &size, &bold, &italic, &underlined))
        return;
    section.getFontNameField().setText(face);
    section.getFontSizeField().setText(tyxString::fromDouble(size, 0));
}

bool PrintersSetupDialog::save()
{
    // The kitchen tab is hidden unless asked for: its record goes back untouched then, so
    // a kitchen printer that is not installed here is not dropped unseen.
    const tyxPrinterRecord kitchenRecord = showKitchenPrinter ? kitchen.toRecord() : kitchenAsLoaded;
    const std::vector<tyxPrinterRecord> records = {receipts.toRecord(), kitchenRecord, reports.toRecord()};
    if (!tyxPrinterRecordManager().savePrinters(records)) {
        showErrorMessage(u"Error saving printer settings", u"Unknown error");
        return false;
    }
    result = 1;
    close();
    return true;
}

void PrintersSetupDialog::onAccept() { save(); }

void PrintersSetupDialog::onCancel()
{
    result = 0;
    close();
}

void PrintersSetupDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId()) {
        save();
    } else if (event.sourceId == cancelButton.getId()) {
        onCancel();
    } else {
        for (PrinterSetupSection* section : {&receipts, &reports, &kitchen})
            if (event.sourceId == section->getSelectFontButton().getId())
                chooseFont(*section);
    }
}
