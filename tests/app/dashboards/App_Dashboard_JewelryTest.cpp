// The jewelry edition's home over a real shop database: its header and buttons, the open
// repairs beside the summary cards, and the repair entry opened from a card and from
// "Repair" through the service desk's hook.
#include "CustomerHomeFixture.h"

#include "app/dashboards/App_Dashboard_Jewelry.h"

namespace {

class JewelryDashboard : public CustomerHomeFixture {
protected:
    void SetUp() override
    {
        CustomerHomeFixture::SetUp();
        if (HasFatalFailure())
            return;
        ann = addCustomer(u"Ann", u"Lee", u"1 Main St", u"Apt 2", u"555-0101");
        exec("UPDATE Customer SET Email = 'ann@example.com', Note = 'Prefers white gold, call before 5 pm' WHERE "
             "tyxuid = " + quoted(ann));
        open(u"VexaJewelry");
        jewelry = dynamic_cast<App_Dashboard_Jewelry*>(home);
        ASSERT_NE(jewelry, nullptr);
    }

    // returnedToOwner "NULL" stores no flag at all.
    void repair(int number, const tyxString& customer, const std::string& description, const std::string& status,
                const std::string& entered, const std::string& returnedToOwner = "'N'")
    {
        exec("INSERT INTO RepairOrder (tyxuid, NativeID, CustomerID, Description, RepairStatus, EntryDate, "
             "ReturnedToOwner, isactive) VALUES ('repair-" + std::to_string(number) + "', " + std::to_string(number) +
             ", " + quoted(customer) + ", '" + description + "', '" + status + "', '" + entered + "', " +
             returnedToOwner + ", 'Y')");
    }
    std::vector<std::string> repairCards()
    {
        return cards(jewelry->getRepairsColumnId(), {u"RowID", u"Description", u"Repair Status", u"Entry Date"});
    }

    App_Dashboard_Jewelry* jewelry = nullptr;
    tyxString ann;
};

TEST_F(JewelryDashboard, TheHomeShowsItsTitleEightCommandsAndTwoCardColumns)
{
    EXPECT_EQ(jewelry->getTitleLabel().getText().toUtf8(), "Jewelry POS Software");
    EXPECT_EQ(buttonsOf(jewelry->getButtonGrid()),
              (std::vector<std::string>{"Select Customer=SelectCustomer", "Order=ViewCreateOrder",
                                        "Repair=CustomerRepair", "Returns / Receipt=CustomerReturnsWithReceipt",
                                        "Returns / No Receipt=CustomerReturnsNoReceipt", "Issue Refund=CustomerRefund",
                                        "Quote=Quote", "Layaway=Layaway"}));
    EXPECT_EQ(cardColumnsOf(jewelry->getSummaryGrid()),
              (std::vector<std::string>{
                  "C U S T O M E R   S U M M A R Y: Type/0/50/1 Total/2/25/1 Details/2/25/17",
                  "R E P A I R S: Description/0/50/1 Entry Date/2/25/1 Repair Status/2/25/1 Details/2/25/17",
              }));
}

// The open repairs: queued, not back with the owner, of this customer, the latest entry
// first, the entry date as stored.
TEST_F(JewelryDashboard, RepairsShowTheCustomersQueuedRepairsLatestFirst)
{
    const tyxString bob = addCustomer(u"Bob", u"Ray");
    repair(11, ann, "Resize ring", "Not Started", "20260110");
    repair(12, ann, "Fix clasp", "In Progress", "20260112");
    repair(13, ann, "Polish", "Completed", "20260113");
    repair(14, ann, "Engrave", "Not Started", "20260114", "'Y'");
    repair(15, ann, "Restring pearls", "In Progress", "20260115", "NULL");
    repair(16, ann, "Set stone", "In Progress", "20260116", "'y'");
    repair(17, bob, "Bob watch", "In Progress", "20260117");
    account(ann, 100, 10, 50, 5);
    select(ann);
    EXPECT_EQ(repairCards(), (std::vector<std::string>{"12|Fix clasp|In Progress|20260112",
                                                       "11|Resize ring|Not Started|20260110"}));
    EXPECT_EQ(summaryCards().at(5), "Balance|45.00 (no links)");
    screenshot("jewelry-home");

    // Another customer's column replaces this one's; a statement that fails leaves it empty.
    select(bob);
    EXPECT_EQ(repairCards(), std::vector<std::string>{"17|Bob watch|In Progress|20260117"});
    exec("DROP TABLE RepairOrder");
    select(ann);
    EXPECT_TRUE(repairCards().empty());
    EXPECT_EQ(summaryCards().size(), 6u) << "the summary is read all the same";
    EXPECT_TRUE(shown.empty());
}

TEST_F(JewelryDashboard, AtMost1001RepairCardsAreRead)
{
    std::string values;
    for (int n = 1; n <= 1005; ++n) {
        char date[16];
        std::snprintf(date, sizeof date, "2026%04d", n);
        values += std::string(values.empty() ? "" : ", ") + "('r" + std::to_string(n) + "', " + std::to_string(n) +
                  ", " + quoted(ann) + ", 'job " + std::to_string(n) + "', 'In Progress', '" + date + "', 'N', 'Y')";
    }
    exec("INSERT INTO RepairOrder (tyxuid, NativeID, CustomerID, Description, RepairStatus, EntryDate, "
         "ReturnedToOwner, isactive) VALUES " + values);
    select(ann);
    const std::vector<std::string> shownCards = repairCards();
    ASSERT_EQ(shownCards.size(), 1001u);
    EXPECT_EQ(shownCards.front(), "1005|job 1005|In Progress|20261005");
    EXPECT_EQ(shownCards.back(), "5|job 5|In Progress|20260005");
}

// "Details" and "Repair" open the repair entry for the home's customer; whatever it did,
// both columns are read again afterwards. Without the service desk nothing opens.
TEST_F(JewelryDashboard, TheRepairEntryOpensFromACardAndFromRepairAndTheCardsAreReadAgain)
{
    std::vector<std::string> opened;
    repair(21, ann, "Resize ring", "Not Started", "20260110");
    repair(22, ann, "Fix clasp", "In Progress", "20260112");
    select(ann);
    clickLink(jewelry->getRepairsColumnId(), 0, u"Details");
    press(u"CustomerRepair");
    EXPECT_TRUE(shown.empty()) << "no box without the service desk";
    EXPECT_EQ(repairCards().size(), 2u);

    serviceHooks().openGeneralRepair = [&](tyxComponent* parent, const tyxString& number, const tyxString& customer) {
        opened.push_back((parent == jewelry ? "over the home: " : "over another: ") + number.toUtf8() + "|" +
                         customer.toUtf8());
        // The entry completes the repair it shows, or takes in a new one; the sale of the
        // new one's deposit shows in the summary once the cards are read again.
        if (number.isEmpty()) {
            repair(23, ann, "Clean watch", "Not Started", "20260120");
            sale(ann, 25, "deposit");
        } else {
            exec("UPDATE RepairOrder SET RepairStatus = 'Completed' WHERE NativeID = " + number.toUtf8());
        }
        return !number.isEmpty();
    };
    clickLink(jewelry->getRepairsColumnId(), 0, u"Details");
    EXPECT_EQ(repairCards(), std::vector<std::string>{"21|Resize ring|Not Started|20260110"});
    press(u"CustomerRepair");
    EXPECT_EQ(repairCards(), (std::vector<std::string>{"23|Clean watch|Not Started|20260120",
                                                       "21|Resize ring|Not Started|20260110"}));
    EXPECT_EQ(summaryCards().at(0), "Sales|(+) 25.00");
    EXPECT_EQ(opened, (std::vector<std::string>{"over the home: 22|" + ann.toUtf8(), "over the home: |" + ann.toUtf8()}));
    EXPECT_TRUE(shown.empty());
}

} // namespace
