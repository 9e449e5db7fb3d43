/*
 * Frames the returns panel in a dialog and turns its buttons into a save or a cancel. windowOpened
 * builds the window; the buttons and the accept and cancel hooks lead to saveAndClose or
 * closeWithCancel, and both end in close, where mayClose lets the panel's confirmDiscard decide.
 * The outcome is left in saved.
 */
#include "app/documents/App_ReturnsNoReceiptDialog.h"

#include "framework/core/tyxApplication.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

App_ReturnsNoReceiptDialog::App_ReturnsNoReceiptDialog()
{
    const tyxApplication& application = theApplication();
    saveAndCloseButton.setText(u"Save and Close");
    saveAndCloseButton.setImage(application.getImagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(application.getImagePath(u"cancel.gif"), 0);
    for (tyxButton* button : {&saveAndCloseButton, &cancelButton})
        button->setActionHandler(this);
}

App_ReturnsNoReceiptDialog::~App_ReturnsNoReceiptDialog() = default;

void App_ReturnsNoReceiptDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ReturnsNoReceiptDialog::buildUi()
{
    setTitle(u"Customer Returns without a Receipt");
    setSize(1200, 800);
    setCentered(1);
    saved = 0;
    tyxTablePanel* content = getContentPanel();
    // Title, size and saved are set again on each opening, but the controls are placed once: a
    // form already applied ends the method here.
    if (content == nullptr || form.isApplied())
        return;
    form.insets(20)
        .columns({fill, 150, 120})
        .rows({fill, 15, 30})
        .cells({{&panel, 0, 0, 3}, {&saveAndCloseButton, 1, 2}, {&cancelButton, 2, 2}})
        .applyTo(*content);
}

void App_ReturnsNoReceiptDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == saveAndCloseButton.getId())
        saveAndClose();
    else if (event.sourceId == cancelButton.getId())
        closeWithCancel();
}

void App_ReturnsNoReceiptDialog::saveAndClose()
{
    if (panel.save() != 1)
        return;
    // Set before close, and only once save has returned 1; a refused save has already left the
    // method with the dialog open.
    saved = 1;
    close();
}

void App_ReturnsNoReceiptDialog::closeWithCancel()
{
    saved = 0;
    close();
}

int App_ReturnsNoReceiptDialog::mayClose(WindowEvent&) { return canClose() ? 1 : 0; }

void App_ReturnsNoReceiptDialog::onAccept() { saveAndClose(); }

void App_ReturnsNoReceiptDialog::onCancel() { closeWithCancel(); }
