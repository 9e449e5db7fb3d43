#include "app/documents/App_LayawayDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

App_LayawayDialog::App_LayawayDialog()
{
    closeButton.setText(u"Close");
    closeButton.setImage(theApplication().getImagePath(u"close.gif"), 0);
    closeButton.setActionHandler(this);
}

void App_LayawayDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Layway Order Entry");
    setSize(1800, 800);
    setCentered(1);
    result = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr || form.isApplied())
        return;
    constexpr int fill = tyxFormLayout::fill;
    form.insets(20).columns({fill, 120, 120}).rows({fill, 15, 30}).cells({{&panel, 0, 0, 3}, {&closeButton, 2, 2}});
    form.applyTo(*content);
    panel.focusSku();
}

void App_LayawayDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId()) {
        closeWithCancel();
        return;
    }
    tyxDialog::actionPerformed(event);
}

void App_LayawayDialog::closeWithCancel()
{
    result = 0;
    close();
}

void App_LayawayDialog::onAccept() { closeWithCancel(); }

void App_LayawayDialog::onCancel() { closeWithCancel(); }
