/*
 * Edits the twelve denominations of one record in numbered fields. The constructor builds the
 * form, the first opening places it and loads the record, and saving copies the texts back, checks
 * them and writes the row. The loops rely on field n and entry n of denominations() belonging
 * together.
 */
#include "app/setup/CurrencyDenominationsSetupDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxLabel.h"
#include "framework/ui/TypedNumber.h"

namespace {

constexpr int leftAligned = 0;
constexpr int fill = tyxFormLayout::fill;

} // namespace

CurrencyDenominationsSetupDialog::CurrencyDenominationsSetupDialog()
{
    setUpButtons({{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    form.insets(20).columns({fill, fill}).repeatRows(denominationCount, 25).rows({15, 30});
    for (int n = 0; n < denominationCount; ++n) {
        tyxMaskedField& field = fields[static_cast<std::size_t>(n)];
        field.setNumericMask(2);
        form.fields({{n, u"Currency " + tyxString::fromInt(n + 1) + u":", &field, 1, 0, leftAligned}});
        // The caption can be looked up only after the line above has added the field to the form.
        form.captionOf(&field)->setFont(defaultFontName(), defaultFontSize(), 1, 0);
    }
    // With twelve fields in rows 0 to 11, row 12 is the gap of 15 and the buttons stand in row 13.
    form.cells({{&saveButton, 0, denominationCount + 1}, {&cancelButton, 1, denominationCount + 1}});
    setEnterAccepts(1);
    setEscapeCancels(1);
}

CurrencyDenominationsSetupDialog::~CurrencyDenominationsSetupDialog() = default;

// The pointers lead into the record itself, so writing through them changes what save stores. The
// order must be that of the numbered fields.
std::array<tyxString*, CurrencyDenominationsSetupDialog::denominationCount>
CurrencyDenominationsSetupDialog::denominations()
{
    CurrencyDenominationsRecord& r = record;
    return {&r.Denomination1, &r.Denomination2, &r.Denomination3,  &r.Denomination4,
            &r.Denomination5, &r.Denomination6, &r.Denomination7,  &r.Denomination8,
            &r.Denomination9, &r.Denomination10, &r.Denomination11, &r.Denomination12};
}

void CurrencyDenominationsSetupDialog::windowOpened(WindowEvent&) { buildUi(); }

void CurrencyDenominationsSetupDialog::buildUi()
{
    setTitle(u"Currency Denominations");
    setSize(350, 430);
    setCentered(1);
    result = 0;
    // Placing and loading happen together and once; a window opened again shows the texts its
    // fields still have.
    if (tyxTablePanel* panel = getContentPanel(); panel != nullptr && !form.isApplied()) {
        form.applyTo(*panel);
        // Without a stored row the record holds the defaults, which the first Save inserts.
        record.loadActive();
        const auto values = denominations();
        for (std::size_t n = 0; n < values.size(); ++n) {
            fields[n].setText(tyxString());
            fields[n].setText(*values[n]);
        }
    }
}

bool CurrencyDenominationsSetupDialog::validateDenominations()
{
    const auto values = denominations();
    // All texts are copied before the first is checked, so after a refusal the record holds
    // everything that was typed.
    for (std::size_t n = 0; n < values.size(); ++n)
        *values[n] = fields[n].getText();
    for (std::size_t n = 0; n < values.size(); ++n) {
        double value = 0;
        // "5abc" is stored as typed: it must read whole as a number, not as its leading 5.
        if (!values[n]->isEmpty() && (!readTypedNumber(*values[n], false, value) || value < 0.01)) {
            // An empty field passes and is stored empty. A "0" is refused like a text, since the
            // smallest accepted value is 0.01. The number shown counts from 1, so index 2 is
            // reported as "Denomination 3".
            showErrorMessage(u"Denomination " + tyxString::fromInt(static_cast<int>(n) + 1) + u" must be numeric",
                             tyxString());
            return false;
        }
    }
    return true;
}

void CurrencyDenominationsSetupDialog::save()
{
    if (!validateDenominations())
        return;
    tyxString error;
    // Any return other than 1 counts as a failure; the window then stays open with the typed
    // texts.
    if (record.save(error) != 1) {
        showErrorMessage(error, u"Error saving the settings");
        return;
    }
    // Set only after the write, so 1 tells the caller that the row was stored.
    result = 1;
    close();
}

void CurrencyDenominationsSetupDialog::onAccept() { save(); }

void CurrencyDenominationsSetupDialog::onCancel()
{
    result = 0;
    close();
}

void CurrencyDenominationsSetupDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save();
    else if (event.sourceId == cancelButton.getId())
        onCancel();
}
