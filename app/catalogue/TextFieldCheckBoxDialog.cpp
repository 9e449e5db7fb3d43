/*
 * Runs a small modal form with one text field and one check box. Opening copies the opener's
 * captions and starting values into the controls; OK copies the controls back and sets accepted,
 * while cancelling leaves value and checkState as they were. The buttons and the accept and cancel
 * hooks end in the same two methods.
 */
#include "app/catalogue/TextFieldCheckBoxDialog.h"

#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;

// Captions are one line: line breaks show as blanks.
tyxString oneLine(tyxString text)
{
    // Each character is replaced by itself, so a "\r\n" pair becomes two blanks.
    text.replaceAll(u"\r", u" ");
    text.replaceAll(u"\n", u" ");
    return text;
}

} // namespace

TextFieldCheckBoxDialog::TextFieldCheckBoxDialog() = default;

TextFieldCheckBoxDialog::~TextFieldCheckBoxDialog() = default;

void TextFieldCheckBoxDialog::windowOpened(WindowEvent&) { buildUi(); }

void TextFieldCheckBoxDialog::buildUi()
{
    setTitle(tyxString());
    setSize(500, 210);
    setCentered(1);
    setEnterAccepts(1);
    setEscapeCancels(1);
    // Reset at each opening, so an earlier OK cannot be read as the answer to this one.
    accepted = 0;
    // Buttons and layout are set up once; the texts and the check state below are refreshed on
    // every call. In the cells the numbers are column, row and span, and row 3 stays empty as a
    // gap above the buttons.
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !layout.isApplied()) {
        setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
        captionLabel.setAlignment(leftAligned);
        layout.insets(20, 10, 20, 10)
            .columns({fill, fill, 100, 100})
            .rows({25, 25, 25, 15, 25})
            .cells({{&captionLabel, 0, 0, 4},
                    {&field, 0, 1, 4},
                    {&checkBox, 0, 2, 4},
                    {&okButton, 2, 4},
                    {&cancelButton, 3, 4}})
            .applyTo(*panel);
    }
    captionLabel.setText(oneLine(fieldCaption));
    checkBox.setText(oneLine(checkBoxCaption));
    if (!value.isEmpty())
        field.setText(value);
    checkBox.setChecked(checkState != 0);
    setFocusTo(&field);
}

void TextFieldCheckBoxDialog::actionPerformed(ActionEvent& event) { onAction(event); }

void TextFieldCheckBoxDialog::onAction(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        onOk();
    else if (event.sourceId == cancelButton.getId())
        closeWithCancel();
}

void TextFieldCheckBoxDialog::onAccept() { onOk(); }

void TextFieldCheckBoxDialog::onCancel() { closeWithCancel(); }

void TextFieldCheckBoxDialog::onOk()
{
    const tyxString text = field.getText();
    // An empty field keeps the dialog open and the results unchanged, so an accepted value is
    // never empty.
    if (text.isEmpty()) {
        errorBox(this, u"Please enter a value for : \"" + fieldCaption + u"\"", tyxString());
        return;
    }
    value = text;
    checkState = checkBox.isChecked() ? 1 : 0;
    accepted = 1;
    dismiss();
}

void TextFieldCheckBoxDialog::closeWithCancel()
{
    accepted = 0;
    dismiss();
}
