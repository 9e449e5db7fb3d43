#include "app/dashboards/App_Dashboard_TitleRental.h"

#include "app/records/ProductRecord.h"
#include "app/sales/CustomerAccount.h"
#include "app/sales/RentalReturns.h"
#include "framework/database/ReadOnlyCursor.h"

namespace {

constexpr int alignLeft = 0;
constexpr int alignRight = 2;
constexpr int textField = 1;
constexpr int yesNo = 5;
constexpr int answerYes = 1;

} // namespace

App_Dashboard_TitleRental::App_Dashboard_TitleRental()
    : CustomerCardsDashboard(u"Rental Management Software",
                             {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                              {u"Order", u"ViewCreateOrder", u"order.gif"},
                              {u"Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                              {u"Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                              {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                              {u"Layaway", u"Layaway", u"layaway.gif"}},
                             u"T I T L E S   R E N T E D   B Y   C U S T O M E R",
                             {{u"Title Name", alignLeft, 50, textField},
                              {u"Rental Date", alignRight, 25, textField},
                              {u"Return", alignRight, 25, tyxMultiGrid::buttonKind}})
{
}

App_Dashboard_TitleRental::~App_Dashboard_TitleRental() = default;

void App_Dashboard_TitleRental::fillList(const tyxString& customerId)
{
    std::vector<Card> cards;
    std::vector<tyxString> productIds;
    // The parts out, the oldest rental first; the rental stamp shows as stored.
    readListRows(getCustomerRentalsOut(customerId, 0), {customerId},
                 [&productIds](ReadOnlyCursor& row) {
                     productIds.push_back(row.getFieldValue(u"ProductID"));
                     return Card{{u"itemid", row.getFieldValue(u"NativeID")},
                                 {u"ProductID", productIds.back()},
                                 {u"SerialNumber", row.getFieldValue(u"SerialNumber")},
                                 {u"Rental Date", row.getFieldValue(u"RentalStartDateTime")}};
                 },
                 cards);
    // The names are read once the parts' statement is closed.
    ProductRecord product;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // A title whose product row is gone goes by its product key.
        const tyxString& productId = productIds[i];
        cards[i].push_back({u"Title Name", product.findByUid(productId) == 1 ? product.Name : productId});
        addListCard(cards[i]);
    }
}

void App_Dashboard_TitleRental::onListCommand(const tyxString& fieldName, int row)
{
    if (!fieldName.equalsIgnoreCase(u"Return"))
        return;
    const tyxString productId = listValue(row, u"ProductID");
    const tyxString serialNumber = listValue(row, u"SerialNumber");
    if (serialNumber.isEmpty())
        return;
    if (askQuestion(u"Are your sure you want to return the select title?", u"Confirm title return", yesNo) !=
        answerYes)
        return;
    // The returned card goes, also when the cards show the container's customer.
    if (returnRental(this, productId, serialNumber, tyxString()) == 1)
        refreshCards();
}
