// The rental edition's home over a real shop database: its header and buttons, the titles
// a customer has out beside the summary cards, and taking a title back from its card.
#include "CustomerHomeFixture.h"

#include "app/dashboards/App_Dashboard_TitleRental.h"
#include "app/dashboards/QueryViewerDialog.h"
#include "app/records/ProductPartRecord.h"
#include "framework/core/DateTimeText.h"

namespace {

class RentalDashboard : public CustomerHomeFixture {
protected:
    void SetUp() override
    {
        CustomerHomeFixture::SetUp();
        if (HasFatalFailure())
            return;
        ann = addCustomer(u"Ann", u"Lee", u"1 Main St", u"Apt 2", u"555-0101");
        exec("UPDATE Customer SET Email = 'ann@example.com', Note = 'Prefers white gold, call before 5 pm' WHERE "
             "tyxuid = " + quoted(ann));
        exec("INSERT INTO Product (tyxuid, Name, isactive) VALUES ('P1', 'The Long Road', 'Y'), "
             "('P2', 'Night Train', 'Y')");
        open(u"VexaRental");
        rental = dynamic_cast<App_Dashboard_TitleRental*>(home);
        ASSERT_NE(rental, nullptr);
    }

    void part(int number, const std::string& product, const std::string& serial, const tyxString& customer,
              const std::string& started, const std::string& lastReturned)
    {
        exec("INSERT INTO ProductPart (tyxuid, NativeID, ProductID, SerialNumber, IsInStock, RentalStartDateTime, "
             "RentalLastReturnDateTime, RentedByCustomerID, isactive) VALUES ('part-" + std::to_string(number) +
             "', " + std::to_string(number) + ", '" + product + "', '" + serial + "', 'N', '" + started + "', '" +
             lastReturned + "', " + quoted(customer) + ", 'Y')");
    }
    std::vector<std::string> titleCards()
    {
        return cards(rental->getTitlesColumnId(), {u"Title Name", u"Rental Date", u"itemid", u"ProductID",
                                                   u"SerialNumber"});
    }
    std::string partRow(const std::string& serial) const
    {
        return single("SELECT IsInStock, RentalStartDateTime, RentedByCustomerID FROM ProductPart WHERE SerialNumber "
                      "= '" + serial + "'");
    }
    std::vector<std::string> history() const
    {
        return rows("SELECT SerialNumber, RentedByCustomerID, RentalDateTime, RentalLateFeeAmount FROM "
                    "ProductRentalHistory ORDER BY NativeID");
    }
    // The part's last return, if it is today's stamp (the return's own).
    bool returnedNow(const std::string& serial) const
    {
        const std::string stamp = single("SELECT RentalLastReturnDateTime FROM ProductPart WHERE SerialNumber = '" +
                                         serial + "'");
        return stamp.size() == 14 && stamp.substr(0, 8) == todayYYYYMMDD().toUtf8();
    }

    App_Dashboard_TitleRental* rental = nullptr;
    tyxString ann;
};

TEST_F(RentalDashboard, TheHomeShowsItsTitleSixCommandsAndTwoCardColumns)
{
    EXPECT_EQ(rental->getTitleLabel().getText().toUtf8(), "Rental Management Software");
    EXPECT_EQ(buttonsOf(rental->getButtonGrid()),
              (std::vector<std::string>{"Select Customer=SelectCustomer", "Order=ViewCreateOrder",
                                        "Returns / Receipt=CustomerReturnsWithReceipt",
                                        "Returns / No Receipt=CustomerReturnsNoReceipt", "Issue Refund=CustomerRefund",
                                        "Layaway=Layaway"}));
    EXPECT_EQ(cardColumnsOf(rental->getSummaryGrid()),
              (std::vector<std::string>{
                  "C U S T O M E R   S U M M A R Y: Type/0/50/1 Total/2/25/1 Details/2/25/17",
                  "T I T L E S   R E N T E D   B Y   C U S T O M E R: Title Name/0/50/1 Rental Date/2/25/1 "
                  "Return/2/25/17",
              }));
}

// The customer's parts that are out, the oldest rental first with its stamp as stored; a
// part whose product row is gone goes by the product's key.
TEST_F(RentalDashboard, TitlesShowThePartsOutOldestFirst)
{
    const tyxString bob = addCustomer(u"Bob", u"Ray");
    part(1, "P1", "S-1", ann, "20260301093000", "");
    part(2, "P2", "S-2", ann, "20260201080000", "20260101000000");
    part(3, "P1", "S-3", ann, "20260215100000", "20260216100000"); // back
    part(4, "gone", "S-4", ann, "20260220120000", "");
    part(5, "P2", "S-5", bob, "20260101000000", "");
    // A first rental as the records store it, never returned.
    ProductPartRecord first;
    first.ProductID = u"P2";
    first.SerialNumber = u"S-6";
    first.IsInStock = false;
    first.RentalStartDateTime = u"20260310110000";
    first.RentedByCustomerID = ann;
    tyxString error;
    ASSERT_EQ(first.save(error), 1) << error.toUtf8();
    account(ann, 100, 10, 50, 5);

    select(ann);
    const std::vector<std::string> titles = titleCards();
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[0], "Night Train|20260201080000|2|P2|S-2");
    EXPECT_EQ(titles[1], "gone|20260220120000|4|gone|S-4");
    EXPECT_EQ(titles[2], "The Long Road|20260301093000|1|P1|S-1");
    EXPECT_EQ(titles[3].rfind("Night Train|20260310110000|", 0), 0u) << titles[3];
    EXPECT_EQ(summaryCards().at(5), "Balance|45.00 (no links)");
    screenshot("rental-home");

    select(bob);
    EXPECT_EQ(titleCards(), std::vector<std::string>{"Night Train|20260101000000|5|P2|S-5"});
    exec("DROP TABLE ProductPart");
    select(ann);
    EXPECT_TRUE(titleCards().empty()) << "a statement that fails leaves the column empty";
    EXPECT_TRUE(shown.empty());
}

TEST_F(RentalDashboard, ReturnAsksFirstThenTakesTheTitleBackAndReadsTheCardsAgain)
{
    part(1, "P1", "S-1", ann, "20260301093000", "");
    part(2, "P2", "", ann, "20260302093000", ""); // no serial number
    select(ann);
    const std::string confirm = "Confirm title return: Are your sure you want to return the select title?";

    // The question (left unanswered it shows here, and counts as no), then a no: nothing
    // more. Without a serial number nothing is asked at all.
    clickLink(rental->getTitlesColumnId(), 0, u"Return");
    EXPECT_EQ(shown, std::vector<std::string>{confirm});
    shown.clear();
    native::pushModalAnswer({2, ""});
    clickLink(rental->getTitlesColumnId(), 0, u"Return");
    clickLink(rental->getTitlesColumnId(), 1, u"Return");
    EXPECT_TRUE(shown.empty()) << "the answered question is the only box";
    EXPECT_EQ(titleCards().size(), 2u);
    EXPECT_EQ(partRow("S-1"), "N|20260301093000|" + ann.toUtf8());
    EXPECT_TRUE(history().empty());

    // Yes: the return asks about a late fee (unanswered: none), stores the part back in
    // stock with its history row, and the card goes.
    native::pushModalAnswer({1, ""});
    clickLink(rental->getTitlesColumnId(), 0, u"Return");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("Late Fee Warning: This rental has been out for ", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1], "Returned successfully: This product is now available for rental");
    EXPECT_EQ(partRow("S-1"), "Y|20260301093000|" + ann.toUtf8());
    EXPECT_TRUE(returnedNow("S-1"));
    EXPECT_EQ(history(), std::vector<std::string>{"S-1|" + ann.toUtf8() + "|20260301093000|0"});
    EXPECT_EQ(titleCards(), std::vector<std::string>{"Night Train|20260302093000|2|P2|"});
}

// The container's customer fills the cards while the box keeps the home's own: the links
// then act on the customer the cards show.
TEST_F(RentalDashboard, TheCardsOfTheContainersCustomerActOnThatCustomer)
{
    const tyxString bob = addCustomer(u"Bob", u"Ray");
    part(1, "P1", "S-1", ann, "20260301093000", "");
    part(2, "P2", "S-2", bob, "20260302093000", "");
    account(bob, 70, 0, 0, 0, "B");
    select(ann);
    dashboard->showCustomer(bob);
    EXPECT_EQ(rental->getSelectedCustomerId(), ann);
    EXPECT_EQ(titleCards(), std::vector<std::string>{"Night Train|20260302093000|2|P2|S-2"});

    std::string sales;
    clickLink(rental->getSummaryColumnId(), 0, u"Details", {with<QueryViewerDialog>([&sales](QueryViewerDialog& d) {
                                                                sales = std::to_string(d.getGrid().getRowCount());
                                                                d.closeWithOk();
                                                            })});
    EXPECT_EQ(sales, "1") << "Bob's one sale, not Ann's none";

    native::pushModalAnswer({1, ""});
    clickLink(rental->getTitlesColumnId(), 0, u"Return");
    EXPECT_EQ(partRow("S-2").substr(0, 1), "Y");
    EXPECT_TRUE(titleCards().empty()) << "Bob's returned title is gone from Bob's cards";
    EXPECT_EQ(rental->getCardsCustomerId(), bob);
}

} // namespace
