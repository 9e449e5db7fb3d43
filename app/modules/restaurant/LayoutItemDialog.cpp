/*
 * Shows the form for one floor tile. On opening, buildUi copies the public values into the
 * controls; OK runs checkEntry, which copies them back once the name and the action name are
 * filled in. Until both checks pass the public values stay as the opener set them, so a refused OK
 * or a cancel alters only saved.
 */
#include "app/modules/restaurant/LayoutItemDialog.h"

#include "framework/ui/tyxTablePanel.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int largestSpan = 20;

// A span typed down to nothing or below the range still covers one cell.
int spanOf(const tyxSpinner& spinner)
{
    // Reads the text because the spinners can be typed into: 0 or -3 becomes 1, while 3 stays 3.
    const int value = spinner.getText().toInt();
    return value <= 0 ? 1 : value;
}

} // namespace

LayoutItemDialog::LayoutItemDialog()
{
    setUpButtons({{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    // The lengths of the stored columns, so what is typed is what is kept.
    nameField.setMaxLength(30);
    actionNameField.setMaxLength(30);
    imagePathField.setMaxLength(255);
    for (tyxSpinner* spinner : {&columnSpanSpinner, &rowSpanSpinner}) {
        spinner->setRange(1, largestSpan, 1);
        spinner->setEditable(true);
    }
    // Enter belongs to the focused control.
    setEnterAccepts(0);
}

LayoutItemDialog::~LayoutItemDialog() = default;

void LayoutItemDialog::windowOpened(WindowEvent&) { buildUi(); }

void LayoutItemDialog::buildUi()
{
    setSize(450, 320);
    setCentered(1);
    // Cleared on each opening, so that an earlier OK is not taken for this one.
    saved = 0;
    tyxTablePanel* content = getContentPanel();
    if (content == nullptr)
        return;
    // Rows 0 to 7 are the eight repeated ones, row 8 is a gap of 10 and row 9 holds the buttons.
    // No field is placed in row 2.
    if (!form.isApplied())
        form.insets(10)
            .columns({140, 130, 100})
            .repeatRows(8, 25)
            .rows({10, 25, fill})
            .fields({{0, u"Name:", &nameField, 2},
                     {1, u"Action Name:", &actionNameField, 2},
                     {3, u"Image Path:", &imagePathField, 2},
                     {4, u"Background Color:", &backgroundChooser},
                     {5, u"Foreground Color:", &foregroundChooser},
                     {6, u"Column Span:", &columnSpanSpinner},
                     {7, u"Row Span:", &rowSpanSpinner}})
            .cells({{&okButton, 1, 9}, {&cancelButton, 2, 9}})
            .applyTo(*content);
    // Done outside the layout test, so a form opened again shows the current values.
    nameField.setText(name);
    actionNameField.setText(actionName);
    imagePathField.setText(imagePath);
    backgroundChooser.setColor(backgroundColor);
    foregroundChooser.setColor(foregroundColor);
    columnSpanSpinner.setValue(columnSpan);
    rowSpanSpinner.setValue(rowSpan);
    setFocusTo(&nameField);
}

void LayoutItemDialog::checkEntry()
{
    tyxString typedName = nameField.getTrimmedText();
    if (typedName.isEmpty()) {
        showErrorMessage(u"Please enter a name", u"");
        return;
    }
    tyxString typedAction = actionNameField.getTrimmedText();
    if (typedAction.isEmpty()) {
        showErrorMessage(u"Please enter the action name", u"");
        return;
    }
    name = typedName;
    actionName = typedAction;
    // Taken as typed: unlike the two names it is neither trimmed nor required.
    imagePath = imagePathField.getText();
    columnSpan = spanOf(columnSpanSpinner);
    rowSpan = spanOf(rowSpanSpinner);
    backgroundColor = backgroundChooser.getColor();
    foregroundColor = foregroundChooser.getColor();
    saved = 1;
    dismiss();
}

void LayoutItemDialog::cancel()
{
    saved = 0;
    dismiss();
}

void LayoutItemDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        checkEntry();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}
