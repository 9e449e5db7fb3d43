#pragma once
#include "framework/core/tyxString.h"
#include "framework/platform/Surface.h"

// One printout of the printer device and the line printer: a private temporary PDF at
// 600 dots per inch on the queue's default page size (Letter 5100 x 6600 when it names
// none). Ending the job on a queue submits the file under the job's name; on "PDF" the
// file moves into the data folder's "prints" folder under a unique name. An abort, or
// destroying an unfinished job, throws the file away.
class PrintJob {
public:
    static constexpr int dotsPerInch = 600;

    PrintJob() = default;
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // A new document for the printer (an earlier unfinished one is discarded).
    bool open(const tyxString& printerName);
    bool isOpen() const { return surface.isPdf(); }
    native::Surface* getSurface() { return isOpen() ? &surface : nullptr; }
    int getPageWidth() const { return pageWidth; }
    int getPageHeight() const { return pageHeight; }

    void setDocumentName(const tyxString& name) { documentName = name; }
    // Ends the page being drawn; the next drawing lands on a new page.
    bool endPage();
    // Writes the document and hands it on. A document without a finished page prints
    // nothing and succeeds. False, with the reason in getLastError, when the file cannot
    // be written, moved or submitted.
    bool finish();
    void abort();

    // The kept file of the last finish on "PDF", else empty.
    tyxString getOutputFile() const { return outputFile; }
    tyxString getLastError() const { return lastError; }

private:
    bool fail(const tyxString& text);
    void discardFile();

    native::Surface surface;
    tyxString printer;
    tyxString documentName;
    std::string path; // the temporary PDF
    int pageWidth = 0;
    int pageHeight = 0;
    int pagesEnded = 0;
    tyxString outputFile;
    tyxString lastError;
};
