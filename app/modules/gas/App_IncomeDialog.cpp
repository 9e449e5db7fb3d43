/*
 * Lets the user enter one day's income per income type and stores the day as a whole. The
 * constructor fills the grid by merging two queries, the types and the day's income; windowOpened
 * lays the dialog out and closes it at once if there is no row to fill in. Both the buttons and
 * the accept and cancel handlers end in save or cancel. The saved flag tells the caller how the
 * dialog was closed.
 */
#include "app/modules/gas/App_IncomeDialog.h"

#include "app/modules/gas/GasDayRows.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/widgets/tyxGridColumn.h"

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int left = 0;
constexpr int right = 2;

// Names of the grid columns, shared by createControls, which fills them, and save, which reads
// them back. They are not the table's names: the key column is stored as CurrencyTypeID.
constexpr const char16_t* typeColumn = u"IncomeType";
constexpr const char16_t* amountColumn = u"Amount";
constexpr const char16_t* keyColumn = u"itemid";

// Collects one grid row while the types and the day's income are merged. The amount starts at 0,
// so a type without income still gets a row.
struct IncomeEntry {
    tyxString key;
    tyxString shownName;
    double amount = 0;
};

} // namespace

App_IncomeDialog::App_IncomeDialog(const tyxString& day) : date(day)
{
    setUpButtons({{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);
    setEnterAccepts(1);
    setEscapeCancels(1);
    createControls();
}

// Collects the entries in memory and writes the grid rows only at the end, when all amounts have
// been added up. If the type query fails, the rows come from the day's income alone; if the income
// query fails, each type shows 0.
void App_IncomeDialog::createControls()
{
    grid.setCaption(u"Daily Income");
    grid.setRowNumbersVisible(false);
    grid.addColumn(typeColumn, u"Income Type", 2, left, false, tyxGridColumn::text);
    grid.addColumn(amountColumn, u"Amount", 1, right, true, tyxGridColumn::number);
    // Carries the type's key with the row, because the shown name cannot identify the type when
    // save writes it back.
    grid.addColumn(keyColumn, u"itemid", 1, left, false, tyxGridColumn::text, tyxString(), 9, 2, tyxColor(),
                   tyxColor(), false);

    std::vector<IncomeEntry> entries;
    IDatabase* db = theApplication().getDatabase();
    std::vector<std::vector<tyxString>> rows;
    if (db != nullptr && db->selectRows(u"CurrencyType", {}, {u"tyxuid", u"Description"}, tyxString(), 1, 0, rows) == 1)
        for (const std::vector<tyxString>& type : rows)
            entries.push_back({type[0], type[1], 0});
    rows.clear();
    if (db != nullptr && db->selectRows(u"DailyIncome", {RecordsetFilter(u"EntryDate", u"=", date)},
                                        {u"CurrencyTypeID", u"Amount"}, tyxString(), 1, 0, rows) == 1)
        for (const std::vector<tyxString>& income : rows) {
            const double amount = income[1].toDouble();
            bool added = false;
            for (IncomeEntry& entry : entries)
                if (entry.key.equalsIgnoreCase(income[0])) {
                    // Several stored rows of one type are added together: 5.00 and 7.50 appear as
                    // a single row of 12.50, and a save then writes that one row.
                    entry.amount += amount;
                    added = true;
                    break;
                }
            // A type no longer active keeps its income on a row named by its key.
            if (!added)
                entries.push_back({income[0], income[0], amount});
        }
    for (const IncomeEntry& entry : entries) {
        const std::int64_t row = grid.addRow();
        grid.setCellValue(row, keyColumn, entry.key);
        grid.setCellValue(row, typeColumn, entry.shownName);
        // As stored, so a save of an untouched row writes the same amount.
        grid.setCellValue(row, amountColumn, gasday::storedNumberText(entry.amount, 2));
    }
}

// Sets up the window each time it opens. The rows were read in the constructor, so opening again
// does not read the day anew.
void App_IncomeDialog::windowOpened(WindowEvent&)
{
    setTitle(u"Daily Income");
    setSize(600, 400);
    setCentered(1);
    // Clears the result of an earlier opening, so that closing the window in some other way does
    // not look like a save.
    saved = false;
    // The layout is applied once; later openings skip it.
    if (tyxTablePanel* content = getContentPanel(); content != nullptr && !form.isApplied())
        form.insets(20)
            .columns({100, 100, 100, fill, 80, 80})
            .rows({fill, 10, 30})
            .cells({{&grid, 0, 0, 6}, {&saveButton, 4, 2}, {&cancelButton, 5, 2}})
            .applyTo(*content);
    // With no types and no income on the day there is nothing to enter, so the dialog explains
    // this and closes.
    if (grid.getRowCount() <= 0) {
        showErrorMessage(u"You have not setup the income types yet, please do so before attempting to enter your "
                         u"daily income breakdown",
                         u"");
        dismiss();
    }
}

void App_IncomeDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save();
    else if (event.sourceId == cancelButton.getId())
        cancel();
}

// Collects the rows worth keeping and replaces the day's rows with them in one call. The scope
// limits the rewrite to this date, so other days are not touched.
void App_IncomeDialog::save()
{
    gasday::DayRewrite day;
    day.table = u"DailyIncome";
    day.scope = {RecordsetFilter(u"EntryDate", u"=", date)};
    const std::int64_t count = grid.getRowCount();
    for (std::int64_t row = 0; row < count; ++row) {
        tyxString amount, key;
        if (!grid.getCellText(row, amountColumn, amount))
            break;
        // 0.99 and negative amounts are left out, 1.00 is kept. Since the whole day is rewritten,
        // lowering a stored amount to 0 removes that type's row.
        if (amount.toDouble() < 1.0)
            continue;
        grid.getCellText(row, keyColumn, key);
        day.rows.push_back({{u"CurrencyTypeID", key}, {u"Amount", amount}, {u"EntryDate", date}});
    }
    tyxString error;
    // Goes ahead even if no row was collected, which is how a day is emptied. On failure the
    // dialog stays open with the typed amounts, so the user can try again.
    if (!gasday::rewriteRows(theApplication().getDatabase(), day, error)) {
        showErrorMessage(tyxString(u"Error saving the changes: ") + error, u"Save Error");
        return;
    }
    // Set before the dialog closes, so that whatever runs on closing already sees the result.
    saved = true;
    dismiss();
}

// Closes without writing anything; the typed amounts do not reach the database.
void App_IncomeDialog::cancel()
{
    saved = false;
    dismiss();
}
