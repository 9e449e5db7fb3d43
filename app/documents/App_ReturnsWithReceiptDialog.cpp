/*
 * Puts the returns panel in a window with its Print and Close buttons. The constructor prepares
 * the buttons, windowOpened() lays everything out, and later clicks arrive in onAction(), which
 * hands printing to the panel and closes as a cancel.
 */
#include "app/documents/App_ReturnsWithReceiptDialog.h"

#include "framework/core/tyxApplication.h"

namespace {

constexpr int fill = tyxFormLayout::fill;

} // namespace

App_ReturnsWithReceiptDialog::App_ReturnsWithReceiptDialog()
{
    const tyxApplication& application = theApplication();
    printButton.setText(u"Print");
    printButton.setImage(application.getImagePath(u"print.gif"), 0);
    closeButton.setText(u"Close");
    closeButton.setImage(application.getImagePath(u"close.gif"), 0);
    for (tyxButton* button : {&printButton, &closeButton})
        button->setActionHandler(this);
}

App_ReturnsWithReceiptDialog::~App_ReturnsWithReceiptDialog() = default;

void App_ReturnsWithReceiptDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_ReturnsWithReceiptDialog::buildUi()
{
    setTitle(u"Customer Returns with Receipt");
    setSize(1200, 800);
    setCentered(1);
    accepted = 0;
    tyxTablePanel* content = getContentPanel();
    // A second opening of the same object finds the form applied and keeps that layout; title,
    // size and accepted have been set again by then.
    if (content == nullptr || form.isApplied())
        return;
    // The panel spans all three columns; the fill column before the buttons pushes them to the
    // right edge.
    form.insets(20)
        .columns({fill, 120, 120})
        .rows({fill, 15, 30})
        .cells({{&panel, 0, 0, 3}, {&printButton, 1, 2}, {&closeButton, 2, 2}})
        .applyTo(*content);
}

void App_ReturnsWithReceiptDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId())
        closeWithCancel();
    else if (event.sourceId == printButton.getId())
        panel.printReceipt();
}

void App_ReturnsWithReceiptDialog::closeWithOk()
{
    accepted = 1;
    close();
}

void App_ReturnsWithReceiptDialog::closeWithCancel()
{
    accepted = 0;
    close();
}
