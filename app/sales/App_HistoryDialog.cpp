/*
 * Frames a history panel in a titled dialog with a Close button and, if one is given, a second
 * button on the left. The layout is built once, at the first opening, while title, size and result
 * are set again at each one. Closing with OK leaves result 1 and cancelling leaves 0, and clicks
 * from other sources go to the subclass through onCommand.
 */
#include "app/sales/App_HistoryDialog.h"

#include "app/sales/App_HistoryPanel.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

// The panel is kept by reference and the left button by pointer, so both must live as long as the
// dialog uses them.
App_HistoryDialog::App_HistoryDialog(const char16_t* caption, App_HistoryPanel& held, tyxButton* left, int width)
    : title(caption), panel(held), leftButton(left), closeWidth(width)
{
    closeButton.setText(u"Close");
    closeButton.setImage(theApplication().getImagesFolder() + u"/close.gif", 0);
    closeButton.setActionHandler(this);
    // The left button belongs to the subclass, not yet built here: it is wired in buildUi.
    setEnterAccepts(0);
}

void App_HistoryDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_HistoryDialog::buildUi()
{
    setTitle(title);
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr || built)
        return;
    built = 1;
    content->setInsets(20, 20, 20, 20);
    if (leftButton)
        content->addColumn(120);
    content->addColumn(-1);
    content->addColumn(closeWidth);
    content->addRow(-1);
    content->addRow(15);
    content->addRow(30);
    // With a left button the panel spans 3 columns and Close sits in column 2; without one it
    // spans 2 and Close sits in column 1.
    const int columns = leftButton ? 3 : 2;
    content->add(&panel, 0, 0, columns, 1);
    if (leftButton) {
        leftButton->setActionHandler(this);
        content->add(leftButton, 0, 2);
    }
    content->add(&closeButton, columns - 1, 2);
}

void App_HistoryDialog::closeWithOk()
{
    result = 1;
    dismiss();
}

void App_HistoryDialog::closeWithCancel()
{
    result = 0;
    dismiss();
}

void App_HistoryDialog::onAccept() { closeWithOk(); }

void App_HistoryDialog::onCancel() { closeWithCancel(); }

void App_HistoryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId())
        closeWithOk();
    else
        onCommand(event);
}
