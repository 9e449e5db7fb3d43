/*
 * Feeds a ready-made customer screen with jewelry settings: the constructor hands the base class
 * the button table and the columns of the repair list, and three overrides supply the behaviour.
 * fillList reads the open repairs into cards that carry a hidden repair number under "RowID", and
 * onListCommand reads that number back to open the right repair. Both ways into the repair entry
 * end in refreshCustomer, so that edits made there show up here.
 */
#include "app/dashboards/App_Dashboard_Jewelry.h"

#include "app/dashboards/ServiceScreens.h"
#include "framework/database/ReadOnlyCursor.h"

namespace {

constexpr int alignLeft = 0;
constexpr int alignRight = 2;
constexpr int textField = 1;

} // namespace

App_Dashboard_Jewelry::App_Dashboard_Jewelry()
    : CustomerCardsDashboard(u"Jewelry POS Software",
                             {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                              {u"Order", u"ViewCreateOrder", u"order.gif"},
                              {u"Repair", u"CustomerRepair", u"repair.gif"},
                              {u"Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                              {u"Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                              {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                              {u"Quote", u"Quote", u"quote.gif"},
                              {u"Layaway", u"Layaway", u"layaway.gif"}},
                             u"R E P A I R S",
                             {{u"Description", alignLeft, 50, textField},
                              {u"Entry Date", alignRight, 25, textField},
                              {u"Repair Status", alignRight, 25, textField},
                              {u"Details", alignRight, 25, tyxMultiGrid::buttonKind}})
{
}

App_Dashboard_Jewelry::~App_Dashboard_Jewelry() = default;

tyxString App_Dashboard_Jewelry::openRepairsStatement()
{
    // The flag compares ignoring case; a NULL one fails the comparison, as in the cellular
    // store's queue.
    return u"SELECT * FROM RepairOrder WHERE UPPER(ReturnedToOwner) <> ? AND (RepairStatus = ? OR RepairStatus = ?) AND "
           u"CustomerID = ? ORDER BY EntryDate DESC";
}

bool App_Dashboard_Jewelry::runOwnCommand(const tyxString& commandId)
{
    // Only "CustomerRepair" is handled here; for the other seven button ids the answer is false
    // and nothing is opened.
    if (!commandId.equalsIgnoreCase(u"CustomerRepair"))
        return false;
    // The empty first key stands where onListCommand passes an existing repair's number, so no
    // stored repair is named here.
    serviceOpenGeneralRepair(this, tyxString(), selectedCustomerId);
    refreshCustomer();
    return true;
}

void App_Dashboard_Jewelry::fillList(const tyxString& customerId)
{
    std::vector<Card> cards;
    // The values bind to the question marks by position: the returned flag, the two statuses, then
    // the customer. A change to the WHERE clause must change this list in the same order.
    readListRows(openRepairsStatement(), {u"Y", u"Not Started", u"In Progress", customerId},
                 [](ReadOnlyCursor& row) {
                     // The entry date as stored (YYYYMMDD); RowID is the repair's number.
                     return Card{{u"RowID", row.getFieldValue(u"NativeID")},
                                 {u"Description", row.getFieldValue(u"Description")},
                                 {u"Repair Status", row.getFieldValue(u"RepairStatus")},
                                 {u"Entry Date", row.getFieldValue(u"EntryDate")}};
                 },
                 cards);
    // The list is touched only after the read has returned, with the cards in the order the query
    // gave.
    for (const Card& card : cards)
        addListCard(card);
}

void App_Dashboard_Jewelry::onListCommand(const tyxString& fieldName, int row)
{
    // Presses that come from another column leave the repair closed.
    if (!fieldName.equalsIgnoreCase(u"Details"))
        return;
    // Closed saved or not, the repair may have changed: both columns are read again.
    serviceOpenGeneralRepair(this, listValue(row, u"RowID"), getCardsCustomerId());
    refreshCustomer();
}
