#include "framework/ui/tyxGiftCertificate.h"

#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxPrinterRecord.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxPrinter.h"

namespace {

const tyxColor navy{0, 64, 96};
const tyxColor green{145, 188, 14};
const tyxColor orange{237, 125, 49};
const tyxColor grey{128, 128, 128};
const tyxColor white{255, 255, 255};

int right(const tyxRect& r) { return r.x + r.width - 1; }
int bottom(const tyxRect& r) { return r.y + r.height - 1; }

} // namespace

tyxGiftCertificate::tyxGiftCertificate()
{
    typeName = u"tyxGiftCertificate";
    paintsOwnBackground = true;
}

tyxGiftCertificate::~tyxGiftCertificate() = default;

void tyxGiftCertificate::setTexts(const tyxString& newImageFile, const tyxString& newHeading,
                                  const tyxString& newCertificateNumber, const tyxString& newPurchasedFor,
                                  const tyxString& newPurchasedBy, const tyxString& newIssuedBy,
                                  const tyxString& newExpirationDate, const tyxString& newSpareText,
                                  const tyxString& newAmount)
{
    imageFile = newImageFile;
    heading = newHeading;
    certificateNumber = newCertificateNumber;
    purchasedFor = newPurchasedFor;
    purchasedBy = newPurchasedBy;
    issuedBy = newIssuedBy;
    expirationDate = newExpirationDate;
    spareText = newSpareText;
    amount = newAmount;
    repaint();
}

void tyxGiftCertificate::paint(tyxDrawable* drawable, const tyxRect& rect)
{
    if (drawable == nullptr)
        return;
    if (!isShowing()) {
        drawable->fillBackground(rect);
        return;
    }
    drawable->fillWindowColor(rect);
    drawable->setFont(u"Arial", 10, 1, 0, 0);
    paintCertificate(drawable, rect);
    drawable->drawBorder(rect);
}

void tyxGiftCertificate::paintCertificate(tyxDrawable* drawable, const tyxRect& r)
{
    if (drawable == nullptr)
        return;
    const tyxRect a(r.x, r.y, r.width / 2, r.height * 80 / 100);
    const int bx0 = right(a) + 1;
    const tyxRect b(bx0, r.y, right(r) - bx0, a.height);
    const tyxRect d(r.x, bottom(a), r.width, bottom(r) - bottom(a));
    drawable->fillRectWithColor(a, navy);
    drawable->fillRectWithColor(b, white);
    drawable->fillRectWithColor(d, green);

    const int ax = a.width / 20;
    const int ay = a.height / 20;
    const tyxString amountText = u"$" + tyxString::fromDouble(amount.toDouble(), 2);

    drawable->setFont(u"Arial", 16, 1, 0, 0);
    int line = drawable->getTextHeight(u"A");
    const tyxRect picture(a.x + ax, a.y + ay, line, line);
    tyxRect placed;
    // Scaled into the square: on a printer a picture kept at its own size would be a
    // speck (32 dots at 600 per inch), so the printout looks like the preview.
    drawable->drawImage(imageFile, picture, 1, placed, 4);
    drawable->drawRectOutlineWithColor(picture, grey);

    tyxRect t;
    t.x = right(picture) + ax;
    t.y = picture.y;
    t.width = right(a) - 2 * ax - t.x;
    t.height = picture.height;
    drawable->setForegroundColor(white);
    drawable->drawText(heading, t, 0, 1, 1);

    t.y = bottom(t) + 10;
    t.height = line;
    drawable->setForegroundColor(green);
    drawable->drawText(amountText, t, 0, 1, 1);

    drawable->setFont(u"Arial", 10, 1, 0, 0);
    line = drawable->getTextHeight(u"A");
    t.x = a.x + ax;
    t.width = a.width - 2 * ax;
    t.y = bottom(t);
    t.height = 3 * line;
    drawable->setForegroundColor(tyxColor(255, 255, 0));
    drawable->drawTextTransparent(u"This certificate entitles the bearer to " + amountText +
                                      u" in complementary services and purchases.",
                                  t, 0);

    const int bx = b.width / 20;
    const int by = b.height / 20;
    drawable->setFont(u"Arial", 16, 1, 0, 0);
    line = drawable->getTextHeight(u"A");
    t = tyxRect(b.x + 2 * bx, b.y + 2 * by, b.width - 4 * bx, line);
    drawable->setForegroundColor(orange);
    drawable->drawText(u"Gift ", t, 0, 1, 1);
    t.x += drawable->getTextWidth(u"Gift ");
    t.width = right(b) - t.x;
    drawable->setForegroundColor(navy);
    drawable->drawText(u"Certificate", t, 0, 1, 1);
    const int titleBottom = bottom(t);

    drawable->setFont(u"Arial", 10, 1, 0, 0);
    line = drawable->getTextHeight(u"A");
    struct Row {
        const tyxColor* color;
        tyxString text;
        bool underlined;
    };
    const Row rows[] = {
        {&orange, u"PURCHASED FOR: " + purchasedFor, true},
        {&orange, u"PURCHASED  BY: " + purchasedBy, true},
        {&navy, u"CERTIFICATE No.: " + certificateNumber, false},
        {&navy, u"EXPIRATION DATE: " + formatDateForDisplay(expirationDate), true},
        {&navy, u"ISSUED BY: " + issuedBy, true},
    };
    tyxRect row(b.x + 3 * bx, titleBottom + by, b.width - 5 * bx, line);
    for (const Row& entry : rows) {
        drawable->setForegroundColor(*entry.color);
        drawable->drawText(entry.text, row, 0, 1, 1);
        if (entry.underlined)
            drawable->drawLineWithColor(row.x, bottom(row), right(row), bottom(row), grey);
        row.y = bottom(row) + 10;
    }

    drawable->setFont(u"Arial", 10, 1, 0, 0);
    drawable->setForegroundColor(tyxColor(0, 0, 0));
    drawable->drawText(u"Approved By ___________________________  Signature: ____________________", d, 4, 1, 1);
}

void tyxGiftCertificate::print()
{
    lastPrintError = tyxString();
    lastOutputFile = tyxString();
    tyxPrinterRecord settings;
    theApplication().getReportPrinterSettings(settings);
    tyxPrinter printer;
    if (!printer.open(settings.printerName)) {
        lastPrintError = printer.getLastError().isEmpty() ? tyxString(u"cancelled") : printer.getLastError();
        return;
    }
    tyxRect area;
    printer.getPrintableArea(area, static_cast<int>(settings.marginLeft), static_cast<int>(settings.marginTop),
                             static_cast<int>(settings.marginRight), static_cast<int>(settings.marginBottom));
    if (!printer.startDocument() || !printer.startPage()) {
        lastPrintError = printer.getLastError();
        return;
    }
    paintCertificate(&printer, tyxRect(area.x, area.y, area.width, area.height / 3));
    if (printer.endPage()) {
        if (!printer.endDocument())
            lastPrintError = printer.getLastError();
        lastOutputFile = printer.getOutputFile();
    } else {
        printer.abortDocument();
        lastPrintError = u"the page could not be ended";
    }
}
