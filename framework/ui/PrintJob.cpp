/*
 * Carries one printout from an empty temporary PDF to its destination. open creates the file and
 * the surface to draw on, endPage counts completed pages, and finish submits the file to a queue,
 * moves it into the prints folder or drops it. path names the temporary file for as long as the
 * job owns it; discardFile deletes the file and clears path, so abort does no harm when nothing is
 * open or when it runs twice.
 */
#include "framework/ui/PrintJob.h"

#include "framework/core/DataFolders.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Platform.h"

#include <filesystem>
#include <system_error>

PrintJob::~PrintJob()
{
    abort();
}

bool PrintJob::open(const tyxString& printerName)
{
    // Must come before path is overwritten, or the earlier job's temporary file would stay on disk
    // with nothing left to name it. documentName is not reset, so a name set before open still
    // applies.
    abort();
    outputFile = tyxString();
    lastError = tyxString();
    printer = printerName;
    pagesEnded = 0;
    path = createUniqueTemporaryFile("print-", ".pdf");
    if (path.empty())
        return fail(u"no temporary file for the printout");
    double widthPoints = 0, heightPoints = 0;
    native::defaultPageSize(printer.toUtf8(), widthPoints, heightPoints);
    if (!surface.createPdf(path, widthPoints, heightPoints, dotsPerInch)) {
        discardFile();
        return fail(u"the printout cannot be written");
    }
    // Taken from the surface, in dots rather than points: a Letter page of 612 x 792 points at 600
    // dots per inch gives 5100 x 6600.
    pageWidth = surface.width();
    pageHeight = surface.height();
    return true;
}

bool PrintJob::endPage()
{
    if (!isOpen() || !surface.newPage())
        return false;
    ++pagesEnded;
    return true;
}

bool PrintJob::finish()
{
    if (!isOpen())
        return false;
    // Only endPage raises the count, so a document that was drawn on but never had a page ended is
    // dropped as well.
    if (pagesEnded == 0) {
        // Nothing was printed: no blank sheet.
        surface.release();
        discardFile();
        return true;
    }
    if (!surface.finishPdf()) {
        discardFile();
        return fail(u"the printout cannot be written");
    }
    if (printer.toUtf8() != native::pdfPrinterName) {
        const int job = native::printFile(printer.toUtf8(), path, documentName.toUtf8());
        const std::string reason = native::getLastErrorText();
        // The file goes whether or not the queue accepted it, so printFile must have finished with
        // it by the time it returns.
        discardFile();
        if (job <= 0)
            return fail(utf8ToWide(reason));
        return true;
    }
    const std::string dataFolder = theApplication().getDataFolder().isEmpty()
                                       ? dataFolderPath()
                                       : theApplication().getDataFolder().toUtf8();
    const std::string folder = dataFolder + "/prints";
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    // This creates the file as well as choosing its name, which reserves the name until the
    // printout replaces it. A document named "Report" gets a file name starting with "Report-".
    const std::string kept = createUniqueFileIn(folder, documentName.isEmpty() ? "print-" : documentName.toUtf8() + "-", ".pdf");
    if (kept.empty()) {
        discardFile();
        return fail(utf8ToWide("no file for the printout in " + folder));
    }
    std::filesystem::rename(path, kept, error);
    if (error) {
        // Another file system: copy over the empty file made for it (mode 0600 stays).
        error.clear();
        std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing, error);
        std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, error);
        discardFile();
        if (error) {
            std::filesystem::remove(kept, error);
            return fail(utf8ToWide("the printout cannot be kept in " + folder));
        }
    }
    // The job no longer owns a temporary file; a path left set would make a later abort remove
    // whatever bears that name by then.
    path.clear();
    outputFile = utf8ToWide(kept);
    theApplication().writeLog(u"Printout kept in " + outputFile);
    return true;
}

void PrintJob::abort()
{
    if (surface.isPdf())
        surface.release();
    discardFile();
}

bool PrintJob::fail(const tyxString& text)
{
    lastError = text;
    return false;
}

void PrintJob::discardFile()
{
    if (path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    path.clear();
}
