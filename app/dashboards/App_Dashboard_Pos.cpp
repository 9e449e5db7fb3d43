/*
 * Builds the counter's home screen and turns its button presses into modal work. The constructor
 * creates the controls and then places them; after that, control enters through actionPerformed,
 * which matches the pressed button's name and either opens a screen or calls one of the private
 * helpers. The helpers keep nothing between presses: a sale, a refund or a product lookup lives in
 * local objects that end with the call. The stored customer dashboard serves only
 * getCurrentCustomer.
 */
#include "app/dashboards/App_Dashboard_Pos.h"

#include "app/dashboards/HomeHeading.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/dashboards/ScreenOpeners.h"
#include "app/records/ProductRecord.h"
#include "app/records/RefundRecord.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/ValueDialogs.h"

#include <cmath>
#include <cstdint>

namespace {

// The style a new push button has.
constexpr int standardButtonStyle = 3;
constexpr int fill = tyxTablePanel::fillMarker;

struct Action {
    const char16_t* caption;
    const char16_t* name;
    const char16_t* picture;
};
// The middle text is the name that actionPerformed compares, so a new row also needs a branch
// there or its button does nothing. Buttons are added in the order of this table.
constexpr Action actions[] = {
    {u"Checkout", u"ViewCreateOrder", u"checkout.gif"},
    {u"Returns - Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
    {u"Returns - No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
    {u"Refund", u"CustomerRefund", u"refund.gif"},
    {u"Layaway", u"Layaway", u"layaway.gif"},
    {u"Price Check", u"PriceCheck", u"pricecheck.gif"},
    {u"Inventory Check", u"InventoryCheck", u"inventorycheck.gif"},
};

// The stock count as a whole number, cut toward zero (3.9 is 3, -0.5 is 0).
tyxString wholeQuantity(double quantity)
{
    const double whole = std::trunc(quantity);
    // Converting a double outside the 64-bit range is undefined, so the cast is made only within
    // 9.0e18, a little under the limit of about 9.22e18. Larger values, and NaN, which fails both
    // comparisons, are formatted as a double without decimals instead.
    if (whole > -9.0e18 && whole < 9.0e18)
        return tyxString::fromInt64(static_cast<std::int64_t>(whole));
    return tyxString::fromDouble(whole, 0);
}

// Price Check and Inventory Check show the same three facts and differ only in order. A price of
// 12.5 with a stock of 3.9 reads "12.50" and "3"; the name comes first either way.
tyxString productFacts(const ProductRecord& product, bool priceFirst)
{
    const tyxString price = u"\n\nPrice Per Unit:\n     " + tyxString::fromDouble(product.Price, 2);
    const tyxString quantity = u"\n\nAvailable Quantity:\n     " + wholeQuantity(product.CurrentInventory);
    const tyxString name = u"Product Name:\n     " + product.Name;
    return priceFirst ? name + price + quantity : name + quantity + price;
}

} // namespace

App_Dashboard_Pos::App_Dashboard_Pos()
{
    buildControls();
    layoutControls();
}

App_Dashboard_Pos::~App_Dashboard_Pos() = default;

void App_Dashboard_Pos::buildControls()
{
    // Set once: the date shown is the day the program started.
    setUpHomeDate(dateLabel, todayForDisplay());
    setUpHomeTitle(titleLabel, u"Point-of-Sale Software");

    buttonGrid.setTitle(tyxString());
    buttonGrid.setButtonStyle(standardButtonStyle);
    buttonGrid.setFont(14, 1);
    buttonGrid.setMargins(30, 30);
    // Four columns by two rows give eight cells, so the seven actions leave one free; more than
    // eight would not fit this page.
    buttonGrid.setColumnCount(4);
    buttonGrid.setRowCount(2);
    buttonGrid.setHorizontalGap(10);
    buttonGrid.setVerticalGap(10);
    buttonGrid.setMaxButtonWidth(400);
    buttonGrid.setMaxButtonHeight(200);
    buttonGrid.setImageTextLayout(1);
    for (const Action& action : actions)
        buttonGrid.addButton(action.caption, action.name, theApplication().getImagePath(action.picture),
                             defaultButtonColor(), defaultButtonTextColor());
    buttonGrid.setActionHandler(this);
    separator.setHorizontal(1);
}

void App_Dashboard_Pos::layoutControls()
{
    // The header, the separator and the grid each span all three columns, so these widths do not
    // divide the screen visibly. The rows do: 30 for the header, 15 for the separator and the rest
    // for the buttons.
    addColumn(200);
    addColumn(10);
    addColumn(fill);
    addRow(30);
    addRow(15);
    addRow(fill);
    add(&headerPanel, 0, 0, 3, 1);
    add(&separator, 0, 1, 3, 1);
    add(&buttonGrid, 0, 2, 3, 1);
    headerPanel.addRow(fill);
    headerPanel.addColumn(fill);
    headerPanel.addColumn(250);
    headerPanel.add(&titleLabel, 0, 0);
    headerPanel.add(&dateLabel, 1, 0);
}

int App_Dashboard_Pos::getCurrentCustomer(tyxString& outId)
{
    return currentCustomerOf(customerDashboard, outId);
}

void App_Dashboard_Pos::actionPerformed(ActionEvent& event)
{
    if (event.sourceId != buttonGrid.getId())
        return;
    const tyxString& name = event.actionCommand;
    if (name.equalsIgnoreCase(u"ViewCreateOrder"))
        checkout();
    else if (name.equalsIgnoreCase(u"CustomerReturnsWithReceipt"))
        openScreen(DashboardScreen::ReturnsWithReceipt, this);
    else if (name.equalsIgnoreCase(u"CustomerReturnsNoReceipt"))
        openScreen(DashboardScreen::ReturnsNoReceipt, this);
    else if (name.equalsIgnoreCase(u"CustomerRefund"))
        enterRefund();
    else if (name.equalsIgnoreCase(u"Layaway"))
        openScreen(DashboardScreen::Layaway, this);
    else if (name.equalsIgnoreCase(u"PriceCheck"))
        lookUpProduct(true);
    else if (name.equalsIgnoreCase(u"InventoryCheck"))
        lookUpProduct(false);
}

void App_Dashboard_Pos::checkout()
{
    // The sale screen takes its customer in its own customer block.
    App_SaleDialog dialog{tyxString()};
    // Receives the id of the new order, which is not used once the sale screen has closed.
    tyxString orderId;
    dialog.newOrder(this, u"Pickup", orderId, tyxString());
}

void App_Dashboard_Pos::enterRefund()
{
    App_RefundEntryDialog entry(tyxString(), 1, 1);
    entry.showModal(this);
    // Any result but 1 leaves before a record exists, so nothing is stored.
    if (entry.getResult() != 1)
        return;
    RefundRecord refund;
    // The dialog's entries must be copied into the record before save; a successful save shows no
    // message.
    entry.copyTo(refund);
    tyxString error;
    if (refund.save(error) != 1)
        showErrorMessage(u"Error saving this refund: " + error, tyxString());
}

void App_Dashboard_Pos::lookUpProduct(bool priceFirst)
{
    tyxString sku;
    // Cancelling the question and confirming an empty SKU both end quietly, with no lookup and no
    // error box.
    if (!askString(this, u"Product Sku", sku, 0, priceFirst ? u"Price Check..." : u"Inventory Check...", -1) ||
        sku.isEmpty())
        return;
    ProductRecord product;
    // Without this return the message below would show the facts of a record that was not found.
    if (product.findBySku(sku) != 1) {
        showErrorMessage(u"Unable to lookup the product for the entered Sku ", tyxString());
        return;
    }
    showInfoMessage(productFacts(product, priceFirst), u"Product Information");
}
