#include "framework/ui/tyxPrinter.h"

#include "framework/core/tyxApplication.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/tyxPrintDialog.h"

#include <algorithm>

namespace {

bool isInstalled(const tyxString& name)
{
    std::vector<tyxString> printers;
    theApplication().getInstalledPrinters(printers);
    return std::find(printers.begin(), printers.end(), name) != printers.end();
}

// A margin pair in whole percent, so that the pair leaves at least one percent.
void clampPair(int& first, int& second)
{
    first = std::clamp(first, 0, 99);
    second = std::clamp(second, 0, 99 - first);
}

} // namespace

tyxPrinter::tyxPrinter() = default;

tyxPrinter::~tyxPrinter()
{
    release();
}

void tyxPrinter::release()
{
    job.abort();
    getNativeGraphic()->releaseMemory();
    isOpen = 0;
    documentStarted = 0;
}

bool tyxPrinter::open(const tyxString& name)
{
    if (isOpen)
        release();
    printerName = name;
    if (printerName.isEmpty() || !isInstalled(printerName)) {
        if (!tyxPrintDialog::choosePrinter(printerName))
            return false;
    }
    if (!job.open(printerName))
        return false;
    getNativeGraphic()->attachDC(job.getSurface());
    isOpen = 1;
    return true;
}

bool tyxPrinter::startDocument()
{
    if (!isOpen)
        return false;
    job.setDocumentName(u"tyxPrintJob");
    documentStarted = 1;
    return true;
}

bool tyxPrinter::startPage()
{
    return isOpen && documentStarted;
}

bool tyxPrinter::endPage()
{
    return isOpen && documentStarted && job.endPage();
}

bool tyxPrinter::endDocument()
{
    if (!isOpen || !documentStarted)
        return false;
    const bool printed = job.finish();
    getNativeGraphic()->releaseMemory();
    isOpen = 0;
    documentStarted = 0;
    return printed;
}

bool tyxPrinter::abortDocument()
{
    if (!isOpen)
        return false;
    release();
    return true;
}

bool tyxPrinter::getPrintableArea(tyxRect& out, int left, int top, int right, int bottom) const
{
    if (!isOpen)
        return false;
    clampPair(left, right);
    clampPair(top, bottom);
    const int width = job.getPageWidth();
    const int height = job.getPageHeight();
    out = tyxRect(width * left / 100, height * top / 100, width - width * (left + right) / 100,
                  height - height * (top + bottom) / 100);
    return true;
}
