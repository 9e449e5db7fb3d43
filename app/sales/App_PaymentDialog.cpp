/*
 * Collects one payment in a dialog and hands it back to the caller, with a card authorisation on
 * the way if asked for. runPaymentDialog sets the balance, shows the dialog and copies the
 * outcome; windowOpened fills the controls from payment, and clicks and type changes drive the
 * rest. A swipe leaves the whole card number in swipedCardNumber and only its mask on screen, and
 * referenceNumber picks between the two. validateAndSave replaces payment and sets result to 1
 * only after its checks, the gateway call if there is one, and the masking of the card reference,
 * in that order.
 */
#include "app/sales/App_PaymentDialog.h"

#include "app/records/GiftCertificateAmountUsed.h"
#include "app/records/PaymentMethodRecord.h"
#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "app/sales/CardSwipe.h"
#include "app/sales/PaymentGatewayBase.h"
#include "app/sales/PaymentGatewayInstall.h"
#include "app/sales/tyxPaymentGatewayHelper.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

// The case of the stored type does not matter. The same test decides which controls a type gets
// and whether validateAndSave may go to the gateway, so the two stay in step.
bool isCardType(const tyxString& type) { return type.equalsIgnoreCase(PaymentMethodRecord::getTypeCreditCard()); }

} // namespace

App_PaymentDialog::App_PaymentDialog()
{
    amountCaption.setText(u"Payment Amount:");
    referenceCaption.setText(u"Reference Number:");
    expiryCaption.setText(u"Expiration Date:");
    securityCodeCaption.setText(u"Security Code:");
    typeCaption.setText(u"Payment Type:");
    nameCaption.setText(u"Name on Credit Card:");
    amountField.setNumeric(2, false);
    setEnterAccepts(0);
    setEscapeCancels(1);
}

void App_PaymentDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Payment");
    setSize(450, 370);
    setCentered(1);
    authorizeButton.setText(u"Authorize and Save");
    authorizeButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    saveButton.setText(u"Save");
    saveButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    scanButton.setText(u"Scan Credit Card");
    scanButton.setImage(theApplication().getImagePath(u"scan.gif"), 0);
    for (tyxButton* button : {&authorizeButton, &saveButton, &cancelButton, &scanButton})
        button->setActionHandler(this);
    balanceLabel.setText(u"Balance");
    balanceLabel.setForeground(tyxColor(198, 0, 0));
    balanceLabel.setAlignment(0);

    tyxTablePanel* panel = getContentPanel();
    // The controls are members and join the panel only once; the method list, the preset values
    // and the balance below are renewed at each opening.
    if (panel != nullptr && !built) {
        built = 1;
        panel->setInsets(20, 20, 20, 20);
        panel->addColumn(-1);
        panel->addColumn(100);
        panel->addColumn(100);
        // Ten heights for rows 0 to 9; a control added on a new row needs its height here as well.
        for (int height : {25, 25, 25, 30, 25, 25, 25, 25, 30, 30})
            panel->addRow(height);
        panel->add(&balanceLabel, 1, 0, 2, 1);
        panel->add(&typeCaption, 0, 1);
        panel->add(&typeBox, 1, 1, 2, 1);
        panel->add(&amountCaption, 0, 2);
        panel->add(&amountField, 1, 2, 1, 1);
        panel->add(&scanButton, 1, 3, 2, 1);
        panel->add(&referenceCaption, 0, 4);
        panel->add(&referenceField, 1, 4, 2, 1);
        panel->add(&expiryCaption, 0, 5);
        panel->add(&expiryField, 1, 5, 1, 1);
        panel->add(&securityCodeCaption, 0, 6);
        panel->add(&securityCodeField, 1, 6, 1, 1);
        panel->add(&nameCaption, 0, 7);
        panel->add(&nameField, 1, 7, 2, 1);
        panel->add(&authorizeButton, 1, 8, 2, 1);
        panel->add(&saveButton, 1, 9);
        panel->add(&cancelButton, 2, 9);
    }

    // The handler is off while the list is emptied, refilled and preset, so selectionChanged does
    // not react to changes made by this code. It goes back on at the end, once the controls have
    // their starting state.
    typeBox.setSelectionHandler(nullptr);
    typeBox.removeAllItems();
    std::vector<PaymentMethodRecord> methods;
    PaymentMethodRecord::listActive(methods);
    // The method's name is the text shown and its PaymentType the value behind it: getSelectedText
    // later gives the name, getSelectedValue the type.
    for (const PaymentMethodRecord& method : methods)
        typeBox.addItem(method.Name, method.PaymentType, 1);
    if (methods.empty())
        showWarningMessage(u"No payment methods have been setup/loaded", u"");

    // Presets from editPayment(). An amount under one cent or an empty text counts as not given
    // and leaves its field alone.
    if (payment.PaymentAmount >= 0.01)
        amountField.setText(tyxString::fromDouble(payment.PaymentAmount, 2));
    if (!payment.PaymentType.isEmpty())
        typeBox.setSelectedValue(payment.PaymentType);
    if (!payment.PaymentReferenceNo.isEmpty())
        referenceField.setText(payment.PaymentReferenceNo);
    if (!payment.CreditCardExpirationDate.isEmpty())
        expiryField.setText(payment.CreditCardExpirationDate);
    if (!payment.CreditCardSecurityCode.isEmpty())
        securityCodeField.setText(payment.CreditCardSecurityCode);
    if (!payment.NameOnCreditCard.isEmpty())
        nameField.setText(payment.NameOnCreditCard);

    // Less than a cent counts as nothing due: 12.5 shows as a balance with two decimals, while
    // 0.004 or a negative balance hides the label.
    if (balance >= 0.01) {
        balanceLabel.setText(u"Balance = " + tyxString::fromDouble(balance, 2));
        balanceLabel.setVisible(1);
    } else {
        balanceLabel.setVisible(0);
    }
    // Set directly, because selectionChanged was not listening while the type was preset.
    const bool card = isCardType(payment.PaymentType);
    scanButton.setVisible(card ? 1 : 0);
    authorizeButton.setVisible(card ? 1 : 0);
    typeBox.setSelectionHandler(this);
    result = 0;
}

// Adapts the form to the chosen type. The caption is built from the method's own name, so a gift
// card method named "Store Card" asks for "Store Card Number:", while a type that is not check,
// card or gift card gets "Note:". Only card types can use the expiry, the security code, the scan
// and the authorisation.
void App_PaymentDialog::showTypeControls(const tyxString& type, const tyxString& methodName)
{
    if (type.equalsIgnoreCase(PaymentMethodRecord::getTypeCheck()) || isCardType(type) ||
        type.equalsIgnoreCase(PaymentMethodRecord::getTypeGiftCard()))
        referenceCaption.setText(methodName + u" Number:");
    else
        referenceCaption.setText(u"Note:");
    const bool card = isCardType(type);
    expiryField.setEnabled(card ? 1 : 0);
    securityCodeField.setEnabled(card ? 1 : 0);
    scanButton.setVisible(card ? 1 : 0);
    authorizeButton.setVisible(card ? 1 : 0);
    repaint();
}

void App_PaymentDialog::selectionChanged(SelectionEvent& event)
{
    if (event.sourceId != typeBox.getId())
        return;
    showTypeControls(typeBox.getSelectedValue(), typeBox.getSelectedText());
}

void App_PaymentDialog::onCancel()
{
    result = 0;
    close();
}

void App_PaymentDialog::actionPerformed(ActionEvent& event)
{
    // The argument is the only difference between the two saves; both run the same checks.
    if (event.sourceId == saveButton.getId())
        validateAndSave(0);
    else if (event.sourceId == authorizeButton.getId())
        validateAndSave(1);
    else if (event.sourceId == cancelButton.getId())
        onCancel();
    else if (event.sourceId == scanButton.getId())
        scanCard();
}

void App_PaymentDialog::scanCard()
{
    App_CreditCardScannerReaderDialog scanner;
    scanner.showModal(this);
    // Fields change only after an accepted scan; a cancelled one leaves what was typed.
    if (scanner.getAccepted() == 1)
        applySwipe(scanner.getCardNumber(), scanner.getHolderName(), scanner.getExpiry());
}

// Puts a swipe into the fields. The expiry arrives as the track has it, so 2712 means December
// 2027, and is turned round before it is shown, because validateAndSave passes the field's text to
// the gateway as it stands.
void App_PaymentDialog::applySwipe(const tyxString& cardNumber, const tyxString& holderName,
                                   const tyxString& trackExpiry)
{
    // The whole number and its mask must change together: referenceNumber recognises an untouched
    // swipe by comparing the field with swipedDisplay, and a mask from another card would break
    // that match.
    swipedCardNumber = cardNumber;
    swipedDisplay = PaymentData::maskCardNumber(cardNumber);
    referenceField.setText(swipedDisplay);
    nameField.setText(holderName);
    // The track holds year then month; the gateway takes month then year.
    expiryField.setText(trackExpiryToGatewayExpiry(trackExpiry));
}

// Returns the swiped number only while the field's text equals the mask exactly. Once the cashier
// changes a single character, the typed text counts and the swiped number is ignored.
tyxString App_PaymentDialog::referenceNumber() const
{
    const tyxString typed = referenceField.getText();
    if (!swipedCardNumber.isEmpty() && typed == swipedDisplay)
        return swipedCardNumber;
    return typed;
}

// Each failed check shows its box and returns with the dialog open and payment and result
// unchanged, so the cashier can correct the entry and try again.
void App_PaymentDialog::validateAndSave(int authorize)
{
    const double amount = amountField.getText().toDouble();
    // Written as a negated comparison so that a value that is not a number is refused too, along
    // with zero, negative amounts and anything under a cent.
    if (!(amount >= 0.01)) {
        showWarningMessage(u"Please enter the payment amount", u"");
        return;
    }
    const tyxString type = typeBox.getSelectedValue();
    if (type.isEmpty()) {
        showWarningMessage(u"Please select the payment type", u"");
        return;
    }
    // Taken through referenceNumber, not from the field, so that a swiped card reaches the gateway
    // with its whole number instead of the mask.
    const tyxString reference = referenceNumber();
    PaymentMethodRecord giftCard;
    // The certificate checks apply only when a gift card method is found and the chosen type is
    // that method's type. They read the balance and take nothing from it.
    if (PaymentMethodRecord::findGiftCard(giftCard) == 1 && type.equalsIgnoreCase(giftCard.PaymentType)) {
        if (reference.isEmpty()) {
            showErrorMessage(u"Please enter the gift certificate number", u"");
            return;
        }
        double remaining = 0;
        // remaining is filled by this call and used below as what is left on the certificate; any
        // return other than 1 means the number is not accepted.
        if (getGiftCertificateAmountUsed(reference, remaining) != 1) {
            showErrorMessage(u"The gift certificate number you have entered is invalid", u"");
            return;
        }
        // Allows an overdraft of one cent, and the 1e-9 absorbs rounding in the subtraction. With
        // 50.00 left, 50.01 passes (difference -0.01) and 50.02 is refused (difference -0.02).
        if (remaining - amount < -0.01 - 1e-9) {
            showErrorMessage(u"The gift certificate you have entered has a remaining balance of " +
                                 tyxString::fromDouble(remaining, 2) +
                                 u", which is insufficient for the payment amount you have specified.",
                             u"");
            return;
        }
    }
    // Built apart from payment, so a declined authorisation leaves no half-filled result behind.
    PaymentData entered;
    entered.PaymentAmount = amount;
    entered.PaymentType = type;
    entered.PaymentMethodName = typeBox.getSelectedText();
    entered.PaymentReferenceNo = reference;
    entered.CreditCardExpirationDate = expiryField.getText();
    entered.CreditCardSecurityCode = securityCodeField.getText();
    entered.NameOnCreditCard = nameField.getText();

    // With a type that is not a card, a request to authorise becomes a plain save without gateway
    // fields.
    if (authorize == 1 && isCardType(type)) {
        tyxPaymentGatewayHelper* gateway = installedPaymentGateway();
        int sent = 0;
        if (gateway == nullptr) {
            tyxPaymentGatewayHelper::reportNotSet();
        } else {
            // The service checks what the cashier typed: the security code and the name.
            tyxString firstName, lastName;
            PaymentData::splitCardholderName(entered.NameOnCreditCard, firstName, lastName);
            // Needs the reference still unmasked, so this call has to stay ahead of
            // maskCardReference. The authorisation code and transaction ID in entered are passed
            // along and go back to the caller with the rest of the payment.
            sent = gateway->authorizeOnly(entered.GatewayAuthorizationCode, entered.GatewayTransactionID,
                                          tyxString::fromDouble(amount, 6), entered.PaymentReferenceNo,
                                          entered.CreditCardExpirationDate, u"", entered.CreditCardSecurityCode,
                                          firstName, lastName, u"", u"");
        }
        // The order of the tests matters: the null test comes first so that isApproved is not
        // called without a gateway, and sent == 0 ends the test before asking about an approval.
        if (gateway == nullptr || sent == 0 || gateway->isApproved() == 0) {
            // Stays empty when there is no gateway, so the cashier does not get a processing error
            // on top of what reportNotSet does.
            const tyxString reason = gateway != nullptr && gateway->hasGateway() ? gateway->getResponseReasonText()
                                                                                 : tyxString();
            if (!reason.isEmpty())
                showErrorMessage(reason, u"Payment Processing Error");
            return;
        }
        // Read after the approval, so these describe the authorisation just made. The type records
        // that the charge was authorised only.
        entered.GatewayID = gateway->getGatewayName();
        entered.GatewayStatusCode = gateway->getResponseCode();
        entered.GatewayErrorText = gateway->getResponseReasonText();
        entered.GatewayAuthorizationType = gatewayTypeAuthOnly();
    }
    // The whole number went to the gateway (or nowhere, on "Save"); nothing after keeps it.
    entered.maskCardReference();
    // The whole object is replaced, so a preset member that is not filled above does not carry
    // over into the result.
    payment = entered;
    result = 1;
    close();
}

// The caller's payment is written but not read: its old values do not preset the dialog. Copying
// field by field keeps its other members as they were.
bool runPaymentDialog(tyxComponent* parent, double balance, PaymentData& payment)
{
    App_PaymentDialog dialog;
    // Must come before showModal, because windowOpened reads the balance to fill the label.
    dialog.setBalance(balance);
    if (parent == nullptr)
        parent = theApplication().getMainFrame();
    dialog.showModal(parent);
    if (dialog.getResult() != 1)
        return false;
    const PaymentData& entered = dialog.getPayment();
    payment.PaymentAmount = entered.PaymentAmount;
    payment.PaymentType = entered.PaymentType;
    payment.PaymentMethodName = entered.PaymentMethodName;
    payment.PaymentReferenceNo = entered.PaymentReferenceNo;
    payment.CreditCardExpirationDate = entered.CreditCardExpirationDate;
    // The security code served the cashier's check only; no request, row or grid takes it.
    payment.CreditCardSecurityCode = tyxString();
    payment.NameOnCreditCard = entered.NameOnCreditCard;
    payment.GatewayAuthorizationCode = entered.GatewayAuthorizationCode;
    payment.GatewayTransactionID = entered.GatewayTransactionID;
    payment.GatewayID = entered.GatewayID;
    payment.GatewayStatusCode = entered.GatewayStatusCode;
    payment.GatewayErrorText = entered.GatewayErrorText;
    payment.GatewayAuthorizationType = entered.GatewayAuthorizationType;
    return true;
}
