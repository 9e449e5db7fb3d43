// Rental checks and returns over a real shop database; the history row is read back with
// plain SELECTs.
#include "tests/app/search/SearchFixture.h"

#include "app/sales/RentalReturns.h"
#include "framework/ui/tyxGetNumberDialog.h"

namespace {

// The fixture's base supplies the database (exec, rows), the scripted run and the shown list of
// message boxes. The helpers here put units of product P1 into ProductPart and read back the two
// tables a return touches.
class RentalReturns : public SearchFixture {
protected:
    // The row starts as rented out (IsInStock 'N'). Its key is 'k' plus the serial, so one test
    // must use a different serial for each unit.
    void addUnit(const std::string& serial, const std::string& start, const std::string& lastReturn,
                 const std::string& customer = "C1")
    {
        exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock, RentalStartDateTime, "
             "RentalLastReturnDateTime, RentedByCustomerID, isactive) VALUES ('k" + serial + "', 'P1', '" + serial
             + "', 'N', '" + start + "', '" + lastReturn + "', '" + customer + "', 'Y')");
    }
    // Columns come back joined by '|' and rows by ';', in the order the rows were stored. An empty
    // string means that there is no history at all.
    std::string history() const
    {
        return rows("SELECT SerialNumber, RentedByCustomerID, RentalDateTime, RentalReturnDateTime, "
                    "RentalLateFeeAmount FROM ProductRentalHistory ORDER BY NativeID");
    }
    // A unit that is still out and was never returned reads "N|": not in stock, with an empty
    // return stamp.
    std::string unit(const std::string& serial) const
    {
        return rows("SELECT IsInStock, RentalLastReturnDateTime FROM ProductPart WHERE SerialNumber='" + serial + "'");
    }
    // The result starts at -1, so a run that never gets as far as returnRental cannot pass for a
    // refusal (0) or a return (1). The script serves the dialogs that the call opens.
    int returnUnit(const std::string& serial, const std::string& stamp, std::vector<Step> script = {})
    {
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            result = returnRental(&main, u"P1", utf8ToWide(serial), utf8ToWide(stamp));
        });
        return result;
    }
    // The late-fee dialog: the amount typed, then OK (or Cancel).
    static Step lateFee(const char16_t* amount, bool accept)
    {
        return [amount, accept](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<tyxGetNumberDialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "no late-fee dialog";
            EXPECT_EQ(dialog->getTitle().toUtf8(), "Enter late fee amount");
            // The amount is typed for Cancel as well, so a cancelled case shows that the typed
            // number is dropped and not merely that none was entered.
            dialog->getField().setText(amount);
            clickAt(h, accept ? dialog->getOkButton().getBounds() : dialog->getCancelButton().getBounds());
        };
    }
};

TEST_F(RentalReturns, TheQuestionNamesTheTimeOut)
{
    struct Case {
        std::string start, stamp, question;
    };
    // First case: 1 March 09:30 to 3 March 09:30 is 2 days, and on to 11:45 is 2 hours 15 minutes.
    // In the second the 59 seconds are cut off, not rounded up to a minute.
    const Case cases[] = {
        {"20260301093000", "20260303114500", "2 days, 2hours, and 15 minutes"},
        {"20260301093000", "20260301093059", "0 days, 0hours, and 0 minutes"},
        {"20260301093000123", "20260302103100", "1 days, 1hours, and 1 minutes"}, // read by its first 14
    };
    // Each case gets its own unit, U0 to U2, because the rows of earlier cases stay in the tables;
    // the history check after the loop reads all three together.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        shown.clear();
        const std::string serial = "U" + std::to_string(n++);
        addUnit(serial, c.start, "");
        // No answer queued: the question counts as answered no, so no fee.
        EXPECT_EQ(returnUnit(serial, c.stamp), 1);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], "Late Fee Warning: This rental has been out for " + c.question
                                + ". Would you like to apply any late fees charges?");
        EXPECT_EQ(shown[1], "Returned successfully: This product is now available for rental");
        EXPECT_EQ(unit(serial), "Y|" + c.stamp);
    }
    // The start stamp goes into the history as it was stored: U2 keeps its 17 digits although the
    // question used 14 of them.
    EXPECT_EQ(history(), "U0|C1|20260301093000|20260303114500|0;U1|C1|20260301093000|20260301093059|0;"
                         "U2|C1|20260301093000123|20260302103100|0");
}

TEST_F(RentalReturns, TheLateFeeIsStoredWithTheHistoryRowOnly)
{
    struct Case {
        std::vector<Step> script;
        bool yes;
        std::string fee;
    };
    // The cases are not const because each script is moved into its run.
    std::vector<Case> cases;
    cases.push_back({{lateFee(u"12.50", true)}, true, "12.5"});
    cases.push_back({{lateFee(u"12.50", false)}, true, "0"}); // cancelled: 0
    cases.push_back({{}, false, "0"});                        // no fee wanted
    int n = 0;
    for (Case& c : cases) {
        const std::string serial = "F" + std::to_string(n++);
        // The last return, in February, lies before the start in March. It belongs to an earlier
        // rental, so the unit counts as out and can be returned.
        addUnit(serial, "20260301093000", "20260201000000");
        // The queued 1 says yes to the late-fee question, and that opens the amount dialog.
        // Without it the fee is skipped, so the third case needs no script.
        if (c.yes)
            native::pushModalAnswer({1, ""});
        EXPECT_EQ(returnUnit(serial, "20260305100000", std::move(c.script)), 1);
        EXPECT_EQ(rows("SELECT RentalLateFeeAmount FROM ProductRentalHistory WHERE SerialNumber='" + serial + "'"),
                  c.fee);
    }
    // The fee stays a figure in the history: it creates neither an order nor a payment.
    EXPECT_EQ(rows("SELECT count(*) FROM OrderHeader"), "0");
    EXPECT_EQ(rows("SELECT count(*) FROM OrderPayment"), "0");
}

TEST_F(RentalReturns, RefusalsWriteNothing)
{
    // Together with LATER this fixes the boundary: a last return equal to the start already counts
    // as returned, just like a later one.
    addUnit("BACK", "20260301093000", "20260301093000"); // returned at its start: not out
    addUnit("LATER", "20260301093000", "20260302000000");
    struct Case {
        std::string serial, box;
    };
    const Case cases[] = {
        {"NOPE", ": The SKU you have entered is invalid"},
        {"BACK", "Error returning this rental product: This product does not appear to have been rented out"},
        {"LATER", "Error returning this rental product: This product does not appear to have been rented out"},
    };
    for (const Case& c : cases) {
        shown.clear();
        EXPECT_EQ(returnUnit(c.serial, ""), 0);
        // Comparing the whole list also proves that the late-fee question was not asked before the
        // refusal. A box without a title starts with ": ", as the one for NOPE does.
        EXPECT_EQ(shown, std::vector<std::string>{c.box});
    }
    EXPECT_EQ(history(), "");
}

// The unit and its history row are one write: a history row that cannot be stored leaves
// the unit out (it can be returned again) and no row, and the reason is shown.
TEST_F(RentalReturns, AFailedHistoryRowLeavesTheUnitOut)
{
    addUnit("U1", "20260301093000", "");
    // The trigger makes the database itself reject the history insert, so the failure comes in the
    // middle of the return, after the fee was entered. Its text must turn up in the box.
    exec("CREATE TRIGGER refuse_history BEFORE INSERT ON ProductRentalHistory BEGIN SELECT RAISE(ABORT, 'history "
         "refused'); END");
    native::pushModalAnswer({1, ""});
    EXPECT_EQ(returnUnit("U1", "20260303114500", {lateFee(u"5.00", true)}), 0);
    // A question answered from the queue is not added to shown, so the error is the one box left.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Error returning this rental product: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("history refused"), std::string::npos) << shown[0];
    EXPECT_EQ(unit("U1"), "N|");
    EXPECT_EQ(history(), "");

    // With the trigger gone the same return goes through. The single history row below, with fee 0
    // and not 5, shows that the first attempt left nothing behind.
    exec("DROP TRIGGER refuse_history");
    shown.clear();
    EXPECT_EQ(returnUnit("U1", "20260303114500"), 1);
    EXPECT_EQ(unit("U1"), "Y|20260303114500");
    EXPECT_EQ(history(), "U1|C1|20260301093000|20260303114500|0");
}

TEST_F(RentalReturns, CheckBeforeARentalLineIsAdded)
{
    addUnit("OUT", "20260301093000", "");
    exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock, isactive) VALUES ('kIN', 'P1', 'IN', "
         "'Y', 'Y')");
    const std::string walkInWarning =
        "Rental products cannot be rented to walk-in customers, you will not be able to save this order unless you "
        "select/enter a non-walkin customer";
    const std::string question = "Warning: Attempting to rent out an un-returned rental: This rental product you are "
                                 "adding to this order appears to have never been returned by the previous renter, are "
                                 "you sure you want to add it anyway?";
    struct Case {
        int rental;
        const char16_t* serial;
        const char16_t* customer;
        int answer; // 0: none queued (no)
        int result;
        std::string warning;
        std::vector<std::string> boxes;
    };
    // An unreturned unit is asked about, and no answer counts as no (result 0). The walk-in
    // customer 99999999 gets a warning text but is still let through, and so is a serial that no
    // unit has.
    const Case cases[] = {
        {0, u"OUT", u"99999999", 0, 1, "", {}}, // not a rental line: nothing looked up
        {1, u"IN", u"99999999", 0, 1, walkInWarning, {}},
        {1, u"IN", u"C1", 0, 1, "", {}},
        {1, u"OUT", u"C1", 0, 0, "", {question}},
        {1, u"OUT", u"C1", 1, 1, "", {}}, // yes: answered from the queue
        {1, u"NONE", u"", 0, 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.serial).toUtf8() + " " + tyxString(c.customer).toUtf8());
        shown.clear();
        if (c.answer)
            native::pushModalAnswer({c.answer, ""});
        // The old text proves that the call overwrites warning in each case, also where it has
        // nothing to warn about.
        tyxString warning(u"stale");
        int result = -1;
        run({}, [&](tyxFrame& main) {
            result = checkRentalAllowed(&main, c.rental, u"P1", c.serial, c.customer, warning);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(warning.toUtf8(), c.warning);
        EXPECT_EQ(shown, c.boxes);
    }
}

} // namespace
