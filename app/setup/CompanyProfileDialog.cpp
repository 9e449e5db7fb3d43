/*
 * Hosts the company panel in a window, passing Enter to the panel's save and Escape to a plain
 * close, while the panel handles its own buttons.
 */
#include "app/setup/CompanyProfileDialog.h"

#include "framework/ui/tyxTablePanel.h"

CompanyProfileDialog::CompanyProfileDialog()
{
    setEnterAccepts(1);
    setEscapeCancels(1);
}

CompanyProfileDialog::~CompanyProfileDialog() = default;

void CompanyProfileDialog::windowOpened(WindowEvent&)
{
    setSize(600, 440);
    setTitle(u"Company Information");
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content != nullptr && !layout.isApplied())
        layout.insets(20).columns({tyxFormLayout::fill}).rows({tyxFormLayout::fill}).cells({{&panel, 0, 0}}).applyTo(
            *content);
}

void CompanyProfileDialog::actionPerformed(ActionEvent& event)
{
    // Commands only: a click of the panel's buttons goes to the panel.
    if (event.sourceId >= 0)
        return;
    // Command 1 ends with result 1; command 2 keeps the 0 set on opening.
    if (event.id == 1) {
        result = 1;
        close();
    } else if (event.id == 2) {
        close();
    }
}

// The panel closes the window itself after a successful write.
void CompanyProfileDialog::onAccept() { panel.save(); }

void CompanyProfileDialog::onCancel() { close(); }
