/*
 * Wraps the fulfilment panel in a dialog and leaves checking and writing shipments to it. Opening
 * resets the flags and builds the layout once; button clicks reach onAccept or onCancel through
 * actionPerformed. OK closes only after saveShipment returns 1, while mayClose lets the panel
 * decide about typed quantities unless OK has already saved.
 */
#include "app/sales/App_OrderFullfilmentDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

App_OrderFullfilmentDialog::App_OrderFullfilmentDialog()
{
    const tyxString images = theApplication().getImagesFolder();
    okButton.setText(u"OK");
    okButton.setImage(images + u"/ok.gif", 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(images + u"/cancel.gif", 0);
    cancelButton.setActionHandler(this);
    // Enter belongs to the grid's cell editing.
    setEnterAccepts(0);
}

App_OrderFullfilmentDialog::~App_OrderFullfilmentDialog() = default;

void App_OrderFullfilmentDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_OrderFullfilmentDialog::buildUi()
{
    setTitle(u"Order Fullfilment");
    setSize(1200, 720);
    setCentered(1);
    // Reset before the built check, so a second opening also starts clean; an accepted left over
    // from an earlier OK would make mayClose skip its question.
    result = 0;
    accepted = false;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr || built)
        return;
    built = 1;
    content->setInsets(20, 20, 20, 20);
    for (int width : {-1, 120, 120})
        content->addColumn(width);
    for (int height : {-1, 15, 30})
        content->addRow(height);
    content->add(&panel, 0, 0, 3, 1);
    content->add(&okButton, 1, 2);
    content->add(&cancelButton, 2, 2);
}

int App_OrderFullfilmentDialog::mayClose(WindowEvent&)
{
    if (accepted)
        return 1;
    return panel.confirmSaveChanges();
}

void App_OrderFullfilmentDialog::onAccept()
{
    if (panel.saveShipment() != 1)
        return;
    // Both flags are set before dismiss(), so a mayClose call during closing already sees the save
    // as done.
    result = 1;
    accepted = true;
    dismiss();
}

void App_OrderFullfilmentDialog::onCancel()
{
    result = 0;
    dismiss();
}

void App_OrderFullfilmentDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onAccept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}
