/*
 * Drives App_Sale through saving, re-saving, voiding, loading, quote conversion and receipt
 * printing, and reads the outcome back from the shop database with plain SQL, so that the stored
 * rows are checked and not just the screen. The shared steps feed the screen action events as its
 * widgets would. Questions take answers that must be queued before the action, and an empty queue
 * afterwards shows that the question was really asked; boxes without an answer end up in `shown`.
 * Retail demands a paid balance at the save, so the tests that store unpaid orders switch to
 * wholesale before they build the screen.
 */
#include "SaleFixture.h"

#include "app/records/QuoteRecord.h"
#include "app/records/RefundRecord.h"
#include "app/sales/App_OrderSavedListener.h"
#include "app/shell/CompanyInformation.h"

namespace {

class SaleOrders : public SaleFixture {
protected:
    // Keeps one "key#number" entry per call, so a test can check that the listener was told once
    // as well as what it was told.
    struct Saved : App_OrderSavedListener {
        void orderSaved(const tyxString& uid, const tyxString& number) override
        {
            keys.push_back(uid.toUtf8() + "#" + number.toUtf8());
        }
        std::vector<std::string> keys;
    };
    // Everything a re-save must leave as it was, by plain SELECTs.
    std::string storedState(const tyxString& key)
    {
        const std::string k = "'" + key.toUtf8() + "'";
        std::string out = single("SELECT OrderStatus, OrderTotal, PaymentsTotal, RefundsTotal FROM OrderHeader "
                                 "WHERE tyxuid = " + k);
        // Every query stops at an open "WHERE OrderID = " for the quoted key to complete. SQLite's
        // || yields NULL when an operand is NULL, and group_concat skips NULLs, so a row with an
        // unset column drops out of the text altogether instead of leaving a gap.
        for (const char* sql :
             {"SELECT group_concat(tyxuid || ':' || OrderQuantity || ':' || ShippedQuantity, ',') FROM OrderDetail "
              "WHERE OrderID = ",
              "SELECT group_concat(PaymentType || ':' || PaymentAmount || ':' || PaymentDate || ':' || EmployeeID, "
              "',') FROM OrderPayment WHERE OrderID = ",
              "SELECT group_concat(RefundAmount || ':' || RefundDate || ':' || EmployeeID || ':' || ReturnsBatchID, "
              "',') FROM Refund WHERE OrderID = "})
            out += " / " + single(sql + k);
        // A re-save that booked the goods or the debt a second time would show here and not in the
        // order's own rows.
        return out + " / " + single("SELECT Balance FROM Customer WHERE tyxuid = 'C1'") + " / " +
               single("SELECT CurrentInventory FROM Product WHERE Sku = 'MUG-100'");
    }
};

// The unpaid save has to fail before anything is written, and the paid one has to store the order,
// its payment, the stock and the Settled status together.
TEST_F(SaleOrders, RetailSaveNeedsThePaidBalanceAndSettlesInTheSameWrite)
{
    App_Sale sale;
    Saved saved;
    sale.setOrderSavedListener(&saved);
    sale.setCustomer(u"C1");
    EXPECT_EQ(sale.getCustomerNameField().getText(), u"Ann Lee");
    ringUp(sale, u"MUG-100", u"2");
    ringUp(sale, u"POT-200");
    // 2 x 10 + 25 = 45, plus 3.60 for the 8 % tax, makes 48.60. The same figure returns in the
    // refusal and in the stored totals.
    EXPECT_EQ(balanceOf(sale), "48.60");
    EXPECT_EQ(sale.save(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], ": You must pay the balance of 48.60 before you may settle this order");
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderHeader"), "0");

    addPaymentRow(sale, u"Cash", u"48.60");
    answer({2}); // "Print receipt now?": no
    ASSERT_EQ(sale.saveAndOfferPrint(), 1);
    EXPECT_EQ(native::pendingModalAnswers(), 0) << "the print offer was not made";
    const tyxString key = sale.getOrderUid();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_EQ(saved.keys.size(), 1u);
    EXPECT_EQ(saved.keys[0], key.toUtf8() + "#" + sale.getOrderNumber().toUtf8());
    EXPECT_EQ(single("SELECT OrderStatus, OrderTotal, PaymentsTotal FROM OrderHeader"), "Settled|48.6|48.6");
    EXPECT_EQ(single("SELECT Balance FROM Customer WHERE tyxuid = 'C1'"), "0");
    // addProduct starts with 50 in stock, and 50 - 2 = 48. Fulfilment is off in retail, so the
    // save itself ships the lines, which is why ShippedQuantity equals the ordered 2 and 1 below.
    EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE Sku = 'MUG-100'"), "48")
        << "a counter sale hands the goods over at once";
    EXPECT_EQ(single("SELECT group_concat(ShippedQuantity, ',') FROM OrderDetail"), "2,1");
    // The reloaded screen shows the stored ticket, locked.
    EXPECT_EQ(sale.isLinesEditable(), 0);
    EXPECT_EQ(sale.isPaymentsEditable(), 0);
    EXPECT_EQ(sale.isDirty(), 0);
    ASSERT_EQ(sale.getOrderLines().getLineCount(), 2);
    // After the save the control has to carry the key of the stored row, since later writes to a
    // line are addressed by it.
    tyxString lineKey;
    sale.getOrderLines().getLineUid(0, lineKey);
    EXPECT_EQ(single("SELECT tyxuid FROM OrderDetail WHERE Sku = 'MUG-100'"), lineKey.toUtf8());
    EXPECT_EQ(sale.save(), 0) << "a settled, paid order is read-only";
    EXPECT_EQ(shown.back(),
              "Cannot modify an existing order: This order is read-only, you cannot make or save any changes to it");
}

// E1 stores the order and E2 saves it again unchanged. A re-save that deleted and rewrote the rows
// under the current user and date would differ from the first state in keys, dates or employees.
TEST_F(SaleOrders, AReSaveByAnotherEmployeeKeepsLinesPaymentsAndRefundsAsStored)
{
    useEdition(u"VexaWholesale");
    theApplication().setCurrentUser(u"E1", u"eve", u"");
    tyxString key;
    {
        // The inner scope ends this screen before the second one is built, so the second works
        // from the stored rows.
        App_Sale sale;
        sale.setCustomer(u"C1");
        ringUp(sale, u"MUG-100", u"2");
        addPaymentRow(sale, u"Cash", u"5.00");
        ASSERT_EQ(sale.save(), 1);
        key = sale.getOrderUid();
        EXPECT_EQ(sale.getOrder().OrderStatus, u"New") << "wholesale saves unpaid orders as they are";
    }
    RefundRecord refund;
    refund.OrderID = key;
    refund.CustomerID = u"C1";
    refund.EmployeeID = u"E1";
    refund.ReturnsBatchID = u"B1";
    refund.RefundDate = u"20240102";
    refund.RefundAmount = 1;
    tyxString error;
    ASSERT_EQ(refund.save(error), 1) << error.toUtf8();
    // The refund was written past the screen, so the header's refund total has to be brought up to
    // date before the state is taken.
    OrderRecord::updateRefundsTotal(key);
    // A fixed past date makes a date stamped anew by the re-save visible; within one day the old
    // and the new stamp would be equal.
    exec("UPDATE OrderPayment SET PaymentDate = '20240101'");
    const std::string before = storedState(key);
    // Makes sure that the payment is in the snapshot with its date and employee. If one of them
    // were NULL, the row would be left out and the comparison further down would prove nothing
    // about it.
    EXPECT_NE(before.find(":20240101:E1"), std::string::npos) << before;

    theApplication().setCurrentUser(u"E2", u"max", u"");
    App_Sale again;
    ASSERT_EQ(again.loadOrder(key), 1);
    // The mugs come to 20 + 1.60 tax = 21.60; less the 5.00 paid and plus the 1.00 refunded, 17.60
    // is open.
    EXPECT_EQ(balanceOf(again), "17.60");
    ASSERT_EQ(again.save(), 1);
    EXPECT_EQ(storedState(key), before);
    EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(SaleOrders, ASaveRefusedWhileAnotherStationWritesSaysSoAndLosesNothing)
{
    App_Sale sale;
    sale.setCustomer(u"C1");
    ringUp(sale, u"MUG-100", u"2");
    addPaymentRow(sale, u"Cash", u"21.60");
    // Another station's save in progress on the same file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "shop.db").string().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and the open transaction holds it until
    // the COMMIT below. The UPDATE has no WHERE, so C1's telephone changes too.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Customer SET Telephone = '555-0199'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    // Limits the wait for the lock to 100 ms, after which the save fails with "database is
    // locked".
    sqlite3_busy_timeout(raw(), 100);
    EXPECT_EQ(sale.save(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "Error Saving the Order: Another station is saving. Try again in a moment. (database is locked)");
    // Still dirty and without a key, the order counts as unsaved, so the second save below writes
    // it whole as a new one.
    EXPECT_EQ(sale.isDirty(), 1);
    EXPECT_TRUE(sale.getOrderUid().isEmpty());
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // Saved again once the other station is done: the whole order, as rung up.
    ASSERT_EQ(sale.save(), 1);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(single("SELECT OrderStatus, OrderTotal, PaymentsTotal FROM OrderHeader"), "Settled|21.6|21.6");
    EXPECT_EQ(single("SELECT group_concat(Sku || ':' || OrderQuantity, ',') FROM OrderDetail"), "MUG-100:2");
    EXPECT_EQ(single("SELECT PaymentType || ':' || PaymentAmount FROM OrderPayment"), "Cash:21.6");
    // The number that the other station committed after this sale took its customer has to
    // survive. Writing the customer back as first loaded would restore 555-0101.
    EXPECT_EQ(single("SELECT Telephone FROM Customer WHERE tyxuid = 'C1'"), "555-0199");
}

TEST_F(SaleOrders, CustomersMadeOrChosenAtTheSave)
{
    useEdition(u"VexaWholesale");
    App_Sale sale;
    ringUp(sale, u"MUG-100");
    EXPECT_EQ(sale.save(), 0);
    EXPECT_EQ(shown.back(), ": Please select or enter a new customer information in order to save this order");
    // A new name: the customer is made with the typed fields.
    sale.getCustomerNameField().setText(u"  Zed Ames ");
    sale.getTelephoneField().setText(u"555-0199");
    ASSERT_EQ(sale.save(), 1);
    // The blanks around the typed name are gone in the stored one, and the new customer's key has
    // become the sale's customer id.
    EXPECT_EQ(single("SELECT Name, Telephone FROM Customer WHERE tyxuid = '" + sale.getCustomerId().toUtf8() + "'"),
              "Zed Ames|555-0199");
    // A name two customers share: the warning with the count, and the chosen one is used.
    exec("INSERT INTO Customer (tyxuid, isActive, Name) VALUES ('C3', 'Y', 'Ann Lee')");
    // Takes the place of the picker: returning true with a key in `chosen` selects that customer.
    // The hook stays installed until TearDown resets them all.
    saleHooks().chooseNamedCustomer = [](tyxComponent*, const tyxString& name, tyxString& chosen) {
        EXPECT_EQ(name, u"Ann Lee");
        chosen = u"C3";
        return true;
    };
    App_Sale other;
    ringUp(other, u"POT-200");
    fire(other, other.getNewCustomerButton());
    other.getCustomerNameField().setText(u"Ann Lee");
    shown.clear();
    ASSERT_EQ(other.save(), 1);
    ASSERT_EQ(shown.size(), 1u);
    // rfind from position 0 tests for a prefix and leaves the rest of the message open. The two
    // matches are C1 and C3.
    EXPECT_EQ(shown[0].rfind("Duplicate customer name found: 2 customer(s) with a matching customer name", 0), 0u)
        << shown[0];
    EXPECT_EQ(other.getCustomerId(), u"C3");
    // C1, C2, C3 and Zed Ames. A fifth row would mean that the save had made another Ann Lee.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Customer"), "4");
}

TEST_F(SaleOrders, TheVoidClearsWithoutWritingTheUnsavedChanges)
{
    useEdition(u"VexaWholesale");
    App_Sale sale;
    sale.setCustomer(u"C1");
    ringUp(sale, u"MUG-100");
    ASSERT_EQ(sale.save(), 1);
    const tyxString key = sale.getOrderUid();
    // This line exists on the screen alone. One confirmation is queued next, so a void that also
    // asked about unsaved changes would find no answer and leave its box in `shown`.
    ringUp(sale, u"POT-200");
    ASSERT_EQ(sale.isDirty(), 1);
    answer({1}); // "Are you sure you want to void this order?"
    command(sale, App_Sale::VoidOrder);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_EQ(single("SELECT OrderStatus FROM OrderHeader"), "Voided");
    EXPECT_EQ(single("SELECT COUNT(*) FROM OrderDetail"), "1") << "the unsaved line was written";
    EXPECT_EQ(single("SELECT Balance FROM Customer WHERE tyxuid = 'C1'"), "0");
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 0);
    EXPECT_EQ(sale.getOrderUid(), u"");
    EXPECT_TRUE(shown.empty()) << shown.front();
    // A voided order loads locked.
    ASSERT_EQ(sale.loadOrder(key), 1);
    // Each flag is 0 or 1, so a sum of 0 means that all three are off.
    EXPECT_EQ(sale.isLinesEditable() + sale.isPaymentsEditable() + sale.isRefundsEditable(), 0);
}

TEST_F(SaleOrders, StartLoadLookupAndQuotePaths)
{
    useEdition(u"VexaWholesale");
    App_Sale sale;
    // The type "dinein" is kept as passed, while "Counter" below comes back as "Pickup".
    ASSERT_EQ(sale.startNewOrder(u"dinein", u"C2"), 1);
    EXPECT_EQ(sale.getOrderType(), u"dinein");
    EXPECT_EQ(sale.getCustomerId(), u"C2");
    ASSERT_EQ(sale.startNewOrder(u"Counter", u""), 1);
    EXPECT_EQ(sale.getOrderType(), u"Pickup");
    EXPECT_EQ(sale.getCustomerId(), u"C2") << "an empty key keeps the customer";
    ringUp(sale, u"MUG-100");
    ASSERT_EQ(sale.save(), 1);
    const tyxString key = sale.getOrderUid();
    const tyxString number = sale.getOrderNumber();

    // Unsaved changes dropped by answering no, then loading by order number.
    ringUp(sale, u"POT-200");
    answer({2});
    // loadOrder accepts the order number as well as the key. The unsaved Tea Pot line must be gone
    // afterwards, leaving one line and not two.
    ASSERT_EQ(sale.loadOrder(number), 1);
    EXPECT_EQ(native::pendingModalAnswers(), 0);
    EXPECT_EQ(sale.getOrderUid(), key);
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 1);
    // This lookup fails without a word, whereas loadOrder tells the user; checking `shown` between
    // the two pins the difference.
    EXPECT_EQ(sale.loadOrderByNativeId(u"999"), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(sale.loadOrder(u"no-such"), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "The order number you have entered is invalid: Unable to retrieve order number no-such");
    // The lambda holds `key` by reference, so it may be called only while this test body runs;
    // TearDown removes it.
    saleHooks().chooseOrder = [&](tyxComponent*, tyxString& chosen) {
        chosen = key;
        return true;
    };
    command(sale, App_Sale::SelectOrder);
    EXPECT_EQ(sale.getOrderUid(), key);

    // A quote whose second product was deleted converts to one line, not dirty, no taxes.
    QuoteRecord quote;
    quote.clear();
    quote.CustomerID = u"C1";
    quote.addLine(pot, u"POT-200", u"CAT1", u"Tea Pot", 2, 25, u"");
    quote.addLine(u"gone", u"GONE", u"CAT1", u"Gone", 1, 9, u"");
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << error.toUtf8();
    EXPECT_EQ(sale.loadFromQuote(u"no-such"), 0);
    ASSERT_EQ(sale.loadFromQuote(quote.NativeID), 1);
    EXPECT_EQ(sale.getOrderLines().getLineCount(), 1);
    EXPECT_EQ(sale.getCustomerId(), u"C1");
    // The quote only fills the screen, so there is no order key yet. The balance is 2 x 25 =
    // 50.00, where the 8 % tax would have made it 54.00.
    EXPECT_EQ(sale.getOrderUid(), u"");
    EXPECT_EQ(sale.isDirty(), 0);
    EXPECT_EQ(balanceOf(sale), "50.00");
}

TEST_F(SaleOrders, TheReceiptOfAStoredOrder)
{
    CompanyInformation company{};
    setCompanyField(company.companyName, 100, u"HARBOUR GOODS");
    setCompanyField(company.address1, 100, u"12 Quay Road");
    setCompanyField(company.address2, 100, u"");
    setCompanyField(company.city, 100, u"Springfield");
    setCompanyField(company.state, 50, u"IL");
    setCompanyField(company.postalCode, 50, u"62701");
    ASSERT_EQ(storeCompanyInformation(database.get(), &company), 1);
    useEdition(u"VexaWholesale");
    saleHooks().chooseAddOns = [](tyxComponent*, const tyxString&, std::vector<SaleAddOn>& chosen) {
        chosen = {{u"Candles", u"1.50"}, {u"Icing", u"0.50"}};
        return true;
    };
    App_Sale sale;
    fire(sale, sale.getWalkInCustomerButton());
    ringUp(sale, u"CAKE-5");
    ringUp(sale, u"MUG-100");
    sale.getOrderLines().setDiscountRateForAllLines(10);
    ASSERT_EQ(sale.save(), 1);
    // Points the order at an employee who does not exist. The receipt has to print all the same,
    // with "Administrator" as the name.
    exec("UPDATE OrderHeader SET EmployeeID = 'deleted-employee'");
    native::pushModalAnswer({1, "PDF"});
    App_Sale::printReceipt(nullptr, sale.getOrderUid());
    ASSERT_EQ(prints().size(), 1u);
    // Without the pdftotext tool this text is empty: the searches for expected words then fail,
    // while the two checks for absent text would pass on their own.
    const std::string text = pdfText(prints()[0]);
    for (const char* expected : {"Harbour goods", "12 Quay Road", "Springfield, IL 62701", "Walk-in Customer",
                                 "Candles", "Icing", "Thank you for shopping at Harbour goods",
                                 "Please Keep Your Receipt", "Administrator"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The company name was entered in capitals, and none of them may show through where the
    // receipt prints "Harbour goods", in the header or in the thanks line.
    EXPECT_EQ(text.find("HARBOUR"), std::string::npos) << text;
    EXPECT_EQ(text.find("=="), std::string::npos) << "no cipher text in the header\n" << text;

    // A header line stored built of the cipher texts themselves prints as the address.
    exec("UPDATE system_locations_table1234 SET companyaddress2 = companycity || ', ' || companystate || ' ' || "
         "companyzipcode");
    const std::filesystem::path first = prints()[0];
    native::pushModalAnswer({1, "PDF"});
    App_Sale::printReceipt(nullptr, sale.getOrderUid());
    std::vector<std::filesystem::path> both = prints();
    ASSERT_EQ(both.size(), 2u);
    // prints() sorts by path, not by age, so the newer receipt is found as the one that differs
    // from the first.
    const std::string again = pdfText(both[0] == first ? both[1] : both[0]);
    EXPECT_NE(again.find("Springfield, IL 62701"), std::string::npos) << again;
    EXPECT_EQ(again.find("=="), std::string::npos) << again;

    // No answer is queued any more, and neither of these calls may leave a third PDF.
    App_Sale::printReceipt(nullptr, sale.getOrderNumber());
    App_Sale::printReceipt(nullptr, u"");
    EXPECT_EQ(prints().size(), 2u);
    ASSERT_GE(boxes.size() + shown.size(), 1u);
}

} // namespace
