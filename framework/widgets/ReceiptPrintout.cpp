/*
 * Drives one print job: begin opens the printer and the first page, fit is asked before each row
 * and breaks pages, and finish closes the job. A refused page break aborts the document and is
 * remembered, so later calls to fit and finish only report failure.
 */
#include "framework/widgets/ReceiptPrintout.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxPrinterRecord.h"

bool ReceiptPrintout::begin(bool kitchen)
{
    tyxPrinterRecord settings;
    if (kitchen)
        theApplication().getKitchenPrinterSettings(settings);
    else
        theApplication().getReceiptPrinterSettings(settings);
    if (!printer.open(settings.printerName))
        return false;
    printer.getPrintableArea(area, static_cast<int>(settings.marginLeft), static_cast<int>(settings.marginTop),
                             static_cast<int>(settings.marginRight), static_cast<int>(settings.marginBottom));
    if (!printer.startDocument())
        return false;
    // The document is already started here, so it has to be aborted, not merely left.
    if (!printer.startPage()) {
        printer.abortDocument();
        return false;
    }
    fontName = settings.fontName.isEmpty() ? tyxString(u"Arial") : settings.fontName;
    fontSize = settings.fontSize >= 1 ? static_cast<int>(settings.fontSize) : 10;
    printer.setForegroundColor(tyxColor(0, 0, 0));
    printer.setFont(fontName, fontSize, 1, 0, 0);
    rowHeight = printer.getTextHeight(u"M");
    // At least three rows must fit: a row height of 20 needs an area height of 60 or more.
    if (rowHeight <= 0 || rowHeight * 3 > area.height) {
        // No row fits on the page: nothing could be printed.
        printer.abortDocument();
        return false;
    }
    return true;
}

bool ReceiptPrintout::fit(int& y, int rows)
{
    if (failed)
        return false;
    // The bottom edge is inclusive: two rows of 20 at y 100 cover 100 to 139 and fit when the
    // bottom is 139.
    if (y + rows * rowHeight - 1 <= area.getBottom())
        return true;
    if (!printer.endPage() || !printer.startPage()) {
        printer.abortDocument();
        failed = true;
        return false;
    }
    printer.setFont(fontName, fontSize, 1, 0, 0);
    y = area.y + rowHeight;
    return true;
}

bool ReceiptPrintout::finish()
{
    if (failed)
        return false;
    if (!printer.endPage()) {
        printer.abortDocument();
        return false;
    }
    return printer.endDocument();
}

tyxString ReceiptPrintout::dateText()
{
    const tyxString stamp = nowStamp();
    // A stamp of 14 characters is cut as YYYYMMDDhhmmss; one of another length is returned
    // unchanged.
    if (stamp.length() != 14)
        return stamp;
    return stamp.substring(4, 2) + u"/" + stamp.substring(6, 2) + u"/" + stamp.substring(0, 4) + u"-" +
           stamp.substring(8, 2) + u":" + stamp.substring(10, 2) + u":" + stamp.substring(12, 2);
}
