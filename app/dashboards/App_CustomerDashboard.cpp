/*
 * Builds the home screen around the current edition's dashboard and keeps track of the selected
 * customer. The constructor creates the dashboards, then lays out the tool bar and either the
 * edition's panel or the generic one. Closing and refreshing are passed to the placed dashboard. A
 * selection enters through showCustomer, which updates the stored id and name, redraws the card
 * and then notifies the listener; getSelectedCustomer reads the same stored pair.
 */
#include "app/dashboards/App_CustomerDashboard.h"

#include "app/dashboards/CustomerChangeListener.h"
#include "app/records/CustomerRecord.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/DefaultColors.h"

namespace {

// Asks for a dashboard for every slot, whatever the edition. A slot may come back null, so users
// of the array must test what they take from it.
std::array<std::unique_ptr<IDashboard>, dashboardSlotCount> makeDashboards()
{
    std::array<std::unique_ptr<IDashboard>, dashboardSlotCount> made;
    for (int slot = 0; slot < dashboardSlotCount; ++slot)
        made[static_cast<std::size_t>(slot)] = createDashboard(static_cast<DashboardSlot>(slot));
    return made;
}

} // namespace

// The dashboards are made in the initializer list because layoutContainer already places one of
// them and links the rest to this object.
App_CustomerDashboard::App_CustomerDashboard() : dashboards(makeDashboards())
{
    lastNameLabel.setText(u"Last Name:");
    firstNameLabel.setText(u"First Name:");
    telephoneLabel.setText(u"Telephone:");
    buildToolBar();
    layoutContainer();
}

App_CustomerDashboard::~App_CustomerDashboard() = default;

IDashboard* App_CustomerDashboard::getCurrentDashboard()
{
    DashboardSlot slot;
    // slot has no value until currentEditionSlot returns true, so it is read only on that branch.
    return currentEditionSlot(slot) ? getDashboard(slot) : nullptr;
}

void App_CustomerDashboard::layoutContainer()
{
    addRow(50);
    addRow(10);
    addRow(-1);
    addColumn(-1);
    add(&toolBar, 0, 0);
    // The tool bar is in row 0 and the panel in row 2; the 10-high row between them stays empty.
    add(&innerPanel, 0, 2);
    if (IDashboard* current = getCurrentDashboard()) {
        innerPanel.addRow(-1);
        innerPanel.addColumn(-1);
        innerPanel.add(current->getPanel(), 0, 0);
    } else {
        layoutGenericDashboard();
    }
    // Whatever the edition: the other dashboards' commands reach the generic controls'.
    prepareGenericControls();
    const DashboardSlot order[] = {DashboardSlot::Salon,     DashboardSlot::Restaurant, DashboardSlot::Pos,
                                   DashboardSlot::Jewelry,   DashboardSlot::Wholesale,  DashboardSlot::TitleRental,
                                   DashboardSlot::Gas,       DashboardSlot::Cellphone};
    // Every dashboard that exists gets the link, not just the placed one.
    for (DashboardSlot slot : order)
        if (IDashboard* dashboard = getDashboard(slot))
            dashboard->setCustomerDashboard(this);
    showNoCustomerCard();
    toolBar.setSpinnerListener(this, themeSpinnerId);
    for (const char16_t* theme : {u"silver", u"white", u"taupe", u"green", u"blue"})
        toolBar.addSpinnerItem(theme);
}

int App_CustomerDashboard::canClose()
{
    IDashboard* current = getCurrentDashboard();
    return current == nullptr || current->canClose() ? 1 : 0;
}

void App_CustomerDashboard::refresh()
{
    if (IDashboard* current = getCurrentDashboard())
        current->refresh();
}

int App_CustomerDashboard::getSelectedCustomer(tyxString& outId, tyxString& outName, int& outIsWalkIn)
{
    // With no customer selected the three outputs are left untouched, so callers must check for 1
    // before reading them.
    if (selectedCustomerId.isEmpty())
        return 0;
    outId = selectedCustomerId;
    outName = selectedCustomerName;
    outIsWalkIn = isWalkIn(selectedCustomerId) ? 1 : 0;
    return 1;
}

bool App_CustomerDashboard::isWalkIn(const tyxString& customerId) const
{
    tyxString walkInId;
    // Keys are compared without regard to case. When the application has no walk-in id to give, no
    // customer counts as walk-in.
    return theApplication().getWalkInCustomerId(walkInId) && customerId.equalsIgnoreCase(walkInId);
}

void App_CustomerDashboard::notifyCustomerChanged(const tyxString& name)
{
    if (customerListener != nullptr)
        customerListener->onCustomerChanged(selectedCustomerId, name, isWalkIn(selectedCustomerId) ? 1 : 0);
}

void App_CustomerDashboard::startCard(const tyxString& name)
{
    customerCard.clear();
    customerCard.addColumn(100);
    customerCard.addRow(15);
    customerCard.addRow(15);
    // The name goes into row 1, the second of the two rows just added, so the lines from
    // addCardLine begin at row 2.
    customerCard.setCell(1, 0, name, 4, 1, 0, tyxString(), 12, 0, defaultBackgroundColor(), defaultTextColor());
}

void App_CustomerDashboard::addCardLine(const tyxString& text)
{
    const int row = customerCard.addRow(15);
    customerCard.setCell(row, 0, text, 4, 0, 0, tyxString(), 0, 0, defaultBackgroundColor(), defaultTextColor());
}

void App_CustomerDashboard::showNoCustomerCard() { startCard(u"No Customer Is Selected"); }

void App_CustomerDashboard::showCustomer(const tyxString& customerId)
{
    if (customerId.isEmpty() || customerId.equalsIgnoreCase(selectedCustomerId))
        return;
    // Handled before the record lookup: the walk-in customer gets fixed texts and needs no row.
    // The listener receives an empty name, while getSelectedCustomer gives "Walk-in Customer".
    if (isWalkIn(customerId)) {
        selectedCustomerId = customerId;
        selectedCustomerName = u"Walk-in Customer";
        customerCard.setPaintEnabled(0);
        startCard(selectedCustomerName);
        addCardLine(u"Address Unknown");
        addCardLine(u"Telephone Unknown");
        customerCard.setPaintEnabled(1);
        notifyCustomerChanged(tyxString());
        return;
    }
    CustomerRecord customer;
    // The lookup comes before any member changes, so an unknown id keeps the old selection and its
    // card together.
    if (customer.findByUid(customerId) != 1)
        return;
    selectedCustomerId = customerId;
    selectedCustomerName = customer.FirstName + u" " + customer.LastName;
    // Painting is off while the card is cleared and refilled, so the half-built card is not drawn;
    // it must be turned on again afterwards.
    customerCard.setPaintEnabled(0);
    startCard(selectedCustomerName);
    // Empty fields take no row: without a second address line, the telephone moves up from row 4
    // to row 3.
    for (const tyxString* line : {&customer.AddressLine1, &customer.AddressLine2, &customer.Telephone})
        if (!line->isEmpty())
            addCardLine(*line);
    customerCard.setPaintEnabled(1);
    // Comes last, so a listener that asks back already finds the new selection and the finished
    // card.
    notifyCustomerChanged(selectedCustomerName);
}

void installHomeDashboard()
{
    // Only registers how to make the dashboard; the object is built when the factory is called,
    // and the caller then owns it.
    setHomeDashboardFactory([]() -> std::unique_ptr<IHomeDashboard> { return std::make_unique<App_CustomerDashboard>(); });
}
