/*
 * Runs the quote screen around two grids: products found by the search are copied as lines into
 * the items grid, and those rows are the working state that totals and saving read back.
 * quoteFromRows turns rows, discount and surcharge into a record that updateTotals computes from
 * and saveQuote stores. onAction and dataChanged route clicks and typing to the other methods. Two
 * flags are shared: changed marks unsaved edits for confirmSaveChanges to ask about, and restoring
 * mutes dataChanged while code writes cells. quoteKey is empty until a quote has been saved or
 * loaded, which decides whether a save starts a new record or updates a stored one.
 */
#include "app/documents/App_Quote.h"

#include "app/catalogue/QuantityText.h"
#include "app/documents/QuoteDocument.h"
#include "app/documents/WholeQuantity.h"
#include "app/records/CustomerRecord.h"
#include "app/records/ProductRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/QuoteSearchDialog.h"
#include "framework/core/tyxApplication.h"
#include "framework/database/IDatabase.h"
#include "framework/database/ReadOnlyCursor.h"
#include "framework/database/SqlQuoting.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxPaintPause.h"
#include "framework/ui/tyxWaitCursor.h"
#include "framework/widgets/tyxGridColumn.h"

#include <cmath>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;
constexpr int centred = 4;
constexpr int yesNo = 5;
constexpr int fill = tyxFormLayout::fill;

const char16_t* const newQuoteHeading = u"New Quote";
const char16_t* const quoteNumberHeading = u"Quote Number: ";
const char16_t* const wholeQuantityText = u"Quantities must be whole numbers of at least 1";
const char16_t* const wholeQuantityCaption = u"Invalid Quantity";

tyxString trimmedText(const tyxTextField& field)
{
    tyxString text = field.getTrimmedText();
    return text;
}

// Reads a cell by column key, not by caption or position, so the keys given to addColumn in
// createControls are what the rest of the code depends on.
tyxString cellText(tyxGrid& grid, std::int64_t row, const char16_t* column)
{
    tyxString text;
    grid.getCellText(row, column, text);
    return text;
}

void prepareButton(tyxButton& button, const char16_t* caption, const char16_t* picture, tyxActionHandler* handler)
{
    button.setText(caption);
    button.setImage(theApplication().getImagePath(picture), 0);
    button.setActionHandler(handler);
}

void prepareValueLabel(tyxLabel& label, int alignment)
{
    label.setBorderShown(1);
    label.setAlignment(alignment);
}

} // namespace

App_Quote::App_Quote() { layout(); }

App_Quote::~App_Quote() = default;

// Sets up captions, columns and handlers but places nothing; layout runs it first and then
// arranges the prepared controls.
void App_Quote::createControls()
{
    const tyxString picture = theApplication().getImagePath(u"ok.gif");
    toolBar.addButton(u"Walk-in Customer", WalkInCustomer, picture, 1, 2, 0);
    toolBar.addButton(u"Existing Customer", ExistingCustomer, picture, 1, 2, 0);
    toolBar.setActionHandler(this);

    customerBlock.setTitle(u"SELECTED CUSTOMER");
    // These fields are display only and get their text from loadCustomer. The note area is left
    // out of the list because its text is edited here and stored by saveNote.
    for (tyxTextField* field : {&customerName, &customerAddress, &customerCity, &customerTelephone, &customerEmail})
        field->setEnabled(0);
    noteCaption.setText(u"CUSTOMER NOTE:");
    noteCaption.setAlignment(leftAligned);
    prepareButton(saveNoteButton, u"Save Note", u"save.gif", this);

    searchBar.setBorderShown(1);
    skuField.setHint(u"SKU");
    nameField.setHint(u"PRODUCT NAME");
    for (tyxTextField* field : {&skuField, &nameField})
        field->setDataChangeHandler(this);
    heading.setText(newQuoteHeading);
    heading.setFont(u"Arial", 12, 1, 0);
    heading.setForeground(tyxColor(128, 0, 0));

    const int text = tyxGridColumn::text;
    results.setCaption(u"S E A R C H   R E S U L T S");
    results.setRowNumbersVisible(false);
    results.addColumn(u"Sku", u"Sku", 4, leftAligned, false, text);
    results.addColumn(u"Name", u"Name", 5, leftAligned, false, text);
    results.addColumn(u"Price", u"Price", 2, rightAligned, false, text);
    results.addColumn(u"AddToQuote", u"Add To Quote", 3, leftAligned, false, tyxGridColumn::button);
    results.setActionHandler(this);

    items.setCaption(u"Q U O T E   I T E M S");
    items.setRowNumbersVisible(false);
    items.addColumn(u"Name", u"Name", 6, leftAligned, false, text);
    items.addColumn(u"Price", u"Price", 3, rightAligned, false, text);
    items.addColumn(u"Quantity", u"Quantity", 3, centred, true, tyxGridColumn::number);
    items.addColumn(u"ItemTotal", u"Total", 3, rightAligned, false, text);
    items.addColumn(u"Delete", u"X", 1, leftAligned, false, tyxGridColumn::button);
    // Carries what the user does not see but a saved line needs: quoteFromRows reads ProductID,
    // Sku and Category back from the row by these keys, so a row filled without them would give an
    // incomplete line.
    for (const char16_t* hidden : {u"ProductID", u"Sku", u"Category"})
        items.addColumn(hidden, hidden, 2, leftAligned, false, text, tyxString(), 9, 2, tyxColor(), tyxColor(), false);
    items.setActionHandler(this);
    items.setDataChangeHandler(this);

    prepareButton(newQuoteButton, u"New Quote", u"add.gif", this);
    prepareButton(viewQuoteButton, u"View Quote", u"select.gif", this);
    prepareButton(selectQuoteButton, u"Select Quote", u"select.gif", this);
    prepareButton(voidQuoteButton, u"Void Quote", u"voidorder.gif", this);
    prepareButton(discountButton, u"Set Discount", u"discount.gif", this);
    prepareButton(surchargeButton, u"Set Surcharge", u"surcharge.gif", this);
    prepareButton(convertButton, u"Convert To Order", u"convert.gif", this);
    prepareValueLabel(discountLabel, centred);
    prepareValueLabel(surchargeLabel, centred);
    for (tyxLabel* value : {&subtotalValue, &discountValue, &surchargeValue, &totalValue})
        prepareValueLabel(*value, rightAligned);
}

void App_Quote::layout()
{
    createControls();
    customerForm.columns({200, 130, 100, 100, 100, fill})
        .repeatRows(4, fill)
        .fields({{0, u"Customer Name:", &customerName, 5},
                 {1, u"Address:", &customerAddress, 5},
                 {2, u"City/State/Zip:", &customerCity, 5},
                 {3, u"Telephone:", &customerTelephone},
                 {3, u"Email:", &customerEmail, 3, 2}})
        .applyTo(customerBlock);
    searchForm.columns({120, fill, fill, 100, 50, 100, 100, 140})
        .rows({fill})
        .fields({{0, u"Search By:", &skuField}})
        .cells({{&nameField, 2, 0}, {&heading, 5, 0, 3}})
        .applyTo(searchBar);
    // A cell names its control, column, row and then optional column and row spans. The items grid
    // at 2, 1, 4, 3 covers columns 2 to 5 and rows 1 to 3, while the results at 0, 0, 1, 8 run
    // down the full height of eight rows. A new row here therefore means adjusting that span and
    // the row numbers below it.
    lowerForm.columns({fill, 10, 150, 150, 150, 150})
        .rows({30, fill, 50, 30, 30, 30, 30, 30})
        .cells({{&results, 0, 0, 1, 8},
                {&newQuoteButton, 2, 0},
                {&viewQuoteButton, 3, 0},
                {&selectQuoteButton, 4, 0},
                {&voidQuoteButton, 5, 0},
                {&items, 2, 1, 4, 3},
                {&discountButton, 2, 4},
                {&discountLabel, 2, 5},
                {&convertButton, 2, 7, 2},
                {&surchargeButton, 3, 4},
                {&surchargeLabel, 3, 5}})
        .fields({{4, u"Subtotal: ", &subtotalValue, 1, 4},
                 {5, u"Discount: ", &discountValue, 1, 4},
                 {6, u"Surcharge: ", &surchargeValue, 1, 4},
                 {7, u"Total: ", &totalValue, 1, 4}})
        .applyTo(lowerPanel);
    // Places the three inner panels in the screen itself. The thin rows are gaps: the customer
    // block starts at row 2 and spans three, so its height is 30 + 2 + 100, and the note caption
    // and note area beside it use the first and last of those rows.
    form.columns({200, 10, fill, 10, fill, 140})
        .rows({30, 1, 30, 2, 100, 5, 40, 5, fill})
        .cells({{&toolBar, 0, 0, 6},
                {&separator, 0, 1, 6},
                {&customerBlock, 0, 2, 3, 3},
                {&noteCaption, 4, 2},
                {&saveNoteButton, 5, 2},
                {&noteArea, 4, 4, 2},
                {&searchBar, 0, 6, 6},
                {&lowerPanel, 0, 8, 6}})
        .applyTo(*this);
}

// Picks the command by the id of the control that raised the event. The tool bar and the grids
// hold several commands behind one source id, so the tool bar is split further by event id and the
// grids by the key of the button column.
void App_Quote::onAction(ActionEvent& event)
{
    const std::int64_t source = event.getSourceId();
    if (source == toolBar.getId()) {
        if (event.getId() == WalkInCustomer) {
            tyxString walkIn;
            theApplication().getWalkInCustomerId(walkIn);
            loadCustomer(walkIn);
        } else if (event.getId() == ExistingCustomer) {
            CustomerSearchDialog search(1, 0, 0, 0);
            search.showModal(this);
            tyxString key, display;
            if (search.getSelection(key, display) == 1 && !key.isEmpty())
                loadCustomer(key);
        }
    } else if (source == results.getId()) {
        if (event.actionCommand == u"AddToQuote")
            addSelectedResult();
    } else if (source == items.getId()) {
        // Compares with the column key, not with the "X" shown as its caption.
        if (event.actionCommand == u"Delete")
            removeSelectedLine();
    } else if (source == saveNoteButton.getId()) {
        saveNote();
    } else if (source == newQuoteButton.getId()) {
        if (confirmSaveChanges())
            newQuote();
    } else if (source == viewQuoteButton.getId()) {
        viewQuote();
    } else if (source == selectQuoteButton.getId()) {
        selectQuote();
    } else if (source == voidQuoteButton.getId()) {
        voidQuote();
    } else if (source == discountButton.getId()) {
        setDiscount();
    } else if (source == surchargeButton.getId()) {
        setSurcharge();
    } else if (source == convertButton.getId()) {
        convertToOrder();
    } else {
        return;
    }
    // Handled commands end with the cursor in the SKU field, ready for the next product, even when
    // the command was cancelled. An event from another source has returned above and leaves the
    // focus where it was.
    setFocusedComponent(&skuField);
}

void App_Quote::dataChanged(ChangeEvent& event)
{
    const std::int64_t source = event.getSourceId();
    if (source == skuField.getId() || source == nameField.getId()) {
        // One field of sufficient length is enough to search. With minimumSearchLength at 1, the
        // first character that is not a blank already runs a query, and spaces alone do not.
        if (trimmedText(skuField).length() >= minimumSearchLength ||
            trimmedText(nameField).length() >= minimumSearchLength)
            searchProducts();
        return;
    }
    // Cells written by code must not be treated as typing: without the restoring test, putting
    // back a refused quantity could re-enter this method, and filling a row could recompute totals
    // from a half-written line.
    if (source != items.getId() || restoring)
        return;
    // A cell being retyped may be empty for a moment; Save refuses it if it stays so.
    tyxString typed = event.newText;
    int units = 0;
    // typed is a copy because trim works in place. A cell holding 2 that is retyped as 0 is
    // refused and shows 2 again, while a blank passes so that the user can clear the cell before
    // typing the new number.
    if (!typed.trim().isEmpty() && !wholeQuantity(typed, units)) {
        warningBox(this, wholeQuantityText, wholeQuantityCaption);
        restoring = true;
        items.setCellText(event.row, u"Quantity", event.oldText);
        restoring = false;
    }
    changed = true;
    updateTotals();
}

bool App_Quote::wholeQuantity(const tyxString& text, int& units)
{
    return wholeQuantityOf(text, units);
}

// Rebuilds the result list from the two search fields, joining them with AND when both are filled.
// When both are too short it returns before touching the grid, so clearing the fields leaves the
// last results on screen.
void App_Quote::searchProducts()
{
    const tyxString sku = trimmedText(skuField);
    const tyxString name = trimmedText(nameField);
    const bool bySku = sku.length() >= minimumSearchLength;
    const bool byName = name.length() >= minimumSearchLength;
    if (!bySku && !byName)
        return;
    // Declared outside the block so that it outlives the paint pause. The pause ends with the
    // block, before the message box opens, so the grid is no longer held while the box waits for
    // an answer.
    bool capped = false;
    {
        tyxPaintPause pause(results);
        results.removeAllRows();
        if (!results.isOpen())
            results.createCacheTable();
        IDatabase* database = theApplication().getDatabase();
        if (database == nullptr)
            return;
        // Typed "%" and "_" are matched as themselves; one row past the cap tells that more match.
        tyxString sql = u"SELECT Sku, Name, Price FROM Product WHERE ";
        SqlParameters parameters;
        // The typed text travels as parameters and not inside the SQL, and the parameters must be
        // added in the order of their question marks. SKU "AB" with name "cup" gives both
        // conditions joined by AND, with "%AB%" first and "%cup%" second.
        if (bySku) {
            sql += u"Sku LIKE ? ESCAPE '!'";
            parameters.emplace_back(u"%" + escapedLikeValue(sku, false) + u"%");
        }
        if (byName) {
            sql += bySku ? u" AND Name LIKE ? ESCAPE '!'" : u"Name LIKE ? ESCAPE '!'";
            parameters.emplace_back(u"%" + escapedLikeValue(name, false) + u"%");
        }
        sql += u" LIMIT " + tyxString::fromInt(searchRowLimit + 1);
        ReadOnlyCursor cursor;
        if (!cursor.execute(database->getNativeConnection(), database->getDatabaseType(), sql, parameters))
            return;
        int listed = 0;
        while (cursor.next()) {
            // The query asks for 1001 rows. With exactly 1000 matches the loop ends by itself and
            // capped stays false; a 1001st row arrives when listed is already 1000, so it is not
            // shown and just sets the flag.
            if (listed == searchRowLimit) {
                capped = true;
                break;
            }
            const std::int64_t row = results.addRow();
            if (row < 0)
                break;
            results.setCellText(row, u"Sku", cursor.getFieldValue(u"Sku"));
            results.setCellText(row, u"Name", cursor.getFieldValue(u"Name"));
            results.setCellText(row, u"Price", cursor.getFieldValue(u"Price"));
            results.saveRow();
            ++listed;
        }
    }
    if (capped)
        warningBox(this, u"Results exceeded 1000 matches, displaying only 1000 results", tyxString());
}

// Builds a fresh record from the grid rows without a customer or key, which saveQuote adds itself.
// The screen has a single discount percent but the record stores it per line, so the same percent
// is written to each line as it is added.
QuoteRecord App_Quote::quoteFromRows()
{
    QuoteRecord quote;
    quote.clear();
    quote.SurchargeAmount = surchargeAmount;
    const tyxString employee = theApplication().getCurrentEmployeeId();
    for (std::int64_t row = 0; row < items.getRowCount(); ++row) {
        const int index = quote.addLine(cellText(items, row, u"ProductID"), cellText(items, row, u"Sku"),
                                        cellText(items, row, u"Category"), cellText(items, row, u"Name"),
                                        cellText(items, row, u"Quantity").toDouble(),
                                        cellText(items, row, u"Price").toDouble(), employee);
        quote.lines[static_cast<std::size_t>(index)].DiscountRate = discountPercent;
    }
    return quote;
}

// Refreshes the labels, the line totals and the four sums from the rows as they stand. It has to
// be called after a change to rows, discount or surcharge, and it leaves the changed flag to the
// caller.
void App_Quote::updateTotals()
{
    discountLabel.setText(tyxString::fromDouble(discountPercent, 1) + u"%");
    surchargeLabel.setText(tyxString::fromDouble(surchargeAmount, 2));
    const QuoteRecord quote = quoteFromRows();
    // The flag is a plain on and off switch, not a counter. A caller that has set restoring itself
    // should clear it before calling here, as loadQuote and addSelectedResult do, because it is
    // off on return.
    restoring = true;
    for (int index = 0; index < quote.getLineCount(); ++index) {
        const QuoteDetailRecord& line = quote.lines[static_cast<std::size_t>(index)];
        // The line total is taken before discount: 3 units at 4.50 show 13.50 whatever the
        // discount percent. The line index doubles as the grid row, which relies on quoteFromRows
        // adding one line per row in row order.
        items.setCellText(index, u"ItemTotal", tyxString::fromDouble(line.QuoteQuantity * line.UnitPrice, 2));
    }
    restoring = false;
    double subtotal = 0, discount = 0, surcharge = 0, total = 0;
    quote.computeTotals(subtotal, discount, surcharge, total);
    subtotalValue.setText(tyxString::fromDouble(subtotal, 2));
    discountValue.setText(tyxString::fromDouble(discount, 2));
    surchargeValue.setText(tyxString::fromDouble(surchargeAmount, 2));
    // Without lines the surcharge alone is shown as the total, so a surcharge entered before the
    // first product is already visible.
    totalValue.setText(tyxString::fromDouble(quote.getLineCount() > 0 ? total : surchargeAmount, 2));
    items.repaint();
}

// Resets rows, discount, surcharge and keys without asking, so callers that could lose edits go
// through confirmSaveChanges first. changed is cleared last, after the totals have been rewritten.
void App_Quote::newQuote()
{
    {
        tyxPaintPause pauseResults(results);
        results.removeAllRows();
    }
    {
        tyxPaintPause pauseItems(items);
        items.removeAllRows();
    }
    discountPercent = 0;
    surchargeAmount = 0;
    customerKey = tyxString();
    quoteKey = tyxString();
    heading.setText(newQuoteHeading);
    updateTotals();
    changed = false;
}

// Blanks the customer fields first so that nothing of the previous customer remains beside the new
// one. An empty key means no customer and is not an error.
void App_Quote::loadCustomer(const tyxString& key)
{
    for (tyxTextField* field : {&customerName, &customerAddress, &customerCity, &customerTelephone, &customerEmail})
        field->setText(tyxString());
    noteArea.setText(tyxString());
    if (key.isEmpty()) {
        customerKey = tyxString();
        return;
    }
    tyxString walkIn;
    // The walk-in customer is recognised by its configured id before the lookup, so it gets a
    // fixed name and blank details instead of going through findByUid.
    if (theApplication().getWalkInCustomerId(walkIn) && key == walkIn) {
        customerKey = key;
        customerName.setText(u"Walk-in Customer");
        return;
    }
    CustomerRecord customer;
    if (customer.findByUid(key) != 1) {
        errorBox(this, u"Error loading record information for customer ID: " + key, tyxString());
        return;
    }
    customerKey = key;
    customerName.setText(customer.Name);
    customerAddress.setText(customer.AddressLine1);
    customerCity.setText(customer.AddressLine2);
    customerTelephone.setText(customer.Telephone);
    customerEmail.setText(customer.Email);
    noteArea.setText(customer.Note);
}

void App_Quote::saveNote()
{
    if (customerKey.isEmpty()) {
        errorBox(this, u"No customer is currently selected", tyxString());
        return;
    }
    tyxString walkIn;
    if (theApplication().getWalkInCustomerId(walkIn) && customerKey == walkIn) {
        warningBox(this, u"You cannot save a note for a walk-in customer", tyxString());
        return;
    }
    // Reads the customer again and replaces just the note, so the other stored details are saved
    // back as they were read and not taken from the display fields.
    CustomerRecord customer;
    if (customer.findByUid(customerKey) != 1)
        return;
    customer.Note = noteArea.getText();
    tyxString error;
    if (customer.save(error) == 1)
        infoBox(this, u"Note Saved!", tyxString());
    else
        errorBox(this, error, u"Error saving the customer note");
}

// Tries the text as a tyxuid first and as a quote number second, which lets loadQuote serve both
// stored keys and numbers typed by the user. Blank text is answered with false before a query is
// made.
bool App_Quote::readStored(const tyxString& key, QuoteRecord& quote)
{
    tyxString trimmed = key;
    trimmed.trim();
    if (trimmed.isEmpty())
        return false;
    return quote.load(trimmed) == 1 || quote.loadByNativeId(trimmed) == 1;
}

// Replaces the screen with a stored quote. The record is read before newQuote clears anything, so
// an unknown number leaves the current quote as it was.
int App_Quote::loadQuote(const tyxString& key)
{
    QuoteRecord quote;
    if (!readStored(key, quote)) {
        errorBox(this, u"No match found for the quote number you entered", u"Error loading quote");
        return 0;
    }
    tyxWaitCursor wait(*this);
    // Must come before the values below are set, because it zeroes discount and surcharge and
    // empties both keys.
    newQuote();
    {
        tyxPaintPause pause(items);
        surchargeAmount = quote.SurchargeAmount;
        // Every line carries the percent it was saved with.
        discountPercent = quote.lines.empty() ? 0 : quote.lines.front().DiscountRate;
        restoring = true;
        for (const QuoteDetailRecord& line : quote.lines) {
            const std::int64_t row = items.addRow();
            if (row < 0)
                break;
            items.setCellText(row, u"ProductID", line.ProductID);
            items.setCellText(row, u"Name", line.Name);
            items.setCellText(row, u"Sku", line.Sku);
            items.setCellText(row, u"Price", tyxString::fromDouble(line.UnitPrice, 2));
            items.setCellText(row, u"Quantity", wholeUnitsText(line.QuoteQuantity));
            items.setCellText(row, u"Category", line.CategoryID);
        }
        restoring = false;
    }
    quoteKey = quote.tyxuid;
    loadCustomer(quote.CustomerID);
    // loadCustomer returns without setting the key when the customer record cannot be read.
    // Setting it here keeps the quote tied to its stored customer, so saving the quote again does
    // not lose the link.
    customerKey = quote.CustomerID;
    heading.setText(quoteNumberHeading + quote.NativeID);
    updateTotals();
    items.clearModified();
    changed = false;
    return 1;
}

// Checks the screen, writes the quote and then loads it back, so the heading gets its number and
// the rows show what was stored. Each refusal returns 0 before anything is written, which
// confirmSaveChanges takes as a reason to stop the pending action.
int App_Quote::saveQuote()
{
    if (items.getRowCount() == 0) {
        warningBox(this, u"No items have been added to the quote.", u"Nothing to Save");
        return 0;
    }
    if (customerKey.isEmpty()) {
        errorBox(this, u"No customer is selected, please select a customer and click [Save Quote] again",
                 tyxString());
        return 0;
    }
    // dataChanged lets a quantity stay blank while it is being retyped, so the rows are checked
    // again here; a cell left empty stops the save.
    for (std::int64_t row = 0; row < items.getRowCount(); ++row) {
        int units = 0;
        if (!wholeQuantity(cellText(items, row, u"Quantity"), units)) {
            warningBox(this, wholeQuantityText, wholeQuantityCaption);
            return 0;
        }
    }
    updateTotals();
    tyxString savedKey;
    {
        tyxWaitCursor wait(*this);
        QuoteRecord quote;
        quote.clear();
        // For a known quote the stored record is read first, so its identity and the fields not
        // set below survive the update. Its old lines are cleared because the rows on screen
        // replace them completely. An empty key goes on with the cleared record and is saved as a
        // new quote.
        if (!quoteKey.isEmpty()) {
            if (!readStored(quoteKey, quote)) {
                errorBox(this, u"Error retrieving the original quote in order to update it", tyxString());
                return 0;
            }
            quote.clearLines();
        }
        const QuoteRecord edited = quoteFromRows();
        quote.lines = edited.lines;
        quote.CustomerID = customerKey;
        quote.SurchargeAmount = surchargeAmount;
        // The surcharge is entered as an amount on this screen, so the percent is zeroed and the
        // record holds a single form of it.
        quote.SurchargePercent = 0;
        tyxString error;
        if (quote.save(error) != 1) {
            errorBox(this, error, tyxString());
            return 0;
        }
        // Copied out because the record ends with this block, together with the wait cursor, while
        // the key is still needed for the reload.
        savedKey = quote.tyxuid;
    }
    quoteKey = savedKey;
    loadQuote(savedKey);
    changed = false;
    infoBox(this, u"Quote saved!", tyxString());
    return 1;
}

// Yes goes on only if the save succeeded, so a refused quantity or missing customer also stops the
// pending action. No goes on and leaves changed set until that action resets it.
bool App_Quote::confirmSaveChanges()
{
    if (!changed)
        return true;
    const int answer = questionBox(this, u"Save changes to the current quote?", u"Confirm Save?", yesNo);
    if (answer == 1)
        return saveQuote() == 1;
    // A box that could not be shown keeps the edits on screen.
    return answer == 2;
}

void App_Quote::viewQuote()
{
    tyxString number;
    if (!askString(this, u"Quote Number:", number, 0, u"Enter the quote number you wish to view", -1))
        return;
    // The number is asked for before the question about saving, so cancelling the input box or
    // leaving it blank does not bother the user with it.
    if (number.isEmpty() || !confirmSaveChanges())
        return;
    loadQuote(number);
}

void App_Quote::selectQuote()
{
    QuoteSearchDialog search;
    search.showModal(this);
    tyxString key, display;
    if (search.getSelection(key, display) != 1 || key.isEmpty())
        return;
    if (confirmSaveChanges())
        loadQuote(key);
}

// Prints from the stored record, not from the rows. After a No to saving, the document shows the
// last saved state, and a quote that was never saved has no key and prints nothing.
void App_Quote::printQuote()
{
    if (!confirmSaveChanges())
        return;
    tyxString key = quoteKey;
    key.trim();
    if (key.isEmpty())
        return;
    QuoteRecord quote;
    if (!readStored(key, quote)) {
        errorBox(this, u"Error retrieving the quote detail", tyxString());
        return;
    }
    printQuoteDocument(this, quote);
}

void App_Quote::voidQuote()
{
    if (!quoteKey.isEmpty() && items.getRowCount() > 0 &&
        questionBox(this, u"Are you sure you want to void this quote?", u"Confirm Void", yesNo) == 1 &&
        QuoteRecord::remove(quoteKey) != 1) {
        errorBox(this, u"Error voiding the selected quoted", tyxString());
        return;
    }
    newQuote();
}

void App_Quote::convertToOrder()
{
    if (!confirmSaveChanges())
        return;
    if (items.getRowCount() == 0) {
        warningBox(this, u"This quote does not contain any items", tyxString());
        return;
    }
    if (questionBox(this, u"Are you sure you want to convert this quote to an order?", u"Confirm Conversion",
                    yesNo) != 1)
        return;
    App_SaleDialog sale;
    // The sale screen reports through orderSaved, which clears this screen and deletes the quote.
    // The listener is set just for the duration of the conversion; without it the quote would stay
    // stored beside its order.
    sale.setOrderSavedListener(this);
    sale.convertQuote(this, quoteKey);
    sale.setOrderSavedListener(nullptr);
}

void App_Quote::orderSaved(const tyxString&, const tyxString&)
{
    if (quoteKey.isEmpty())
        return;
    // newQuote empties quoteKey, so the key is copied first; otherwise the removal would be called
    // with an empty key.
    const tyxString converted = quoteKey;
    newQuote();
    QuoteRecord::remove(converted);
}

// The percent, asked for with bounds 0 and 100, replaces the earlier one for the whole quote and
// is not added to it. Entering 0 takes the discount off.
void App_Quote::setDiscount()
{
    tyxString value;
    if (!askNumber(this, 0, 100, 1, u"Discount Percent", value, u"Discount Quote"))
        return;
    discountPercent = value.toDouble();
    changed = true;
    updateTotals();
}

void App_Quote::setSurcharge()
{
    tyxString value;
    if (!askNumber(this, 0, 9999999, 2, u"Surcharge Amount", value, u"Surcharge"))
        return;
    surchargeAmount = value.toDouble();
    changed = true;
    updateTotals();
}

// Looks the product up again by SKU because the result list does not hold its tyxuid or category.
// Name and price are taken from the result row, so the quote gets the price the user saw. Adding
// the same product twice gives two lines.
void App_Quote::addSelectedResult()
{
    const std::int64_t row = results.getSelectedRow();
    if (row < 0 || row >= results.getRowCount())
        return;
    const tyxString sku = cellText(results, row, u"Sku");
    ProductRecord product;
    if (sku.isEmpty() || product.findBySku(sku) != 1)
        return;
    const tyxString price = cellText(results, row, u"Price");
    const std::int64_t line = items.addRow();
    if (line < 0)
        return;
    // With dataChanged muted, the new line neither marks the quote as changed nor updates the
    // sums, so both are done by hand below once the row is complete.
    restoring = true;
    items.setCellText(line, u"ProductID", product.tyxuid);
    items.setCellText(line, u"Name", cellText(results, row, u"Name"));
    items.setCellText(line, u"Sku", sku);
    items.setCellText(line, u"Price", price);
    items.setCellText(line, u"Quantity", u"1");
    items.setCellText(line, u"ItemTotal", price);
    items.setCellText(line, u"Category", product.CategoryID);
    restoring = false;
    changed = true;
    updateTotals();
}

void App_Quote::removeSelectedLine()
{
    const std::int64_t row = items.getSelectedRow();
    // Checked before the question, so the user is not asked to confirm a deletion when no row is
    // selected.
    if (row < 0 || row >= items.getRowCount()) {
        errorBox(this, u"Please select the item you wish to remove from the quote", tyxString());
        return;
    }
    if (questionBox(this, u"Are you sure you want to remove the selected item from the quote?", u"Confirm Deletion",
                    yesNo) != 1)
        return;
    items.deleteRow(row);
    changed = true;
    updateTotals();
}
