#include "framework/ui/tyxRearrangerDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

tyxRearrangerDialog::tyxRearrangerDialog()
{
    setEnterAccepts(1);
    setEscapeCancels(1);
}

tyxRearrangerDialog::~tyxRearrangerDialog() = default;

void tyxRearrangerDialog::setCaption(const tyxString& text)
{
    rearranger.setCaption(text);
    rearranger.repaint();
}

void tyxRearrangerDialog::windowOpened(WindowEvent&)
{
    setSize(400, 500);
    setCentered(1);
    result = 0;
    if (built)
        return;
    built = 1;
    const tyxString images = theApplication().getImagesFolder() + u"/";
    okButton.setText(u"OK");
    okButton.setImage(images + u"ok.gif", 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(images + u"cancel.gif", 0);
    cancelButton.setActionHandler(this);
    tyxTablePanel* panel = getContentPanel();
    if (panel == nullptr)
        return;
    panel->setInsets(10, 10, 10, 10);
    panel->addColumn(-1);
    panel->addColumn(80);
    panel->addColumn(80);
    panel->addRow(-1);
    panel->addRow(10);
    panel->addRow(30);
    panel->add(&rearranger, 0, 0, 3, 1);
    panel->add(&okButton, 1, 2);
    panel->add(&cancelButton, 2, 2);
}

void tyxRearrangerDialog::onAccept()
{
    result = 1;
    close();
}

void tyxRearrangerDialog::onCancel()
{
    result = 0;
    close();
}

void tyxRearrangerDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onAccept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}
