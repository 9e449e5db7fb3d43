/*
 * Carries a value dialog from opening to answer. run shows it modally, windowOpened resets the
 * result and fills the shared controls, then OK or Enter goes through accept while Cancel or
 * Escape goes through onCancel. Both paths set the result before closing, because run reads it as
 * soon as showModal returns.
 */
#include "framework/ui/tyxValueDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxFrame.h"
#include "framework/ui/tyxTablePanel.h"

tyxValueDialog::tyxValueDialog(bool acceptsEnter)
{
    setEnterAccepts(acceptsEnter ? 1 : 0);
    setEscapeCancels(1);
}

bool tyxValueDialog::run(tyxComponent* opener)
{
    if (opener == nullptr)
        opener = theApplication().getMainFrame();
    showModal(opener);
    return result == 1;
}

bool tyxValueDialog::AllowedRange::set(double newMinimum, double newMaximum, int newDecimals, int shownDecimals)
{
    // A reversed range is refused before a field changes, so the earlier limits stay; equal limits
    // pass.
    if (newMaximum < newMinimum)
        return false;
    minimum = newMinimum;
    maximum = newMaximum;
    decimals = newDecimals;
    // shownDecimals shapes only this text; the limits keep the values as given.
    text = u"[Min Value = " + tyxString::fromDouble(minimum, shownDecimals) + u"]  [Max Value = " +
           tyxString::fromDouble(maximum, shownDecimals) + u"]";
    return true;
}

void tyxValueDialog::layOut(int width, int height, std::initializer_list<int> columns,
                            std::initializer_list<int> rowHeights)
{
    setSize(width, height);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    panel->setInsets(20, 10, 20, 10);
    for (int column : columns)
        panel->addColumn(column);
    for (int row : rowHeights)
        panel->addRow(row);
}

void tyxValueDialog::dressOkCancel(tyxButton& ok, tyxButton& cancel, tyxActionHandler* handler)
{
    ok.setText(u"OK");
    ok.setActionHandler(handler);
    ok.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    cancel.setText(u"Cancel");
    cancel.setActionHandler(handler);
    cancel.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
}

void tyxValueDialog::windowOpened(WindowEvent&)
{
    setCentered(1);
    result = 0;
    dressOkCancel(okButton, cancelButton, this);
    promptLabel.setText(prompt);
    promptLabel.setAlignment(0);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    // layOut appends columns and rows, so a second build on the same panel would add them twice.
    if (!built)
        buildContent(panel);
    built = 1;
    prepare();
}

void tyxValueDialog::accept()
{
    // A refused value leaves the dialog open with the result still 0 and nothing stored.
    if (!validateInput())
        return;
    storeResult();
    result = 1;
    close();
}

void tyxValueDialog::onAccept() { accept(); }

void tyxValueDialog::onCancel()
{
    clearResult();
    result = 0;
    close();
}

void tyxValueDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        accept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}
