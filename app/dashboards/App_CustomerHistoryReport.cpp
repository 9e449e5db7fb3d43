/*
 * Lets the user see one customer's history and switch to another without leaving the dialog. The
 * panel is loaded from the constructor's key or from pickCustomer, and the layout is built once,
 * when the window first opens. Clicks on both buttons arrive in actionPerformed.
 */
#include "app/dashboards/App_CustomerHistoryReport.h"

#include "app/search/CustomerSearchDialog.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int centred = 4;
constexpr int fill = tyxTablePanel::fillMarker;

} // namespace

App_CustomerHistoryReport::App_CustomerHistoryReport(const tyxString& key) : customerId(key)
{
    customerCaption.setText(u"Selected Customer:");
    customerField.setEnabled(0);
    customerField.setAlignment(centred);
    customerButton.setText(u"Customer");
    customerButton.setActionHandler(this);
    setEscapeCancels(1);
    if (!customerId.isEmpty())
        panel.load(customerId);
}

void App_CustomerHistoryReport::windowOpened(WindowEvent&)
{
    setTitle(u"Customer History");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    // The controls are members and may be added only once, so a repeated windowOpened stops here,
    // after setting the title, size and result again.
    if (content == nullptr || built)
        return;
    built = 1;
    setUpButtons({{&closeButton, u"Close", u"close.gif"}}, this);
    content->setInsets(20, 20, 20, 20);
    for (int width : {120, 300, 120, fill, 80})
        content->addColumn(width);
    for (int height : {30, 10, fill, 10, 30})
        content->addRow(height);
    content->add(&customerCaption, 0, 0);
    content->add(&customerField, 1, 0);
    content->add(&customerButton, 2, 0);
    content->add(&panel, 0, 2, 5, 1);
    content->add(&closeButton, 4, 4);
}

void App_CustomerHistoryReport::pickCustomer()
{
    tyxString key;
    tyxString display;
    // A pick that returns false leaves before anything is assigned, so the key, the displayed name
    // and the panel stay on the previous customer.
    if (!CustomerSearchDialog::pickStoredCustomer(this, key, display))
        return;
    customerId = key;
    customerField.setText(display);
    panel.load(customerId);
}

void App_CustomerHistoryReport::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == customerButton.getId())
        pickCustomer();
    else if (event.sourceId == closeButton.getId())
        close();
}

void App_CustomerHistoryReport::onAccept()
{
    result = 1;
    close();
}

void App_CustomerHistoryReport::onCancel()
{
    result = 0;
    close();
}
