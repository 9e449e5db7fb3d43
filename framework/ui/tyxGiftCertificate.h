#pragma once
#include "framework/core/tyxString.h"
#include "framework/ui/tyxComponent.h"

class tyxDrawable;

// A gift certificate shown on screen and printed: the same drawing fills the component's
// rectangle and the top third of the printed page.
class tyxGiftCertificate : public tyxComponent {
public:
    tyxGiftCertificate();
    ~tyxGiftCertificate() override;

    void setTexts(const tyxString& imageFile, const tyxString& heading, const tyxString& certificateNumber,
                  const tyxString& purchasedFor, const tyxString& purchasedBy, const tyxString& issuedBy,
                  const tyxString& expirationDate, const tyxString& spareText, const tyxString& amount);
    void paint(tyxDrawable* drawable, const tyxRect& rect) override;
    // Prints on the report printer (the print dialog when it names none); silent on a
    // cancel or a failure, which getLastPrintError then tells.
    void print();
    void paintCertificate(tyxDrawable* drawable, const tyxRect& rect);

    tyxString getLastPrintError() const { return lastPrintError; }
    tyxString getLastOutputFile() const { return lastOutputFile; }

private:
    tyxString certificateNumber;
    tyxString issuedBy;
    tyxString purchasedFor;
    tyxString purchasedBy;
    tyxString expirationDate; // YYYYMMDD
    tyxString spareText;
    tyxString amount;
    tyxString imageFile;
    tyxString heading;
    tyxString lastPrintError;
    tyxString lastOutputFile;
};
