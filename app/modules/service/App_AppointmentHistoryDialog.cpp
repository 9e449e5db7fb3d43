/*
 * Lists the appointments of the customer whose key the constructor was given. The constructor
 * prepares just the button and the keys; title, size, layout, columns and query wait for
 * windowOpened, because the layout needs the content panel. Enter, Escape and Close all dismiss
 * the dialog and differ only in the result they leave.
 */
#include "app/modules/service/App_AppointmentHistoryDialog.h"

#include "app/records/AppointmentRecord.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int left = 0;
constexpr int centred = 4;

} // namespace

App_AppointmentHistoryDialog::App_AppointmentHistoryDialog(const tyxString& customer) : customerKey(customer)
{
    setUpButtons({{&closeButton, u"Close", u"close.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

App_AppointmentHistoryDialog::~App_AppointmentHistoryDialog() = default;

void App_AppointmentHistoryDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Customer Appointment History");
    setSize(1000, 620);
    setCentered(1);
    // Reset at each opening, so a 1 left by an earlier Enter does not survive into the next
    // showing.
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // The rest runs once per dialog: a second pass would add the five columns and the customer
    // filter to a grid that already has them.
    if (form.isApplied())
        return;
    form.insets(20)
        .columns({fill, 120})
        .rows({fill, 15, 30})
        .cells({{&grid, 0, 0, 2}, {&closeButton, 1, 2}})
        .applyTo(*content);
    // The key, not the name: the caption tells which customer record is shown.
    grid.setCaption(u"History of appointments for customer " + customerKey);
    grid.setRowNumbersVisible(false);
    grid.addColumns({
        {u"Name", u"Appointment Name", 2, left, tyxGridColumn::text},
        {u"Description", u"Description", 3, left, tyxGridColumn::text},
        {u"AppointmentDate", u"Date", 1, centred, tyxGridColumn::date},
        {u"AppointmentTime", u"Time", 1, centred, tyxGridColumn::time},
        {u"AppointmentStatus", u"Status", 1, centred, tyxGridColumn::text},
    });
    // A bound value; the recordset keeps to the active rows.
    grid.addFilter(u"CustomerID", u"=", customerKey);
    // Opened last, because the filter must be in place before the query runs; otherwise other
    // customers' appointments would be listed.
    grid.openTable(AppointmentRecord::getTableName(), u"AppointmentDate", true);
}

void App_AppointmentHistoryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId())
        onCancel();
}

void App_AppointmentHistoryDialog::onAccept()
{
    result = 1;
    dismiss();
}

void App_AppointmentHistoryDialog::onCancel()
{
    result = 0;
    dismiss();
}
