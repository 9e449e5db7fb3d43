/*
 * Puts the adjustments panel and a Close button in a window and turns the way it is left into a
 * result. The constructor prepares the button, while title, size and layout wait for
 * windowOpened(). The panel stores its own changes as they are made, so closing has nothing to
 * save.
 */
#include "app/catalogue/App_InventoryAdjustmentsDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

App_InventoryAdjustmentsDialog::App_InventoryAdjustmentsDialog()
{
    closeButton.setText(u"Close");
    closeButton.setImage(theApplication().getImagePath(u"close.gif"), 0);
    closeButton.setActionHandler(this);
    setEscapeCancels(1);
}

App_InventoryAdjustmentsDialog::~App_InventoryAdjustmentsDialog() = default;

void App_InventoryAdjustmentsDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_InventoryAdjustmentsDialog::buildUi()
{
    setTitle(u"Inventory Adjustment History");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    form.insets(20)
        .columns({fill, 170})
        .rows({fill, 15, 30})
        .cells({{&panel, 0, 0, 2}, {&closeButton, 1, 2}})
        .applyTo(*content);
}

void App_InventoryAdjustmentsDialog::closeWith(int value)
{
    // Set before dismiss(), so the value is in place when the window goes.
    result = value;
    dismiss();
}

void App_InventoryAdjustmentsDialog::onAccept() { closeWith(1); }

void App_InventoryAdjustmentsDialog::onCancel() { closeWith(0); }

void App_InventoryAdjustmentsDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void App_InventoryAdjustmentsDialog::onAction(ActionEvent& event)
{
    // Events from other sources go on to the base dialog, which keeps its own handling.
    if (event.sourceId == closeButton.getId())
        closeWith(1);
    else
        tyxDialog::actionPerformed(event);
}
