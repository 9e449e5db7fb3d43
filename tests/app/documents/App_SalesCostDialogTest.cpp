/*
 * Drives the sales cost dialog from opening to Close over a small set of stored sales lines, and
 * checks both the grid and the database. Each test builds a script, a flat list of steps, and
 * runCosts plays it while the dialog is modal. A step acts on the window it is handed, so the
 * steps must stand in the order in which the dialog, its filters and its prompts open. The answer
 * to a confirmation is queued ahead of the click that leads to it. Costs are also read back by
 * SQL, apart from the grid, so a change that is shown but not stored fails.
 */
#include "DocumentsFixture.h"

#include "app/documents/App_SalesCostDialog.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxGetNumberDialog.h"
#include "framework/widgets/tyxGetDateRangeDialog.h"

#include <string>
#include <vector>

namespace {

using Costs = App_SalesCostDialog;

// Sold lines of Garden hose (P1) and Rake (P2), each at a cost of 4.00 or 7.00: L1 and L2
// in December, L3 in December but inactive, L5 in November, L4 a Rake in December.
class SalesCostTest : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        // A fatal failure in the base SetUp ends just that function, so it is checked here before
        // anything is inserted.
        if (HasFatalFailure())
            return;
        exec("INSERT INTO Product (tyxuid, isactive, Name, Sku, Price) VALUES ('P1', 'Y', 'Garden hose', 'HOSE', 20), "
             "('P2', 'Y', 'Rake', 'RAKE', 15)");
        line("L1", "P1", "HOSE", "4", "20261201", "1");
        line("L2", "P1", "HOSE", "4", "20261210", "2");
        line("L3", "P1", "HOSE", "4", "20261220", "3", "N");
        line("L4", "P2", "RAKE", "7", "20261215", "4");
        line("L5", "P1", "HOSE", "4", "20261130", "5");
    }
    // Stores one sold line of quantity 1. The updatedatetime is the date followed by the one-digit
    // stamp, so L2 gets 202612102, and sorting by it agrees with sorting by date.
    void line(const std::string& key, const std::string& product, const std::string& sku, const std::string& cost,
              const std::string& date, const std::string& stamp, const std::string& active = "Y")
    {
        exec("INSERT INTO OrderDetail (tyxuid, isactive, ProductID, Sku, OrderQuantity, ProductCost, LastUpdateDate, "
             "updatedatetime) VALUES ('" + key + "', '" + active + "', '" + product + "', '" + sku + "', 1, " + cost +
             ", '" + date + "', '" + date + stamp + "')");
    }
    // Every line's cost as "key=cost", in key order, by a plain SELECT.
    std::string costs() const
    {
        // GROUP_CONCAT is given no order of its own, so the inner SELECT sorts the rows first.
        // Inactive lines are not left out, so L3 is in the text too.
        return single("SELECT GROUP_CONCAT(tyxuid || '=' || printf('%.2f', ProductCost), ' ') FROM "
                      "(SELECT tyxuid, ProductCost FROM OrderDetail ORDER BY tyxuid)");
    }

    // The script must end by closing the dialog, so that showModal returns and accepted can be
    // copied before the dialog is destroyed.
    void runCosts(std::vector<Step> script)
    {
        run(std::move(script), [&](tyxFrame& main) {
            Costs dialog;
            dialog.showModal(&main);
            accepted = dialog.accepted;
        });
        // An answer left over means that a box the script expected never came up. The queue is
        // emptied even then, so that it cannot feed a later test.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        native::clearModalAnswers();
    }
    // Takes the button's getter and not the button, because the dialog does not exist yet when the
    // script is built; the getter is called when the step runs.
    static Step press(const tyxButton& (Costs::*button)() const)
    {
        return click<Costs>([button](Costs& d) -> const tyxButton& { return (d.*button)(); });
    }
    // The listed rows as "product|sku|date|cost", the product by name.
    static std::vector<std::string> listed(Costs& d)
    {
        tyxGridDatabase& grid = d.getGrid();
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            tyxString product, sku, date, cost, name;
            grid.getCellText(row, u"ProductID", product);
            grid.getCellText(row, u"Sku", sku);
            grid.getCellText(row, u"LastUpdateDate", date);
            grid.getCellText(row, u"ProductCost", cost);
            // The ProductID cell holds a key such as P1, which the grid's lookup turns into the
            // name.
            grid.lookupText(u"ProductID", product, name);
            // The cost goes through a double and back to two decimals, so a cell reading 4 or 4.00
            // gives the same text.
            all.push_back(utf8(name) + "|" + utf8(sku) + "|" + utf8(date) + "|" +
                          utf8(tyxString::fromDouble(cost.toDouble(), 2)));
        }
        return all;
    }
    static Step listIs(std::vector<std::string> expected)
    {
        return with<Costs>([expected](Costs& d) { EXPECT_EQ(listed(d), expected); });
    }
    // Months count from 1: 2026, 12, 1, 31 stands for 20261201 to 20261231. The numbers are
    // captured by value, since the steps run after this function has returned.
    static std::vector<Step> pickRange(int year, int month, int firstDay, int lastDay)
    {
        return {press(&Costs::getFilterByDateButton),
                with<tyxGetDateRangeDialog>([=](tyxGetDateRangeDialog& d) {
                    d.getStartCalendar().setSelectedDate(year, month, firstDay);
                    d.getEndCalendar().setSelectedDate(year, month, lastDay);
                }),
                click<tyxGetDateRangeDialog>(
                    [](tyxGetDateRangeDialog& d) -> const tyxButton& { return d.getOkButton(); })};
    }
    // The product joins a date range that is already set: after December, picking Garden hose
    // leaves the two active December hoses.
    static std::vector<Step> pickProduct(const char16_t* name)
    {
        return {press(&Costs::getFilterByProductButton), pickInFinder("Product Selection", name)};
    }
    // In the cost prompt: its title, prompt, limits and starting text, then the typed value
    // with OK, or Cancel when typed is null.
    static Step newCost(std::string starting, const char16_t* typed)
    {
        // The typed text is kept as a bare pointer, so it must outlive the script, as a literal
        // does; the starting text is copied.
        return [starting, typed](tyxWindow& w, native::WindowHandle h) {
            auto* prompt = dynamic_cast<tyxGetNumberDialog*>(&w);
            ASSERT_NE(prompt, nullptr) << "the new cost was not asked";
            EXPECT_EQ(utf8(prompt->getTitle()), "New Cost per Unit");
            EXPECT_DOUBLE_EQ(prompt->getMinimum(), 0);
            EXPECT_DOUBLE_EQ(prompt->getMaximum(), 9999999);
            EXPECT_EQ(utf8(prompt->getField().getText()), starting);
            if (typed == nullptr) {
                clickAt(h, prompt->getCancelButton().getBounds());
                return;
            }
            prompt->getField().setText(typed);
            clickAt(h, prompt->getOkButton().getBounds());
        };
    }
    static Step answer(int code)
    {
        // The answer has to be waiting when the box opens, so this step goes before the press that
        // leads to the box.
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    static Step selectRow(std::int64_t row)
    {
        return with<Costs>([row](Costs& d) { EXPECT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    static Step doubleClickRow(std::int64_t row)
    {
        return [row](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Costs*>(&w);
            ASSERT_NE(dialog, nullptr);
            // The cell areas are read after a forced paint, so that they match the rows as they
            // now stand. A row whose first cell was not painted fails the step.
            dialog->paintNow();
            for (const tyxGridCellArea& area : dialog->getGrid().getCellAreas())
                if (area.row == row && area.column == 0) {
                    doubleClickAt(h, area.rect);
                    return;
                }
            ADD_FAILURE() << "row not painted";
        };
    }
    // Flattens groups of steps into one script and keeps their order. The parts are this
    // function's own copy, so the steps can be moved out of them.
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (std::vector<Step>& part : parts)
            for (Step& step : part)
                all.push_back(std::move(step));
        return all;
    }

    // Set by runCosts once the dialog has returned; -1 until then, which tells a dialog that never
    // returned from one that ended with 0.
    int accepted = -1;
};

// What costs() gives right after SetUp. The inactive L3 and the November L5 are in it, so a stray
// write to either shows up.
const std::string untouched = "L1=4.00 L2=4.00 L3=4.00 L4=7.00 L5=4.00";

// The bulk update needs rows and a product, asks the cost and a confirmation, and touches
// exactly the listed lines of that product: not the inactive one, not one out of the dates.
TEST_F(SalesCostTest, TheBulkUpdateTouchesTheShownLinesOnly)
{
    std::vector<std::string> states;
    // Records the stored costs at its place in the script. Capturing by reference works because
    // runCosts returns before states goes out of scope.
    auto keep = [&] { return with<Costs>([&](Costs&) { states.push_back(costs()); }); };
    // Nothing is listed before a filter is set: the grid has no columns yet, and both update
    // buttons give a message instead of a prompt.
    runCosts(join({{with<Costs>([](Costs& d) {
                        EXPECT_EQ(utf8(d.getTitle()), "Sales History");
                        EXPECT_EQ(utf8(d.getGrid().getCaption()), "Sales History");
                        EXPECT_EQ(d.getGrid().getColumnCount(), 0);
                        EXPECT_EQ(utf8(d.getForm().captionOf(&d.getProductLabel())->getText()), "Product:");
                        EXPECT_FALSE(d.getClearFiltersButton().isEnabled());
                    }),
                    listIs({}), press(&Costs::getUpdateAllButton), press(&Costs::getUpdateSelectedButton)},
                   pickRange(2026, 12, 1, 31),
                   {listIs({"Rake|RAKE|20261215|7.00", "Garden hose|HOSE|20261210|4.00",
                            "Garden hose|HOSE|20261201|4.00"}),
                    // Lines of more than one product: the bulk update refuses.
                    press(&Costs::getUpdateAllButton)},
                   pickProduct(u"Garden hose"),
                   {listIs({"Garden hose|HOSE|20261210|4.00", "Garden hose|HOSE|20261201|4.00"}),
                    with<Costs>([](Costs& d) {
                        EXPECT_EQ(utf8(d.getProductLabel().getText()), "Garden hose");
                        // The expected text comes from the program's own formatter, so the test
                        // does not depend on how dates are displayed.
                        EXPECT_EQ(utf8(d.getFromDateLabel().getText()), utf8(formatDateForDisplay(u"20261201")));
                        EXPECT_TRUE(d.getClearFiltersButton().isEnabled());
                    }),
                    // Cancelled at the cost, then at the confirmation: nothing written.
                    press(&Costs::getUpdateAllButton), newCost("", nullptr), keep(), answer(AnswerNo),
                    press(&Costs::getUpdateAllButton), newCost("", u"5.25"), keep(), answer(AnswerYes),
                    press(&Costs::getUpdateAllButton), newCost("", u"5.25"), keep(),
                    listIs({"Garden hose|HOSE|20261210|5.25", "Garden hose|HOSE|20261201|5.25"}),
                    snapshot("sales-cost-base"), press(&Costs::getClearFiltersButton),
                    listIs({"Rake|RAKE|20261215|7.00", "Garden hose|HOSE|20261210|5.25",
                            "Garden hose|HOSE|20261201|5.25", "Garden hose|HOSE|20261130|4.00"}),
                    press(&Costs::getCloseButton)}}));
    // One message for each refused press, in script order: an empty list, no selected row, then a
    // list with two products. The two confirmations are not among them.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         ": There are no items shown in the list, please filter by the product and dates to show the "
                         "items whose cost you wish to update.",
                         ": No item is selected",
                         ": This function can ONLY be executed against a single product, please filter by the product "
                         "whose cost you wish to update, and then try again"}));
    // The costs after Cancel, after No and after Yes. In the last, L1 and L2 go from 4.00 to 5.25,
    // while L3 is inactive, L4 is a Rake and L5 is dated 20261130.
    EXPECT_EQ(states, (std::vector<std::string>{untouched, untouched, "L1=5.25 L2=5.25 L3=4.00 L4=7.00 L5=4.00"}));
    // Close gives 0 although costs were changed: the last state was read before Close, so the
    // update is stored at once and not on leaving.
    EXPECT_EQ(accepted, 0);
}

// One line by the button or a double click, pre-filled with its cost; the others keep theirs.
TEST_F(SalesCostTest, TheSelectedLineAloneTakesTheNewCost)
{
    // The newest line comes first, so row 0 is L4 at 7.00 and row 1 is L2 at 4.00. No answer is
    // queued, because a single line is changed without a confirmation. Row 1 must still be
    // selected after the write.
    runCosts(join({pickRange(2026, 12, 1, 31),
                   {selectRow(0), press(&Costs::getUpdateSelectedButton), newCost("7.00", nullptr),
                    with<Costs>([this](Costs&) { EXPECT_EQ(costs(), untouched); }), doubleClickRow(1),
                    newCost("4.00", u"3.5"),
                    listIs({"Rake|RAKE|20261215|7.00", "Garden hose|HOSE|20261210|3.50",
                            "Garden hose|HOSE|20261201|4.00"}),
                    with<Costs>([](Costs& d) { EXPECT_EQ(d.getGrid().getSelectedRow(), 1); }),
                    press(&Costs::getCloseButton)}}));
    EXPECT_EQ(costs(), "L1=4.00 L2=3.50 L3=4.00 L4=7.00 L5=4.00");
    // The streamed text is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// A write the database refuses says why and leaves the cost as it was.
TEST_F(SalesCostTest, ARefusedUpdateShowsTheDatabaseText)
{
    // RAISE(ABORT) undoes the statement that fired the trigger and passes its text on as the
    // error. The trigger fires on updates of ProductCost, so other writes still work.
    exec("CREATE TRIGGER RefuseCost BEFORE UPDATE OF ProductCost ON OrderDetail BEGIN "
         "SELECT RAISE(ABORT, 'costs are locked'); END");
    // With no dates set, the product filter lists the three active hoses, L5 included. The queued
    // Yes is for the bulk update, which is the one that asks.
    runCosts(join({pickProduct(u"Garden hose"),
                   {selectRow(0), press(&Costs::getUpdateSelectedButton), newCost("4.00", u"6"), answer(AnswerYes),
                    press(&Costs::getUpdateAllButton), newCost("", u"6"),
                    listIs({"Garden hose|HOSE|20261210|4.00", "Garden hose|HOSE|20261201|4.00",
                            "Garden hose|HOSE|20261130|4.00"}),
                    press(&Costs::getCloseButton)}}));
    EXPECT_EQ(costs(), untouched);
    // One box from the single update and one from the bulk update, both carrying the trigger's
    // text.
    ASSERT_EQ(shown.size(), 2u);
    for (const std::string& box : shown)
        EXPECT_NE(box.find("costs are locked"), std::string::npos) << box;
}

} // namespace
