#include "app/setup/FuelEntryDialog.h"

#include "framework/ui/tyxTablePanel.h"

FuelEntryDialog::FuelEntryDialog(const tyxString& caption, int w, int h) : title(caption), width(w), height(h)
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

FuelEntryDialog::~FuelEntryDialog() = default;

void FuelEntryDialog::windowOpened(WindowEvent&)
{
    setTitle(title);
    setSize(width, height);
    setCentered(1);
    accepted = false;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    if (!form.isApplied()) {
        layOut(form.insets(20));
        form.applyTo(*content);
    }
    showValues();
}

void FuelEntryDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        checkEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}

void FuelEntryDialog::accept()
{
    accepted = true;
    dismiss();
}

void FuelEntryDialog::cancel()
{
    accepted = false;
    dismiss();
}
