/*
 * Collects several labelled values in one dialog and refuses to accept while a required one is
 * blank. Rows added beforehand are laid out when the window opens, two grid rows for each, with
 * the buttons in a last row below. The OK button and onAccept share one check, which either lists
 * the missing labels or sets accepted and closes; getValue returns the text by row index.
 */
#include "framework/ui/tyxMultipleInputDialog.h"

#include "framework/platform/Desktop.h"
#include "framework/ui/tyxDrawable.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxValueDialog.h"

#include <algorithm>

tyxMultipleInputDialog::tyxMultipleInputDialog()
{
    setEnterAccepts(1);
    setEscapeCancels(1);
}

tyxMultipleInputDialog::~tyxMultipleInputDialog() = default;

void tyxMultipleInputDialog::addField(const tyxString& label, const tyxString& initialText, int isRequired,
                                      int widthCode)
{
    auto row = std::make_unique<tyxMultipleInputField>();
    row->label.setText(label);
    row->label.setAlignment(0);
    row->field.setText(initialText);
    row->widthCode = widthCode;
    row->required = isRequired != 0 ? 1 : 0;
    // Rows live on the heap, so the pointers given to the panel or returned by getRow stay valid
    // when the vector grows.
    rows.push_back(std::move(row));
}

tyxString tyxMultipleInputDialog::getValue(int index) const
{
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return tyxString();
    return rows[static_cast<std::size_t>(index)]->field.getText();
}

tyxMultipleInputField* tyxMultipleInputDialog::getRow(int index)
{
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

int tyxMultipleInputDialog::spanFor(int widthCode)
{
    if (widthCode >= 1 && widthCode <= 5)
        return widthCode;
    // Larger codes are pixel widths counted in columns of 70: 150 spans 2, and 500 would give 7
    // but is held to 6.
    if (widthCode >= 70)
        return std::min(widthCode / 70, 6);
    return 6;
}

// Each line break becomes a blank, so a prompt fits its single 25-pixel row. This runs before
// widthForPrompts, which measures the flattened text.
void tyxMultipleInputDialog::flattenLabels()
{
    for (auto& row : rows) {
        std::u16string caption(row->label.getText().view());
        for (char16_t& c : caption)
            if (c == u'\n' || c == u'\r')
                c = u' ';
        row->label.setText(tyxString(caption));
    }
}

int tyxMultipleInputDialog::widthForPrompts()
{
    // 500 pixels, or as wide as the longest prompt needs to be read whole (it spans the
    // dialog between the insets), but never wider than the screen.
    constexpr int standardWidth = 500;
    constexpr int besidePrompt = 20 + 20 + 12;
    tyxDrawable* drawable = getDrawable(this);
    if (drawable == nullptr)
        return standardWidth;
    drawable->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    int widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, drawable->getTextWidth(row->label.getText()));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. On a screen 800 wide, a prompt of 600 gives 652, and one of 900 gives 952, cut to
    // 760.
    return std::clamp(widest + besidePrompt, standardWidth, std::max(standardWidth, native::getScreenWidth() - 40));
}

void tyxMultipleInputDialog::windowOpened(WindowEvent&)
{
    const int n = static_cast<int>(rows.size());
    flattenLabels();
    setSize(widthForPrompts(), 50 * n + 120);
    setCentered(1);
    // Reset at each opening, so an earlier OK does not carry over.
    accepted = 0;
    tyxValueDialog::dressOkCancel(okButton, cancelButton, this);
    tyxTablePanel* panel = getContentPanel();
    // The layout is built once; repeating it would add the same columns and components again.
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 10, 20, 10);
    for (int width : {70, 70, 70, -1, 100, 100})
        panel->addColumn(width);
    for (int i = 0; i < 2 * n; ++i)
        panel->addRow(25);
    panel->addRow(15);
    panel->addRow(30);
    // Entry i takes grid rows 2i and 2i + 1. With three entries the fields end at row 5, the
    // spacer is row 6 and the buttons go in row 7, which is 2n + 1.
    for (int i = 0; i < n; ++i) {
        tyxMultipleInputField& row = *rows[static_cast<std::size_t>(i)];
        panel->add(&row.label, 0, 2 * i, 6, 1);
        panel->add(&row.field, 0, 2 * i + 1, spanFor(row.widthCode), 1);
    }
    panel->add(&okButton, 4, 2 * n + 1, 1, 1);
    panel->add(&cancelButton, 5, 2 * n + 1, 1, 1);
    if (n > 0)
        setFocusTo(&rows.front()->field);
}

void tyxMultipleInputDialog::validateAndAccept()
{
    tyxString message = u"The following fields are required:";
    int missing = 0;
    for (const auto& row : rows) {
        tyxString text = row->field.getText();
        // A required field holding only blanks counts as missing.
        if (row->required && text.trim().isEmpty()) {
            message += u"\n" + row->label.getText();
            ++missing;
        }
    }
    if (missing > 0) {
        showErrorMessage(message, u"Required Data is Missing");
        // Returning here leaves the dialog open, so the user can fill in the listed fields.
        return;
    }
    accepted = 1;
    close();
}

void tyxMultipleInputDialog::onAccept() { validateAndAccept(); }

void tyxMultipleInputDialog::onCancel()
{
    accepted = 0;
    close();
}

void tyxMultipleInputDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == okButton.getId())
        validateAndAccept();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}
