/*
 * Supplies the building blocks for scripts that drive the purchase invoice dialog. Most of the
 * functions return a Step, a closure that does nothing until the script runs it against the window
 * active at that moment. Cell and invoice number entry goes through posted clicks and characters,
 * as a user's would, while the vendor and the date are set on their controls directly. Steps
 * therefore depend on order: the dialog they cast to must be open, and a grid row must have been
 * painted before it can be clicked. cellText is no step but a direct read, meant for use inside
 * one.
 */
#pragma once
#include "GasFixture.h"

#include "app/modules/gas/PurchaseInvoiceDialog.h"
#include "framework/widgets/tyxCalendarDialog.h"

#include <string>

// The steps both purchase invoice entries are driven with: typing into a grid cell, into the
// invoice number, choosing a vendor or a listed invoice, and picking a date in the calendar.
class PurchaseInvoiceScript : public GasFixture {
protected:
    using Dialog = PurchaseInvoiceDialog;

    // A click on the cell of the row with that key, then the text typed (replacing the cell).
    static Step typeInCell(const tyxString& key, const char16_t* column, const std::u16string& text)
    {
        // The step runs after this function has returned, so key and text are copied. column stays
        // a pointer and needs text that outlives the script, such as a literal.
        return [key, column, text](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "the invoice is not active";
            tyxGroupedRowsDataEntry& grid = dialog->getGrid();
            const tyxGroupedRow* target = nullptr;
            for (const tyxGroupedRow& row : grid.getRows())
                if (row.key.equalsIgnoreCase(key))
                    target = &row;
            ASSERT_NE(target, nullptr) << "no row " << key.toUtf8();
            const tyxGroupedRowsColumn* cell = nullptr;
            for (const tyxGroupedRowsColumn& c : grid.getColumns())
                if (c.name == tyxString(column))
                    cell = &c;
            ASSERT_NE(cell, nullptr);
            // Without a painted height there is no place to click, so the step stops here.
            ASSERT_GT(target->bounds.height, 0) << "row not painted";
            // The cell's rectangle is the column's x and width crossed with the row's y and
            // height.
            clickAt(h, tyxRect(cell->bounds.x, target->bounds.y, cell->bounds.width, target->bounds.height));
            // The characters follow the click, so they go to the cell it landed on.
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }
    static Step typeInvoiceNumber(const std::u16string& text)
    {
        return [text](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "the invoice is not active";
            clickAt(h, dialog->getInvoiceNumberField().getBounds());
            for (char16_t c : text)
                native::postInput(h, character(c));
        };
    }
    static Step chooseVendor(const tyxString& name)
    {
        // A name that is not offered fails the step at once.
        return with<Dialog>([name](Dialog& d) { ASSERT_TRUE(d.getVendorBox().setSelectedText(name)); });
    }
    // Chooses the listed invoice of that text and presses Edit Invoice.
    static Step editListed(const tyxString& text)
    {
        return [text](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr) << "the invoice is not active";
            // Asserted before the click, so an unlisted text cannot lead to editing whichever
            // invoice was chosen before.
            ASSERT_TRUE(dialog->getInvoicesBox().setSelectedText(text)) << text.toUtf8();
            clickAt(h, dialog->getEditButton().getBounds());
        };
    }
    static Step press(const tyxButton& (Dialog::*button)() const)
    {
        // The getter is called on the live dialog when the step runs.
        return click<Dialog>([button](Dialog& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step pickDate(int year, int month, int day)
    {
        // Works on the calendar dialog, so a step that opens it has to come first.
        return with<tyxCalendarDialog>([=](tyxCalendarDialog& d) {
            d.getCalendar().setSelectedDate(year, month, day);
            d.onAccept();
        });
    }
    static std::string cellText(Dialog& d, const tyxString& key, const char16_t* column)
    {
        int rowId = 0;
        // A missing key gives a readable text, which makes the caller's comparison fail without a
        // row id being used.
        if (!d.getGrid().findRowIdByKey(key, &rowId))
            return "no row";
        tyxString k, caption, cell;
        d.getGrid().getRowValues(rowId, column, k, caption, cell);
        return cell.toUtf8();
    }
};
