#include "framework/ui/tyxGetColorDialog.h"

#include "framework/ui/tyxTablePanel.h"

int tyxGetColorDialog::readComponent(const tyxString& text)
{
    tyxString trimmed = text;
    trimmed.trim();
    if (trimmed.isEmpty() || trimmed.length() > 3)
        return -1;
    int value = 0;
    for (int i = 0; i < trimmed.length(); ++i) {
        const char16_t c = trimmed.charAt(i);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

tyxGetColorDialog::tyxGetColorDialog() : tyxValueDialog(false)
{
}

void tyxGetColorDialog::buildContent(tyxTablePanel* panel)
{
    layOut(400, 400, {-1, 10, -1, 10, -1}, {-1, 5, 30, 5, 30, 15, 30});
    panel->add(&chart, 0, 0, 5, 1);
    panel->add(&fields[0], 0, 2);
    panel->add(&fields[1], 2, 2);
    panel->add(&fields[2], 4, 2);
    panel->add(&preview, 0, 4, 5, 1);
    panel->add(&okButton, 2, 6);
    panel->add(&cancelButton, 4, 6);
    preview.setInheritBackground(0);
}

void tyxGetColorDialog::prepare()
{
    const char16_t* hints[3] = {u"Red", u"Green", u"Blue"};
    for (int i = 0; i < 3; ++i) {
        fields[i].setHint(hints[i]);
        fields[i].setDataChangeHandler(this);
    }
    chart.setSelectionHandler(this);
}

void tyxGetColorDialog::selectionChanged(SelectionEvent& event)
{
    tyxColor picked;
    if (!chart.getColor(event.value.toInt(), picked))
        return;
    fields[0].setText(tyxString::fromInt(picked.red));
    fields[1].setText(tyxString::fromInt(picked.green));
    fields[2].setText(tyxString::fromInt(picked.blue));
    preview.setBackground(picked);
}

void tyxGetColorDialog::dataChanged(ChangeEvent&) { showPreview(); }

void tyxGetColorDialog::showPreview()
{
    preview.setBackground(tyxColor(fields[0].getText().toLong(), fields[1].getText().toLong(),
                                   fields[2].getText().toLong()));
}

bool tyxGetColorDialog::validateInput()
{
    int values[3];
    for (int i = 0; i < 3; ++i) {
        values[i] = readComponent(fields[i].getText());
        // Empty or non-numeric text is no colour, whatever the other fields hold.
        if (values[i] < 0 || values[i] > 255) {
            showErrorMessage(u"No color selected", u"");
            return false;
        }
    }
    color = tyxColor(values[0], values[1], values[2]);
    return true;
}
