/*
 * Drives the card reader dialog through scripted steps and checks both what it shows while open
 * and what its getters return after it has closed. A test owns the Scanner and passes a list of
 * steps to runScanner, which opens the dialog modally, so the results are still readable once run
 * returns. Messages raised on the way are gathered in shown as "title: text".
 */
#include "DialogScript.h"

#include "app/sales/App_CreditCardScannerReaderDialog.h"

namespace {

using Scanner = App_CreditCardScannerReaderDialog;

class CardSwipeDialog : public DialogScript {
protected:
    void runScanner(Scanner& scanner, std::vector<Step> script)
    {
        run(std::move(script), [&](tyxFrame& main) { scanner.showModal(&main); });
    }
    static Step clickOk() { return click<Scanner>([](Scanner& s) -> const tyxButton& { return s.getOkButton(); }); }
    static Step clickCancel()
    {
        return click<Scanner>([](Scanner& s) -> const tyxButton& { return s.getCancelButton(); });
    }
    // The carets split the text into number, name and expiry. The slash in LEE/ANN becomes a
    // space, and 3012 is taken from the front of 3012101.
    const std::u16string track = u"%B4111111111111111^LEE/ANN^3012101?";
};

TEST_F(CardSwipeDialog, EnterParsesASecondEnterAccepts)
{
    Scanner scanner;
    // The first Enter parses and turns OK into Accept, and the second closes the dialog. The field
    // checks must therefore sit between the two.
    runScanner(scanner, {type(track), pressKey(native::vk::returnKey), with<Scanner>([](Scanner& s) {
                             EXPECT_EQ(s.getCardNumberField().getText().toUtf8(), "************1111");
                             EXPECT_EQ(s.getNameField().getText().toUtf8(), "LEE ANN");
                             EXPECT_EQ(s.getExpiryField().getText().toUtf8(), "3012");
                             EXPECT_EQ(s.getOkButton().getText().toUtf8(), "Accept");
                             EXPECT_EQ(s.getSwipeField().isPasswordMode(), 1);
                             EXPECT_FALSE(s.getCardNumberField().isEnabled());
                         }),
                         pressKey(native::vk::returnKey)});
    EXPECT_EQ(scanner.getAccepted(), 1);
    EXPECT_EQ(scanner.getCardNumber().toUtf8(), "4111111111111111");
    EXPECT_EQ(scanner.getHolderName().toUtf8(), "LEE ANN");
    EXPECT_EQ(scanner.getExpiry().toUtf8(), "3012");
    EXPECT_TRUE(shown.empty());
}

TEST_F(CardSwipeDialog, EmptyAndUnparsableSwipesKeepTheDialogWaiting)
{
    Scanner scanner;
    // Both refusals leave the dialog open with its button still reading OK, so the script has to
    // end with Cancel.
    runScanner(scanner, {clickOk(), type(u"%B4111^ONLY ONE CARET"), pressKey(native::vk::returnKey),
                         with<Scanner>([](Scanner& s) {
                             EXPECT_EQ(s.getOkButton().getText().toUtf8(), "OK");
                             EXPECT_TRUE(s.getCardNumberField().getText().isEmpty());
                             EXPECT_TRUE(s.getNameField().getText().isEmpty());
                             EXPECT_TRUE(s.getExpiryField().getText().isEmpty());
                         }),
                         clickCancel()});
    EXPECT_EQ(scanner.getAccepted(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Nothing has been scanned yet: Please run the credit card through the card reader.",
                         "Invalid scan detected.: Scanned credit card information could not be parsed, please try again."}));
}

TEST_F(CardSwipeDialog, CancelAfterAParseReturnsNothing)
{
    Scanner scanner;
    runScanner(scanner, {type(track), clickOk(), clickCancel()});
    EXPECT_EQ(scanner.getAccepted(), 0);
    EXPECT_TRUE(scanner.getCardNumber().isEmpty());
    EXPECT_TRUE(scanner.getHolderName().isEmpty());
}

} // namespace
