/*
 * Frames the purchase order panel in a window with three buttons and tells the caller whether the
 * order was saved on the way out. The buttons set the result and ask to close, and mayClose() lets
 * the panel offer to save a changed order or keep the window open.
 */
#include "app/catalogue/App_PurchaseOrderDialog.h"

#include "framework/core/tyxApplication.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

App_PurchaseOrderDialog::App_PurchaseOrderDialog()
{
    const tyxApplication& application = theApplication();
    deleteButton.setText(u"Delete Order");
    deleteButton.setImage(application.getImagePath(u"delete.gif"), 0);
    saveAndCloseButton.setText(u"Save and Close");
    saveAndCloseButton.setImage(application.getImagePath(u"ok.gif"), 0);
    closeButton.setText(u"Close");
    closeButton.setImage(application.getImagePath(u"cancel.gif"), 0);
    for (tyxButton* button : {&deleteButton, &saveAndCloseButton, &closeButton})
        button->setActionHandler(this);
}

App_PurchaseOrderDialog::~App_PurchaseOrderDialog() = default;

void App_PurchaseOrderDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_PurchaseOrderDialog::buildUi()
{
    setTitle(u"Purchase Order");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    // The title, size and result are set at each opening, but the layout is applied once.
    if (content == nullptr || form.isApplied())
        return;
    form.insets(20)
        .columns({180, fill, 180, 100})
        .rows({fill, 15, 30})
        .cells({{&panel, 0, 0, 4}, {&deleteButton, 0, 2}, {&saveAndCloseButton, 2, 2}, {&closeButton, 3, 2}})
        .applyTo(*content);
}

void App_PurchaseOrderDialog::onAction(ActionEvent& event)
{
    // Delete Order leaves the window open whatever its outcome; the panel shows the result itself.
    if (event.sourceId == saveAndCloseButton.getId())
        saveAndClose();
    else if (event.sourceId == closeButton.getId())
        closeWithCancel();
    else if (event.sourceId == deleteButton.getId())
        panel.deleteOrder();
}

void App_PurchaseOrderDialog::saveAndClose()
{
    if (!panel.saveOrder())
        return;
    // Reached after a successful save, which leaves the panel unchanged, so closing does not ask
    // about saving again.
    result = 1;
    close();
}

void App_PurchaseOrderDialog::closeWithCancel()
{
    // The result stays 0 even when the user then answers Yes to the panel's question and the order
    // is saved.
    result = 0;
    close();
}

int App_PurchaseOrderDialog::mayClose(WindowEvent&) { return canClose() ? 1 : 0; }

void App_PurchaseOrderDialog::onAccept() { saveAndClose(); }

void App_PurchaseOrderDialog::onCancel() { closeWithCancel(); }
