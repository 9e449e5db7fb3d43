/*
 * Opens the payments dialog for one layaway item of 100.00 and takes, refuses and deletes payments
 * in it. After each action a step compares the amounts read by the fixture with the balance in the
 * grid's caption, so the stored and the displayed values must agree. The dialog reports through
 * paymentsChanged whether anything was altered, and open() hands that on to the test. The card
 * test also reads the request files written by the local card service.
 */
#include "LayawayFixture.h"

#include "app/documents/App_LayawayPaymentsDialog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Payments = App_LayawayPaymentsDialog;

class LayawayPaymentsDialogTest : public LayawayFixture {
protected:
    // Only clicks the button. A pay step has to follow when a payment dialog is expected, and none
    // may follow when the item is already paid in full.
    static Step add()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Payments*>(&w);
            ASSERT_NE(d, nullptr) << "the payments dialog is not active";
            clickAt(h, d->getGrid().getAddButtonArea());
        };
    }
    // Selects the payment of that amount and deletes it, answering Yes.
    static Step remove(const char16_t* amount)
    {
        return [amount](tyxWindow& w, native::WindowHandle h) {
            auto* d = dynamic_cast<Payments*>(&w);
            ASSERT_NE(d, nullptr) << "the payments dialog is not active";
            std::int64_t found = -1;
            // The loop runs to the end, so of several payments with the same amount the last one
            // is deleted. Amounts are compared as displayed text, such as "40.00".
            for (std::int64_t row = 0; row < d->getGrid().getRowCount(); ++row) {
                tyxString text;
                if (d->getGrid().getCellText(row, u"PaymentAmount", text) && text == amount)
                    found = row;
            }
            ASSERT_GE(found, 0) << "no payment of " << utf8(amount);
            d->getGrid().setSelectedRow(found);
            // The answer must be waiting before the click, because the click itself raises the
            // question.
            native::pushModalAnswer({AnswerYes, ""});
            clickAt(h, d->getGrid().getDeleteButtonArea());
        };
    }
    // Not static, since the step reads figures() from the running fixture. After 60 is paid on the
    // 100.00 item the text is "60.00|60.00|40.00|-60.00": the first two parts follow the payments
    // and the third is what remains.
    Step expect(std::string want, std::string caption)
    {
        return with<Payments>([this, want, caption](Payments& d) {
            EXPECT_EQ(figures(), want);
            EXPECT_EQ(utf8(d.getGrid().getCaption()), caption);
        });
    }
    int open(std::vector<Step> script)
    {
        // Starts at -1 so that a run in which the dialog was never shown cannot pass for 0 or 1.
        int changed = -1;
        run(std::move(script), [&](tyxFrame& main) {
            // itemId is read when the dialog is built, so a test can point it at another item
            // between two calls.
            Payments dialog(itemId);
            dialog.showModal(&main);
            changed = dialog.paymentsChanged;
        });
        return changed;
    }
    static Step close()
    {
        return click<Payments>([](Payments& d) -> const tyxComponent& { return d.getCloseButton(); });
    }
};

TEST_F(LayawayPaymentsDialogTest, CashPaymentsPaidInFullOverpayAndDeletesKeepTheTotal)
{
    // The balance runs 100 - 60 = 40, then 0. Deleting the 40 brings it back to 40, and paying 90
    // makes it 100 - 150 = -50. Deleting the 60 and the 90 returns it to 100.
    const int changed =
        open({add(), pay(u"Cash", u"60"), expect("60.00|60.00|40.00|-60.00", "[Road Bike] Payments / Remaining Balance = [40.00]"),
              add(), pay(u"Cash", u"40"), expect("100.00|100.00|0.00|-100.00", "[Road Bike] Payments / Remaining Balance = [0.00]"),
              // Paid in full: no payment dialog opens.
              add(), expect("100.00|100.00|0.00|-100.00", "[Road Bike] Payments / Remaining Balance = [0.00]"),
              remove(u"40.00"), expect("60.00|60.00|40.00|-60.00", "[Road Bike] Payments / Remaining Balance = [40.00]"),
              // More than is due is taken; the balance goes below zero.
              add(), pay(u"Cash", u"90"),
              expect("150.00|150.00|-50.00|-150.00", "[Road Bike] Payments / Remaining Balance = [-50.00]"),
              remove(u"60.00"), remove(u"90.00"),
              expect("0.00|0.00|100.00|0.00", "[Road Bike] Payments / Remaining Balance = [100.00]"), snapshot("layaway-payments-empty"),
              close()});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"No balance is due: This layway item has already been paid in full"}));
    // Counts without looking at isActive, so a deleted payment has to be gone from the table and
    // not just marked.
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderPayment"), "0");
}

TEST_F(LayawayPaymentsDialogTest, ACardPaymentIsAuthorisedAndVoidedOnDelete)
{
    // A missing card service counts as a failure and not as a skipped test, so the card path
    // cannot go untested unnoticed.
    if (!useGateway())
        GTEST_FAIL() << "the card service stand-in is not running: run the tests through /work/tools/with-servers";
    const int changed = open({add(), pay(u"Cash", u"20"), add(), pay(u"Visa", u"25", true),
                              expect("45.00|45.00|55.00|-45.00", "[Road Bike] Payments / Remaining Balance = [55.00]"),
                              with<Payments>([](Payments& d) {
                                  // Stays empty when no row has the type Visa, and the comparison
                                  // below then fails. The cash row is passed over because the
                                  // order of the rows is not assumed.
                                  tyxString reference;
                                  for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                                      tyxString type;
                                      d.getGrid().getCellText(row, u"PaymentType", type);
                                      if (type == u"Visa")
                                          d.getGrid().getCellText(row, u"PaymentReference", reference);
                                  }
                                  EXPECT_EQ(utf8(reference), "************1111");
                              }),
                              snapshot("layaway-payments"), remove(u"25.00"),
                              expect("20.00|20.00|80.00|-20.00", "[Road Bike] Payments / Remaining Balance = [80.00]"),
                              close()});
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The stand-in recorded the authorisation and then the void of this test's login.
    std::vector<std::string> kinds;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(requests))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting by path makes the result repeatable, and
    // the check below relies on the file names sorting in the order of the requests.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        // Requests carrying another login are left out, so files from other tests in the same
        // folder do not count.
        if (body.find(utf8(login)) == std::string::npos)
            continue;
        for (const char* kind : {"x_type=AUTH_ONLY", "x_type=VOID"})
            if (body.find(kind) != std::string::npos)
                kinds.push_back(kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"x_type=AUTH_ONLY", "x_type=VOID"}));
}

TEST_F(LayawayPaymentsDialogTest, ARefusedTotalSaveLeavesNoPayment)
{
    // Refuses every update of a layaway row, so the new total cannot be stored although the
    // payment itself would be accepted.
    exec("CREATE TRIGGER RefuseTotal BEFORE UPDATE ON Layaway BEGIN SELECT RAISE(ABORT, 'total refused'); END");
    const int changed = open({add(), pay(u"Cash", u"30"), expect("0.00|0.00|100.00|0.00", "[Road Bike] Payments / Remaining Balance = [100.00]"), close()});
    // The refused total has to take the payment with it: no row remains, the balance is still
    // 100.00 and the dialog reports no change.
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Error saving the new layway payment: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("total refused"), std::string::npos) << shown[0];
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderPayment"), "0");
}

TEST_F(LayawayPaymentsDialogTest, ATotalChangedOutsideIsCorrectedOnOpenAndAMissingItemIsInert)
{
    exec("INSERT INTO OrderPayment (tyxuid, isActive, LayawayItemID, CustomerID, PaymentType, PaymentMethodName, "
         "PaymentDate, PaymentAmount) VALUES ('PAY1', 'Y', '" + utf8(itemId) + "', 'C1', 'Cash', 'Cash', '20260101', "
         "12.34)");
    // The payment went in by SQL, past the dialog, so the item's own total did not know of it.
    // Opening brings it into line: 100 - 12.34 = 87.66. The last part stays 0.00, unlike after a
    // payment taken in the dialog.
    open({expect("12.34|12.34|87.66|0.00", "[Road Bike] Payments / Remaining Balance = [87.66]"), close()});

    // Used by the second open. The Add click that follows must open nothing, and the single
    // message covers both runs.
    itemId = u"missing";
    open({with<Payments>([](Payments& d) { EXPECT_EQ(d.getGrid().getRowCount(), 0); }), add(), close()});
    EXPECT_EQ(shown, (std::vector<std::string>{"Layaway Payments: Invalid Layaway Item ID"}));
}

} // namespace
