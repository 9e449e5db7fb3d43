/*
 * Collects the details of one reservation in a modal form. Opening it lays out the controls once
 * and lets fillControls copy the public texts in; OK runs checkEntry, which copies them back, sets
 * saved to 1 and closes. If the name or the table is blank the form stays open and the texts
 * remain as the opener gave them.
 */
#include "app/modules/restaurant/ReservationDialog.h"

#include "framework/core/App_Software.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int timeLength = 4;
constexpr int fewestGuests = 1;
constexpr int mostGuests = 50;

// Each text is passed to the box twice, and fillControls finds a preset status by it, so changing
// one leaves reservations stored with the old text without a match.
const char16_t* const statuses[] = {u"Active", u"Waiting", u"Seated", u"Completed", u"Cancelled"};

} // namespace

ReservationDialog::ReservationDialog()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    countSpinner.setRange(fewestGuests, mostGuests, 1);
    for (const char16_t* choice : statuses)
        statusBox.addItem(choice, choice, 0);
    // Enter belongs to the focused control.
    setEnterAccepts(0);
}

ReservationDialog::~ReservationDialog() = default;

void ReservationDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Reservation");
    setSize(450, 320);
    setCentered(1);
    saved = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    const bool restaurant = App_Software::instance()->isRestaurant();
    // Rows 0 to 5 hold the fields, row 6 is a gap of 10 and row 7 has the buttons. The captions
    // that depend on the business are fixed at the first opening.
    if (!form.isApplied())
        form.insets(10)
            .columns({140, 130, 100})
            .repeatRows(6, 25)
            .rows({10, 25, fill})
            .fields({{0, u"Reservation Name:", &nameField, 2},
                     {1, u"Reservation Telephone:", &telephoneField, 2},
                     {2, restaurant ? u"Table" : u"Object", &tableField, 2},
                     {3, restaurant ? u"Guest Count" : u"Count", &countSpinner},
                     {4, u"Reservation Time:", &timeField, 2},
                     {5, u"Appointment Status:", &statusBox}})
            .cells({{&okButton, 1, 7}, {&cancelButton, 2, 7}})
            .applyTo(*content);
    fillControls();
    setFocusTo(&nameField);
}

void ReservationDialog::fillControls()
{
    nameField.setText(name);
    telephoneField.setText(telephone);
    tableField.setText(table);
    // A new reservation (no count yet) starts at one guest rather than at none.
    const int guests = count.toInt();
    countSpinner.setValue(guests >= fewestGuests ? guests : fewestGuests);
    // A text of another length, such as the empty one of a new reservation, is not passed to the
    // time field.
    if (time.length() == timeLength)
        timeField.setTimeText(time);
    // An empty or unknown status leaves nothing chosen.
    if (!statusBox.setSelectedText(status))
        statusBox.setSelectedIndex(-1);
}

void ReservationDialog::checkEntry()
{
    tyxString typedName = nameField.getTrimmedText();
    if (typedName.isEmpty()) {
        showErrorMessage(u"Please enter the reservation name", u"");
        return;
    }
    tyxString typedTable = tableField.getTrimmedText();
    if (typedTable.isEmpty()) {
        // The message borrows the field's own caption, so it says Table or Object just as the form
        // does.
        const tyxLabel* label = form.captionOf(&tableField);
        showErrorMessage(tyxString(u"Please enter the ") + (label != nullptr ? label->getText() : tyxString()), u"");
        return;
    }
    // Nothing is assigned before this point, so a refused entry never leaves the texts half
    // changed.
    name = typedName;
    telephone = telephoneField.getText();
    timeField.getTime(time);
    table = typedTable;
    count = countSpinner.getText();
    // An index of -1 means no choice and gives an empty status, which fillControls turns back into
    // no choice.
    status = statusBox.getSelectedIndex() >= 0 ? statusBox.getSelectedValue() : tyxString();
    saved = 1;
    dismiss();
}

void ReservationDialog::cancel()
{
    saved = 0;
    dismiss();
}

void ReservationDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        checkEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}
