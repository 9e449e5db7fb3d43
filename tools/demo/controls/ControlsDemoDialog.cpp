/*
 * Asks whether to close the sale and keeps the answer for the caller. The constructor sets size
 * and keys, and windowOpened fills in the controls. Both buttons and both key callbacks end in
 * finish.
 */
#include "ControlsDemoDialog.h"

#include "framework/ui/tyxTablePanel.h"

ControlsDemoDialog::ControlsDemoDialog()
{
    setTitle(u"Close The Sale");
    setSize(380, 200);
    setCentered(1);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

ControlsDemoDialog::~ControlsDemoDialog() = default;

void ControlsDemoDialog::windowOpened(WindowEvent&)
{
    prompt.setText(u"The order is paid in full. Close it now?");
    prompt.setAlignment(0);
    line.setText(u"Receipt");
    print.setText(u"Print a receipt");
    print.setChecked(true);
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    // The casts give the list one element type, which a range-based for needs to deduce it.
    for (tyxComponent* control : {static_cast<tyxComponent*>(&print), static_cast<tyxComponent*>(&okButton),
                                  static_cast<tyxComponent*>(&cancelButton)})
        control->setActionHandler(this);

    tyxTablePanel* panel = getContentPanel();
    panel->setInsets(20, 20, 20, 20);
    panel->addColumn(-1);
    panel->addColumn(100);
    panel->addColumn(10);
    panel->addColumn(100);
    panel->addRow(30);
    panel->addRow(24);
    panel->addRow(28);
    panel->addRow(-1);
    panel->addRow(32);
    panel->add(&prompt, 0, 0, 4, 1);
    panel->add(&line, 0, 1, 4, 1);
    panel->add(&print, 0, 2, 4, 1);
    // Column 2, 10 wide, separates the buttons.
    panel->add(&okButton, 1, 4);
    panel->add(&cancelButton, 3, 4);
    setFocusedComponent(&okButton);
}

// Stores the answers before closing, so they are ready when the caller continues. The print choice
// is copied on Cancel too, so check isAccepted first.
void ControlsDemoDialog::finish(int accept)
{
    accepted = accept;
    printChecked = print.isChecked();
    close();
}

void ControlsDemoDialog::onAccept() { finish(1); }
void ControlsDemoDialog::onCancel() { finish(0); }

void ControlsDemoDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        finish(1);
    else if (event.sourceId == cancelButton.getId())
        finish(0);
}
