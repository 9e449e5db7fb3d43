#pragma once
#include "app/modules/service/ServiceDeskEntry.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxMaskedField.h"

// The cellular store's airtime payment: a customer pays for airtime on a carrier's line.
// The carrier's confirmation number, typed in once the payment is processed, stays
// editable after the payment is saved, as does the note.
class App_AirtimePaymentDialog : public ServiceDeskEntry {
public:
    explicit App_AirtimePaymentDialog(const tyxString& paymentNumber);

    bool loadPayment(const tyxString& number) { return loadDocument(number); }

    tyxTextField& getImeiField() { return imeiField; }
    tyxMaskedField& getAmountField() { return amountField; }
    tyxTextField& getConfirmationField() { return confirmationField; }
    const tyxLabel& getHintLabel() const { return hintLabel; }

protected:
    void layOut(tyxFormLayout& layout) override;
    bool loadDocument(const tyxString& number) override;
    Stored storeDocument(tyxString& error) override;
    void printReceipt(const tyxString& number) override;
    std::vector<tyxComponent*> entryControls() override;

private:
    tyxTextField imeiField;
    tyxMaskedField amountField;
    tyxTextField confirmationField;
    tyxLabel hintLabel;
};
