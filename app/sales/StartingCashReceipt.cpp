#include "app/sales/StartingCashReceipt.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxPrinterRecord.h"
#include "framework/widgets/ReceiptPrintout.h"

namespace {

constexpr int leftAligned = 0;
constexpr int centred = 1;
constexpr int rightAligned = 2;

tyxString trimmed(const tyxString& text)
{
    tyxString copy = text;
    return copy.trim();
}

class Lines {
public:
    explicit Lines(ReceiptPrintout& out) : printout(out), y(out.area.y + out.rowHeight) {}

    bool ok() const { return fine; }
    // One band: each text in its third of the width or across it, as the alignment says.
    void band(const tyxString& left, const tyxString& middle, const tyxString& right)
    {
        if (!fine || !(fine = printout.fit(y)))
            return;
        const tyxRect& area = printout.area;
        const tyxRect whole(area.x, y, area.width, printout.rowHeight);
        if (!left.isEmpty())
            printout.printer.drawText(left, whole, leftAligned, 1, 1);
        if (!middle.isEmpty())
            printout.printer.drawText(middle, whole, centred, 1, 1);
        if (!right.isEmpty())
            printout.printer.drawText(right, whole, rightAligned, 1, 1);
        y += printout.rowHeight;
    }
    // A line under the band just printed, then one empty band.
    void rule()
    {
        if (!fine)
            return;
        const tyxRect& area = printout.area;
        printout.printer.drawLine(area.x, y, area.x + area.width, y);
        y += printout.rowHeight;
    }

private:
    ReceiptPrintout& printout;
    int y;
    bool fine = true;
};

} // namespace

bool printStartingCashReceipt(const tyxString& shiftStart, const StartingCash& cash)
{
    ReceiptPrintout printout;
    if (!printout.begin(false))
        return false;
    tyxPrinterRecord settings;
    theApplication().getReceiptPrinterSettings(settings);
    const tyxString face = settings.fontName.isEmpty() ? tyxString(u"Arial") : settings.fontName;
    const int size = settings.fontSize >= 1 ? static_cast<int>(settings.fontSize) : 10;
    printout.printer.setFont(face, size, 0, 0, 0);

    Lines lines(printout);
    lines.band(u"Date:", u"", nowForDisplay());
    lines.band(u"Shift Start Date/Time:", u"", shiftStart);
    lines.rule();
    lines.band(u"", u"STARTING CASH", u"");
    lines.band(u"Denomination", u"Count", u"Amount");
    lines.rule();
    double total = 0;
    for (int n = 0; n < StartingCash::rows; ++n) {
        const tyxString caption = trimmed(cash.captions[n]);
        if (caption.isEmpty())
            continue;
        const tyxString count = trimmed(cash.counts[n]);
        const double amount = count.toDouble() * caption.toDouble();
        total += amount;
        lines.band(u"   " + cash.captions[n], cash.counts[n], tyxString::fromDouble(amount, 2));
    }
    const double other = trimmed(cash.otherAmount).toDouble();
    total += other;
    lines.band(u"   Other Amount", u"", tyxString::fromDouble(other, 2));
    lines.rule();
    lines.band(u"   Total:", u"", tyxString::fromDouble(total, 2));
    if (!lines.ok())
        return false;
    return printout.finish();
}
