#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/tyxPrinter.h"

// One printout of the order ticket (receipt or kitchen ticket) on the printer of its
// kind: the settings' printer, font and margins, the printable area, the row height, and
// rows that continue on a new page where the page ends, so no row is lost.
class ReceiptPrintout {
public:
    // Opens the printer of that settings kind and starts the document and first page;
    // false when the printer was not opened or the document or page was refused.
    bool begin(bool kitchen);
    // Ends the page and the document; false when the printout was refused.
    bool finish();

    // y of the next row of height rows rows, moved to a new page when it does not fit
    // below y; false when the new page was refused (the document is then aborted).
    bool fit(int& y, int rows = 1);

    // The date as printed: MM/DD/YYYY-hh:mm:ss.
    static tyxString dateText();

    tyxPrinter printer;
    tyxRect area;
    int rowHeight = 0;

private:
    tyxString fontName;
    int fontSize = 10;
    bool failed = false;
};
