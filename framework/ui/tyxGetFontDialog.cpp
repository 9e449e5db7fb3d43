#include "framework/ui/tyxGetFontDialog.h"

#include "framework/ui/tyxDropdownList.h"
#include "framework/ui/tyxTablePanel.h"

tyxGetFontDialog::tyxGetFontDialog() : tyxValueDialog(false)
{
    faceBox.removeAllItems();
    for (const tyxString& name : loadFontNames())
        faceBox.addItem(name, u"", 1);
}

void tyxGetFontDialog::setFont(const tyxString& faceName, int pointSize, int isBold, int isItalic, int isUnderlined)
{
    face = faceName;
    size = pointSize;
    bold = isBold;
    italic = isItalic;
    underlined = isUnderlined;
}

void tyxGetFontDialog::buildContent(tyxTablePanel* panel)
{
    layOut(400, 260, {-1, 100, 100}, {25, 25, 25, 25, 25, 15, 30});
    nameLabel.setText(u"Font Name:");
    sizeLabel.setText(u"Font Size:");
    boldBox.setText(u"Bold");
    italicBox.setText(u"Italic");
    underlinedBox.setText(u"Underlined");
    panel->add(&nameLabel, 0, 0);
    panel->add(&faceBox, 1, 0, 2, 1);
    panel->add(&sizeLabel, 0, 1);
    panel->add(&sizeField, 1, 1);
    panel->add(&boldBox, 1, 2, 2, 1);
    panel->add(&italicBox, 1, 3, 2, 1);
    panel->add(&underlinedBox, 1, 4, 2, 1);
    panel->add(&okButton, 1, 6);
    panel->add(&cancelButton, 2, 6);
}

void tyxGetFontDialog::prepare()
{
    faceBox.setSelectedText(face);
    sizeField.setText(tyxString::fromInt(size < 8 ? 10 : size));
    boldBox.setChecked(bold != 0);
    italicBox.setChecked(italic != 0);
    underlinedBox.setChecked(underlined != 0);
}

bool tyxGetFontDialog::validateInput()
{
    const tyxString chosen = faceBox.getSelectedText();
    if (chosen.isEmpty()) {
        showErrorMessage(u"Please select a font name", u"");
        return false;
    }
    const int typed = sizeField.getText().toLong();
    if (typed <= 7) {
        showErrorMessage(u"Please select a font size that is greater than 7", u"");
        return false;
    }
    face = chosen;
    size = typed;
    bold = boldBox.isChecked();
    italic = italicBox.isChecked();
    underlined = underlinedBox.isChecked();
    return true;
}
