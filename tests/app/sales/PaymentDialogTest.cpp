/*
 * Drives the payment dialog with scripted steps and checks what it shows, what it sends to the
 * card service and what it hands back in PaymentData. runDialog() opens the dialog, the steps
 * type, choose and click while it is open, and the result tells whether a payment was entered or
 * the dialog was cancelled. Messages of the dialog collect in `shown` as "caption: text", and the
 * box about an unset gateway in `boxes`. Requests are told apart by the login that SetUp() draws.
 * A script has to end with a step that closes the dialog, by an accepted save or authorization, by
 * Cancel or by Escape.
 */
#include "DialogScript.h"

#include "app/records/GiftCertificateAmountUsed.h"
#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "framework/platform/Window.h"
#include "framework/ui/tyxWindow.h"

namespace {

using Payment = App_PaymentDialog;
using Scanner = App_CreditCardScannerReaderDialog;

class PaymentDialog : public DialogScript {
protected:
    void SetUp() override
    {
        DialogScript::SetUp();
        if (HasFatalFailure())
            return;
        openShopDatabase();
        // The first argument is the name the user picks and choose() looks up, the second the
        // payment type. The tests rely on a name that differs from its type: "Visa" behaves as a
        // credit card, yet labels the number field.
        addPaymentMethod(u"Cash", u"Cash");
        addPaymentMethod(u"Visa", u"CreditCard");
        addPaymentMethod(u"Gift Certificate", u"GiftCard");
        login = uniqueLogin();
    }

    // Not part of SetUp(), because one test needs the dialog to meet an unset gateway first.
    void useGateway()
    {
        installedPaymentGateway()->SetPaymentGateway(u"Authorize.Net");
        installedPaymentGateway()->setCredentials(login, u"secret-key");
    }

    static Step choose(const char16_t* methodName)
    {
        // The step runs later, when the dialog is open, and holds only the pointer to the name, so
        // the name must live that long, as a literal does.
        return with<Payment>([methodName](Payment& d) {
            const int index = d.getTypeBox().findItemByText(methodName);
            ASSERT_GE(index, 0);
            // What a choice in the open list does.
            d.getTypeBox().getList().setSelectedIndex(index);
            d.getTypeBox().itemChosen(index, u"", u"");
        });
    }
    // Takes the field as a pointer to its getter, so one helper serves all text fields. The text
    // is kept as a bare pointer until the step runs; for a computed tyxString the tests use
    // with<Payment> and capture a copy instead.
    static Step fill(tyxTextField& (Payment::*field)(), const char16_t* text)
    {
        return with<Payment>([field, text](Payment& d) { (d.*field)().setText(text); });
    }
    // The return type is spelled out because a lambda would otherwise return the button by value,
    // and the click needs the dialog's own button.
    static Step clickSave() { return click<Payment>([](Payment& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickAuthorize()
    {
        return click<Payment>([](Payment& d) -> const tyxButton& { return d.getAuthorizeButton(); });
    }
    static Step clickCancel()
    {
        return click<Payment>([](Payment& d) -> const tyxButton& { return d.getCancelButton(); });
    }
    // A stored certificate of 25.00 of which a layaway payment spent the given amount.
    static void spentCertificate(double spentAmount, tyxString& number)
    {
        // The ASSERTs below leave only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // and do not go on with an empty number.
        GiftCertificateRecord certificate;
        certificate.CustomerID = u"c1";
        certificate.IssuedToName = u"Ann";
        certificate.PurchaseValue = 25;
        tyxString error;
        ASSERT_EQ(certificate.save(error), 1) << error.toUtf8();
        // The certificate's number is its NativeID, known once it is saved. The payment carries it
        // as its reference number, and that ties the spent amount to the certificate.
        number = certificate.NativeID;
        OrderPaymentRecord spent;
        spent.CustomerID = u"c1";
        spent.PaymentType = u"GiftCard";
        spent.PaymentReferenceNo = number;
        spent.PaymentAmount = spentAmount;
        spent.LayawayItemID = u"l1";
        ASSERT_EQ(spent.save(error), 1) << error.toUtf8();
    }
    // `payment` goes both ways: the caller may fill in fields beforehand, and reads the entered
    // ones afterwards. The result is true only if runPaymentDialog() reported an entered payment.
    bool runDialog(double balance, PaymentData& payment, std::vector<Step> script)
    {
        bool entered = false;
        run(std::move(script), [&](tyxFrame& main) { entered = runPaymentDialog(&main, balance, payment); });
        return entered;
    }
    std::vector<Request> mine() const { return requestsHolding("x_login=" + login.toUtf8()); }

    tyxString login;
};

TEST_F(PaymentDialog, AmountAndTypeAreChecked)
{
    PaymentData payment;
    payment.PaymentReferenceNo = u"untouched";
    // Each of the three Saves meets one refusal: 0.005 is too small to count as an amount, "ten"
    // is no number, and 10 comes without a type. The dialog stays open each time, until Cancel.
    const bool entered = runDialog(0, payment,
                                   {fill(&Payment::getAmountField, u"0.005"), choose(u"Cash"), clickSave(),
                                    fill(&Payment::getAmountField, u"ten"), clickSave(),
                                    fill(&Payment::getAmountField, u"10"),
                                    with<Payment>([](Payment& d) { d.getTypeBox().setSelectedIndex(-1); }),
                                    clickSave(), clickCancel()});
    EXPECT_FALSE(entered);
    // Cancelling leaves the caller's data as it was, although an amount had been typed.
    EXPECT_EQ(payment.PaymentReferenceNo.toUtf8(), "untouched");
    EXPECT_EQ(shown, (std::vector<std::string>{": Please enter the payment amount", ": Please enter the payment amount",
                                               ": Please select the payment type"}));
}

TEST_F(PaymentDialog, TheTypeShapesTheDialogAndTheBalanceLabel)
{
    // A balance of 0 hides the label; 12.5 shows it with two decimals.
    for (double balance : {0.0, 12.5}) {
        PaymentData payment;
        runDialog(balance, payment,
                  {with<Payment>([balance](Payment& d) {
                       EXPECT_EQ(d.getBalanceLabel().isVisible() != 0, balance > 0);
                       if (balance > 0) {
                           EXPECT_EQ(d.getBalanceLabel().getText().toUtf8(), "Balance = 12.50");
                       }
                       // Before a type is chosen the dialog offers neither scanning nor
                       // authorizing.
                       EXPECT_FALSE(d.getScanButton().isVisible());
                       EXPECT_FALSE(d.getAuthorizeButton().isVisible());
                   }),
                   choose(u"Visa"), with<Payment>([](Payment& d) {
                       // The caption is built from the name of the method, "Visa", not from its
                       // type.
                       EXPECT_EQ(d.getReferenceCaption().getText().toUtf8(), "Visa Number:");
                       EXPECT_TRUE(d.getExpiryField().isEnabled());
                       EXPECT_TRUE(d.getSecurityCodeField().isEnabled());
                       EXPECT_TRUE(d.getScanButton().isVisible());
                       EXPECT_TRUE(d.getAuthorizeButton().isVisible());
                   }),
                   choose(u"Cash"), with<Payment>([](Payment& d) {
                       // Going from the card back to cash must undo what the card choice switched
                       // on, or a cash payment could be sent for authorization.
                       EXPECT_EQ(d.getReferenceCaption().getText().toUtf8(), "Note:");
                       EXPECT_FALSE(d.getExpiryField().isEnabled());
                       EXPECT_FALSE(d.getScanButton().isVisible());
                       EXPECT_FALSE(d.getAuthorizeButton().isVisible());
                   }),
                   pressKey(native::vk::escape)});
    }
}

TEST_F(PaymentDialog, GiftCertificateLimitsOnAStoredCertificate)
{
    // 15 of the 25.00 are spent, so 10.00 remain for the checks below.
    tyxString number;
    ASSERT_NO_FATAL_FAILURE(spentCertificate(15, number));
    double remaining = -1;
    ASSERT_EQ(getGiftCertificateAmountUsed(number, remaining), 1);
    EXPECT_DOUBLE_EQ(remaining, 10.0);
    // An unknown number gives 0 and also sets the remainder to 0, so the 10 from the call before
    // does not linger.
    EXPECT_EQ(getGiftCertificateAmountUsed(u"999999", remaining), 0);
    EXPECT_EQ(remaining, 0);

    PaymentData payment;
    // The four Saves in turn: no number, an unknown number, 10.02 against 10.00 left, and 10.01.
    // One cent over the remainder is let through, two cents are not.
    const bool entered = runDialog(
        0, payment,
        {choose(u"Gift Certificate"), fill(&Payment::getAmountField, u"5"), clickSave(),
         fill(&Payment::getReferenceField, u"999999"), clickSave(), fill(&Payment::getAmountField, u"10.02"),
         with<Payment>([number](Payment& d) { d.getReferenceField().setText(number); }), clickSave(),
         fill(&Payment::getAmountField, u"10.01"), clickSave()});
    ASSERT_TRUE(entered);
    // The accepted amount is handed back as typed, not cut down to the 10.00 that remain.
    EXPECT_DOUBLE_EQ(payment.PaymentAmount, 10.01);
    EXPECT_EQ(payment.PaymentReferenceNo, number);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": Please enter the gift certificate number",
                         ": The gift certificate number you have entered is invalid",
                         ": The gift certificate you have entered has a remaining balance of 10.00, which is "
                         "insufficient for the payment amount you have specified."}));
}

// "01" is another certificate than "1": a payment under it would never reduce the
// balance of "1", so a 25.00 certificate could pay 10.00 and then 25.00 more.
TEST_F(PaymentDialog, GiftCertificateNumbersCompareExactly)
{
    tyxString number;
    ASSERT_NO_FATAL_FAILURE(spentCertificate(10, number));
    double remaining = -1;
    // These forms equal the number once it is read as an integer or trimmed. Both the amount
    // lookup and the record lookup must refuse them, since the dialog's check is only as exact as
    // they are.
    for (const tyxString& other : {u"0" + number, u" " + number, number + u" ", u"+" + number}) {
        EXPECT_EQ(getGiftCertificateAmountUsed(other, remaining), 0) << other.toUtf8();
        GiftCertificateRecord found;
        EXPECT_EQ(found.findByNativeID(other), 0) << other.toUtf8();
    }

    PaymentData payment;
    // 25 fits the certificate's full value but not the 15.00 left after 10 were spent. The first
    // Save fails on the changed number, the second on the remainder.
    const bool entered = runDialog(
        0, payment,
        {choose(u"Gift Certificate"), fill(&Payment::getAmountField, u"25"),
         with<Payment>([number](Payment& d) { d.getReferenceField().setText(u"0" + number); }), clickSave(),
         with<Payment>([number](Payment& d) { d.getReferenceField().setText(number); }), clickSave(),
         clickCancel()});
    EXPECT_FALSE(entered);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": The gift certificate number you have entered is invalid",
                         ": The gift certificate you have entered has a remaining balance of 15.00, which is "
                         "insufficient for the payment amount you have specified."}));
}

TEST_F(PaymentDialog, AuthorizeAndSaveThroughTheService)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    useGateway();
    PaymentData payment;
    payment.OrderID = u"order-1";
    // The service declines 902 and the dialog stays open with its fields kept, so only the amount
    // changes for the second try. No Save follows: an approved authorization closes the dialog
    // itself.
    const bool entered = runDialog(12.5, payment,
                                   {choose(u"Visa"), fill(&Payment::getAmountField, u"902"),
                                    fill(&Payment::getReferenceField, u"4111111111111111"),
                                    fill(&Payment::getExpiryField, u"1230"), fill(&Payment::getSecurityCodeField, u"123"),
                                    fill(&Payment::getNameField, u" Ann Marie  Lee "), clickAuthorize(),
                                    fill(&Payment::getAmountField, u"12.5"), clickAuthorize()});
    ASSERT_TRUE(entered);
    EXPECT_EQ(shown, (std::vector<std::string>{"Payment Processing Error: This transaction has been declined."}));
    EXPECT_EQ(payment.GatewayAuthorizationType.toUtf8(), "AUTH_ONLY");
    EXPECT_EQ(payment.GatewayID.toUtf8(), "Authorize.Net");
    EXPECT_EQ(payment.GatewayStatusCode.toUtf8(), "1");
    EXPECT_FALSE(payment.GatewayTransactionID.isEmpty());
    EXPECT_FALSE(payment.GatewayAuthorizationCode.isEmpty());
    // What leaves the dialog keeps the last four digits only, and no security code, while the
    // requests checked below still carry the whole number.
    EXPECT_EQ(payment.PaymentReferenceNo.toUtf8(), "************1111") << "the whole number left the dialog";
    EXPECT_TRUE(payment.CreditCardSecurityCode.isEmpty()) << "the security code left the dialog";
    // The order the caller filled in is still there after the dialog wrote its own fields.
    EXPECT_EQ(payment.OrderID.toUtf8(), "order-1");
    const std::vector<Request> sent = mine();
    // The declined attempt and the approved one are a request each.
    ASSERT_EQ(sent.size(), 2u);
    // The service checks the security code and the name the cashier typed.
    for (const Request& request : sent)
        EXPECT_NE(request.body.find("&x_type=AUTH_ONLY&x_exp_date=1230&x_card_num=4111111111111111&x_amount="),
                  std::string::npos)
            << request.body;
    // The last word typed becomes the last name and the words before it the first name, with outer
    // and doubled blanks dropped: " Ann Marie  Lee " gives "Ann Marie" and "Lee". The amount goes
    // out with six decimals.
    EXPECT_NE(sent[1].body.find("&x_amount=12.500000&x_first_name=Ann%20Marie&x_last_name=Lee&x_card_code=123"),
              std::string::npos)
        << sent[1].body;
}

TEST_F(PaymentDialog, SaveNeverContactsTheServiceAndNoGatewayRefuses)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    PaymentData payment;
    // No gateway set: the dispatch says so, the dialog stays open; Save then keeps the
    // payment without gateway fields and sends nothing.
    const bool entered = runDialog(0, payment,
                                   {choose(u"Visa"), fill(&Payment::getAmountField, u"3"),
                                    fill(&Payment::getReferenceField, u"4111111111111111"), clickAuthorize(),
                                    with<Payment>([this](Payment&) { useGateway(); }), clickSave()});
    ASSERT_TRUE(entered);
    // The box about the gateway is the only one; the dialog adds no message of its own.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Payment Gateway not currently set");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(payment.GatewayAuthorizationType.isEmpty());
    EXPECT_TRUE(payment.GatewayTransactionID.isEmpty());
    EXPECT_DOUBLE_EQ(payment.PaymentAmount, 3);
    EXPECT_EQ(payment.PaymentReferenceNo.toUtf8(), "************1111") << "an unauthorised card is masked too";
    // The gateway was set up in the step before Save, so an empty list shows that Save sends
    // nothing even when it could.
    EXPECT_TRUE(mine().empty());
}

TEST_F(PaymentDialog, ASwipedCardShowsMaskedAndIsSentWhole)
{
    ASSERT_NO_FATAL_FAILURE(requireStandIn());
    useGateway();
    PaymentData payment;
    // After the click on Scan the keys go to the scanner dialog: the first Return ends the swipe
    // and has it parsed, the second accepts it and returns to the payment dialog. The card gives
    // the expiry year first, so 3012 becomes 1230, and LEE/ANN becomes "LEE ANN".
    const bool entered = runDialog(
        25, payment,
        {choose(u"Visa"), fill(&Payment::getAmountField, u"1"),
         click<Payment>([](Payment& d) -> const tyxButton& { return d.getScanButton(); }),
         type(u"%B4111111111111111^LEE/ANN^3012101?"), pressKey(native::vk::returnKey), snapshot("parsed-swipe"),
         pressKey(native::vk::returnKey), snapshot("payment-swiped-card"), with<Payment>([](Payment& d) {
             // The field holds only the masked text, so the dialog has to keep the whole number
             // beside it for the authorization.
             EXPECT_EQ(d.getReferenceField().getText().toUtf8(), "************1111");
             EXPECT_EQ(d.getExpiryField().getText().toUtf8(), "1230");
             EXPECT_EQ(d.getNameField().getText().toUtf8(), "LEE ANN");
         }),
         clickAuthorize()});
    ASSERT_TRUE(entered);
    EXPECT_EQ(payment.PaymentReferenceNo.toUtf8(), "************1111");
    EXPECT_EQ(payment.CreditCardExpirationDate.toUtf8(), "1230");
    ASSERT_EQ(mine().size(), 1u);
    // The whole number is sent, not the stars shown in the field.
    EXPECT_NE(mine()[0].body.find("&x_exp_date=1230&x_card_num=4111111111111111&"), std::string::npos);

    // Typing over the masked number replaces it.
    PaymentData typed;
    // The swiped number ends in 1111 and the typed one in 0004. A dialog that still held on to the
    // swiped number after the typing would hand back the wrong card.
    runDialog(0, typed,
              {choose(u"Visa"), fill(&Payment::getAmountField, u"1"),
               with<Payment>([](Payment& d) { d.applySwipe(u"4111111111111111", u"A B", u"3012"); }),
               fill(&Payment::getReferenceField, u"5500000000000004"), clickSave()});
    EXPECT_EQ(typed.PaymentReferenceNo.toUtf8(), "************0004");
}

} // namespace
