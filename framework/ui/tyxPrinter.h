#pragma once
#include "framework/core/tyxRect.h"
#include "framework/core/tyxString.h"
#include "framework/ui/PrintJob.h"
#include "framework/ui/tyxDrawable.h"

// A drawing context whose device is a printout (see PrintJob): open on a printer name,
// start the document and a page, ask for the printable area inside the margins, draw
// with the ordinary drawing operations in printer dots (600 per inch, origin at the
// sheet's corner), end the page and the document, or abort it.
class tyxPrinter : public tyxDrawable {
public:
    tyxPrinter();
    ~tyxPrinter() override;

    // Releases an open printout first. An empty or unknown name shows the print dialog;
    // false when it is cancelled or the printout cannot be made.
    bool open(const tyxString& printerName);
    bool isOpened() const { return isOpen != 0; }
    bool startDocument();
    bool startPage();
    bool endPage();
    // Prints (or keeps) the document; false when that failed (see getLastError).
    bool endDocument();
    bool abortDocument();
    // The rectangle inside margins in whole percent of the sheet. Each margin counts from
    // 0 to 99 and a pair of opposite margins together stays below 100, so the area never
    // turns negative. False and out untouched when not open.
    bool getPrintableArea(tyxRect& out, int left, int top, int right, int bottom) const;

    tyxString getPrinterName() const { return printerName; }
    // The kept file of a document ended on "PDF" (also written to the log).
    tyxString getOutputFile() const { return job.getOutputFile(); }
    tyxString getLastError() const { return job.getLastError(); }

private:
    void release();

    PrintJob job;
    tyxString printerName;
    int isOpen = 0;
    int documentStarted = 0;
};
