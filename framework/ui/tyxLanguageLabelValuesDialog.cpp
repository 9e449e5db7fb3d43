#include "framework/ui/tyxLanguageLabelValuesDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr const char16_t* captionTexts[languageCount] = {
    u"English Translation:", u"Spanish Translation:", u"French Translation:", u"Italian Translation:",
    u"German Translation:",  u"Arabic Translation:",  u"Persian Translation:", u"Turkish Translation:",
    u"Chinese Translation:", u"Russian Translation:", u"Other Translation:"};

constexpr int fieldRows = 12; // the label row and one row per language

} // namespace

tyxLanguageLabelValuesDialog::tyxLanguageLabelValuesDialog()
{
    setTitle(u"Label Translations");
    setSize(550, 450);
    setCentered(1);
    setEnterAccepts(1);
    setEscapeCancels(1);

    okButton.setText(u"OK");
    okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    labelField.setEnabled(0);
    labelCaption.setText(u"Label:");

    tyxTablePanel* panel = getContentPanel();
    panel->setInsets(20, 20, 20, 20);
    panel->addColumn(-1);
    panel->addColumn(150);
    panel->addColumn(150);
    panel->addColumn(150);
    panel->addColumn(-1);
    for (int row = 0; row < fieldRows; ++row)
        panel->addRow(25);
    panel->addRow(15);
    panel->addRow(30);

    panel->add(&labelCaption, 1, 0, 1, 1);
    panel->add(&labelField, 2, 0, 2, 1);
    for (int i = 0; i < languageCount; ++i) {
        tyxLabel& caption = languageCaptions[static_cast<std::size_t>(i)];
        caption.setText(captionTexts[i]);
        caption.setAlignment(2);
        panel->add(&caption, 1, i + 1, 1, 1);
        panel->add(&languageFields[static_cast<std::size_t>(i)], 2, i + 1, 2, 1);
    }
    panel->add(&okButton, 2, fieldRows + 1, 1, 1);
    panel->add(&cancelButton, 3, fieldRows + 1, 1, 1);
}

tyxLanguageLabelValuesDialog::~tyxLanguageLabelValuesDialog() = default;

void tyxLanguageLabelValuesDialog::setLabelText(const tyxString& text) { labelField.setText(text); }

tyxString tyxLanguageLabelValuesDialog::getFieldText() const { return labelField.getText(); }

void tyxLanguageLabelValuesDialog::setLanguageText(int index, const tyxString& text)
{
    if (index >= 0 && index < languageCount)
        languageFields[static_cast<std::size_t>(index)].setText(text);
}

tyxTextField* tyxLanguageLabelValuesDialog::getLanguageField(int index)
{
    if (index < 0 || index >= languageCount)
        return nullptr;
    return &languageFields[static_cast<std::size_t>(index)];
}

tyxString tyxLanguageLabelValuesDialog::getLanguageText(int index) const
{
    if (index < 0 || index >= languageCount)
        return tyxString();
    return languageFields[static_cast<std::size_t>(index)].getText();
}

void tyxLanguageLabelValuesDialog::finish(int accepted)
{
    result = accepted;
    close();
}

void tyxLanguageLabelValuesDialog::onAccept() { finish(1); }

void tyxLanguageLabelValuesDialog::onCancel() { finish(0); }

void tyxLanguageLabelValuesDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        finish(1);
    else if (event.sourceId == cancelButton.getId())
        finish(0);
}
