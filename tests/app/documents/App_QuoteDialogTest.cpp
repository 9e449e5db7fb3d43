/*
 * Plays the quote screen from search to print, void and conversion, through scripts of steps that
 * act on whichever window is active. Helpers return either one step or a list of steps, and join()
 * strings them into a single script. screen() turns the displayed quote into one line of text and
 * stored() does the same for the database, so one action can be checked on both sides. Each run
 * builds a new dialog; only the database and the collected messages last from one run to the next.
 * Questions are answered from a queue that must be filled before the click that asks.
 */
#include "DocumentsFixture.h"

#include "app/documents/App_QuoteDialog.h"
#include "app/documents/QuoteDocument.h"
#include "app/records/QuoteRecord.h"
#include "app/sales/App_SaleDialog.h"
#include "framework/core/DataFolders.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/tyxGetNumberDialog.h"
#include "framework/ui/tyxGetStringDialog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Dialog = App_QuoteDialog;

class App_QuoteDialogTest : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The name contains an ampersand and tags, so a test can see that the screen shows such
        // text unchanged.
        exec("INSERT INTO Customer (tyxuid, Name, FirstName, LastName, AddressLine1, Telephone, isactive) VALUES "
             "('C1', 'Baker & <b>Sons</b>', 'Baker & <b>Sons</b>', '', '1 Mill Lane', '555-0100', 'Y')");
        // Each product serves a case: OLD is inactive, the SKU of PCT contains a percent sign, and
        // CPN has a negative price.
        exec("INSERT INTO Product (tyxuid, Sku, Name, Price, CategoryID, isactive) VALUES "
             "('MUG', 'MUG-100', 'Mug', 10, 'CUPS', 'Y'), ('POT', 'POT-200', 'Teapot', 5, 'CUPS', 'Y'), "
             "('OLD', 'OLD-300', 'Old mug', 7, 'CUPS', 'N'), ('PCT', 'A%B', 'Percent sign', 1, 'CUPS', 'Y'), "
             "('CPN', 'CPN-1', 'Coupon', -4, 'CUPS', 'Y')");
    }

    void runScreen(std::vector<Step> script)
    {
        // The dialog is created anew for every script, so nothing typed in an earlier run can
        // reach the next one.
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog;
            dialog.showModal(&main);
        });
    }

    // Takes a getter and not a button, because the panel exists only once the script runs.
    template <typename Getter>
    static Step press(Getter getter)
    {
        return click<Dialog>([getter](Dialog& d) -> const tyxComponent& { return getter(d.getPanel()); });
    }
    static Step clickSave() { return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getSaveButton(); }); }
    static Step clickPrint() { return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getPrintButton(); }); }
    static Step clickClose() { return click<Dialog>([](Dialog& d) -> const tyxButton& { return d.getCloseButton(); }); }
    // A step of its own, placed before the click that raises the question. An answer nobody asked
    // for stays in the queue, which some tests check at their end.
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // The walk-in tool button, where the bar painted it.
    static Step walkIn()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            const tyxToolBar& bar = dialog->getPanel().getToolBar();
            // Found by its command and not by its position, so the order of the tool buttons does
            // not matter.
            for (int i = 0; i < bar.getButtonCount(); ++i)
                if (bar.getButton(i).commandId == App_Quote::WalkInCustomer) {
                    ASSERT_GT(bar.getButton(i).buttonRect.width, 0) << "not painted";
                    clickAt(h, bar.getButton(i).buttonRect);
                    return;
                }
            ADD_FAILURE() << "no walk-in button";
        };
    }
    // Typed into the SKU field, one search per character.
    static std::vector<Step> searchSku(const std::u16string& text)
    {
        // The field is emptied first, because the click only moves the focus there and typing
        // would otherwise add to the text of an earlier search.
        return {with<Dialog>([](Dialog& d) { d.getPanel().getSkuField().setText(tyxString()); }),
                press([](App_Quote& p) -> const tyxComponent& { return p.getSkuField(); }), type(text)};
    }
    // "Add To Quote" on the result row showing that SKU, where the grid painted its button.
    static Step addResult(const char16_t* sku)
    {
        return [sku](tyxWindow& w, native::WindowHandle h) {
            auto* dialog = dynamic_cast<Dialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            tyxGridCache& grid = dialog->getPanel().getResultsGrid();
            const int button = grid.findColumn(u"AddToQuote");
            for (const tyxGridCellArea& area : grid.getCellAreas()) {
                tyxString text;
                // Both the button column and the SKU of that row must match, so the order of the
                // results plays no part. An area of another column is passed over without reading
                // its row.
                if (area.column == button && grid.getCellText(area.row, u"Sku", text) && text == sku) {
                    clickAt(h, area.rect);
                    return;
                }
            }
            ADD_FAILURE() << "no result " << tyxString(sku).toUtf8();
        };
    }
    // A quantity as the grid's editor hands it over.
    static Step quantity(std::int64_t row, const char16_t* text)
    {
        // Does what an edit in the cell leads to: the grid holds the new text and the panel is
        // told of the change. oldText has to be read before setCellText overwrites the cell.
        return with<Dialog>([row, text](Dialog& d) {
            tyxGridMemory& grid = d.getPanel().getItemsGrid();
            ChangeEvent event;
            event.setSourceId(grid.getId());
            event.row = row;
            event.column = grid.findColumn(u"Quantity");
            grid.getCellText(row, u"Quantity", event.oldText);
            event.newText = text;
            grid.setCellText(row, u"Quantity", text);
            d.getPanel().dataChanged(event);
        });
    }
    static std::vector<Step> number(const char16_t* button, const char16_t* value, const char* title)
    {
        // Any name other than "discount" presses the surcharge button. The press and the typing
        // are separate steps because the prompt becomes the active window in between.
        const bool discount = tyxString(button) == u"discount";
        return {press([discount](App_Quote& p) -> const tyxComponent& {
                    return discount ? p.getDiscountButton() : p.getSurchargeButton();
                }),
                [value, title](tyxWindow& w, native::WindowHandle h) {
                    auto* dialog = dynamic_cast<tyxGetNumberDialog*>(&w);
                    ASSERT_NE(dialog, nullptr) << "no number prompt";
                    EXPECT_EQ(dialog->getTitle().toUtf8(), title);
                    dialog->getField().setText(value);
                    clickAt(h, dialog->getOkButton().getBounds());
                }};
    }
    // Subtotal, discount, surcharge and total as the screen shows them, with the lines.
    static std::string screen(Dialog& d)
    {
        // Builds, for example, "New Quote:Mug|10|1|10.00; 0.0% 10.00 0.00 0.00 10.00". After the
        // heading come the lines, each closed by a semicolon, then the discount label, subtotal,
        // discount, surcharge and total. An empty quote has just a space after the colon.
        App_Quote& p = d.getPanel();
        std::string out = utf8(p.getHeading().getText()) + ":";
        tyxGridMemory& grid = p.getItemsGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row)
            for (const char16_t* column : {u"Name", u"Price", u"Quantity", u"ItemTotal"}) {
                tyxString text;
                grid.getCellText(row, column, text);
                out += utf8(text) + (tyxString(column) == u"ItemTotal" ? ";" : "|");
            }
        return out + " " + utf8(p.getDiscountLabel().getText()) + " " + utf8(p.getSubtotalValue().getText()) + " " +
               utf8(p.getDiscountValue().getText()) + " " + utf8(p.getSurchargeValue().getText()) + " " +
               utf8(p.getTotalValue().getText());
    }
    static Step shows(const std::string& expected)
    {
        return with<Dialog>([expected](Dialog& d) { EXPECT_EQ(screen(d), expected); });
    }
    // Lets single steps, wrapped in braces, and the lists returned by other helpers stand side by
    // side in one script. The parts keep their order.
    static std::vector<Step> join(std::vector<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // Two mugs and a teapot for the walk-in customer, 10 % off and 3.00 on top.
    static std::vector<Step> twoLines()
    {
        // The mugs must be added first, since the quantity goes to row 0. 2 x 10 + 5 = 25.00, less
        // 10 % is 22.50, plus 3.00 makes 25.50; the discount is not taken from the surcharge.
        return join({{walkIn()}, searchSku(u"MUG-"), {addResult(u"MUG-100")}, searchSku(u"POT"),
                     {addResult(u"POT-200"), quantity(0, u"2")}, number(u"discount", u"10.0", "Discount Quote"),
                     number(u"surcharge", u"3.00", "Surcharge")});
    }
    // Gives one entry per line of a quote, with the quote's total and surcharge repeated in each.
    // The LEFT JOIN keeps a quote without lines visible, so a header saved alone would show up in
    // the comparison.
    std::string stored() const
    {
        std::string all;
        for (const std::string& row :
             rows("SELECT h.CustomerID, printf('%.2f', h.QuoteTotal), printf('%.2f', h.SurchargeAmount), d.Sku, "
                  "printf('%g', d.QuoteQuantity), printf('%.2f', d.UnitPrice), printf('%g', d.DiscountRate), "
                  "d.CategoryID FROM QuoteHeader h LEFT JOIN QuoteDetail d ON d.QuoteID = h.tyxuid "
                  "ORDER BY h.NativeID, d.NativeID"))
            all += row + ";";
        return all;
    }
    static std::string fileBytes(const std::string& path)
    {
        // Binary mode keeps the byte order mark and the line ends exactly as they were written.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

const char* const saved = ": Quote saved!";
const char* const wholeRefused = "Invalid Quantity: Quantities must be whole numbers of at least 1";

// What the screen shows is what the saved quote gives back: its stored total, and the same
// figures after it is shown again from its rows.
TEST_F(App_QuoteDialogTest, TheScreensTotalsAreTheSavedQuotes)
{
    const std::string figures = "Mug|10|2|20.00;Teapot|5|1|5.00; 10.0% 25.00 2.50 3.00 25.50";
    // Before the save the prices read as the products have them, "10" and "5"; afterwards they
    // read "10.00" and "5.00". The amounts may not differ between the two.
    runScreen(join({twoLines(),
                    {shows("New Quote:" + figures), snapshot("quote-screen"), clickSave(),
                     shows("Quote Number: 1:Mug|10.00|2|20.00;Teapot|5.00|1|5.00; 10.0% 25.00 2.50 3.00 25.50"),
                     clickClose()}}));
    EXPECT_EQ(shown, std::vector<std::string>{saved});
    // Both lines carry the rate of 10, and the walk-in customer is stored as 99999999.
    EXPECT_EQ(stored(), "99999999|25.50|3.00|MUG-100|2|10.00|10|CUPS;99999999|25.50|3.00|POT-200|1|5.00|10|CUPS;");
}

// A line of a negative price shows its amount but adds nothing, on screen as in the store.
TEST_F(App_QuoteDialogTest, ANegativePriceLineAddsNothing)
{
    // The coupon counts as 0, so the subtotal is 10.00 and not 6.00; 10 % off leaves 9.00. Adding
    // the -4 would have given 5.40.
    runScreen(join({{walkIn()}, searchSku(u"MUG-"), {addResult(u"MUG-100")}, searchSku(u"CPN"),
                    {addResult(u"CPN-1")}, number(u"discount", u"10.0", "Discount Quote"),
                    {shows("New Quote:Mug|10|1|10.00;Coupon|-4|1|-4.00; 10.0% 10.00 1.00 0.00 9.00"), clickSave(),
                     clickClose()}}));
    EXPECT_EQ(single("SELECT printf('%.2f', QuoteTotal) FROM QuoteHeader"), "9.00");
}

TEST_F(App_QuoteDialogTest, QuantitiesAreWholeUnitsOfAtLeastOne)
{
    // `boxes` holds the messages expected for the typed text, and `line` the whole screen
    // afterwards. A refused quantity leaves the line at its earlier quantity of 1.
    struct Case {
        const char16_t* typed;
        std::vector<std::string> boxes;
        std::string line;
    };
    const Case cases[] = {
        {u"3", {}, "New Quote:Mug|10|3|30.00; 0.0% 30.00 0.00 0.00 30.00"},
        {u"2.5", {wholeRefused}, "New Quote:Mug|10|1|10.00; 0.0% 10.00 0.00 0.00 10.00"},
        {u"0", {wholeRefused}, "New Quote:Mug|10|1|10.00; 0.0% 10.00 0.00 0.00 10.00"},
        {u"-2", {wholeRefused}, "New Quote:Mug|10|1|10.00; 0.0% 10.00 0.00 0.00 10.00"},
        {u"x", {wholeRefused}, "New Quote:Mug|10|1|10.00; 0.0% 10.00 0.00 0.00 10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.typed)));
        shown.clear();
        // Filled during the script and compared after it, because the dialog is gone by then.
        std::string line;
        // The quote is never saved here, so closing asks a question, which the queued No answers.
        runScreen(join({searchSku(u"MUG-"),
                        {addResult(u"MUG-100"), quantity(0, c.typed), with<Dialog>([&line](Dialog& d) {
                             line = screen(d);
                         }),
                         queue(AnswerNo), clickClose()}}));
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(line, c.line);
    }
    // A cell left empty is refused at the save, which writes nothing.
    shown.clear();
    // The single message expected shows that emptying the cell raises none by itself. A customer
    // is chosen first, so that the quantity is all the save can object to.
    runScreen(join({{walkIn()}, searchSku(u"MUG-"),
                    {addResult(u"MUG-100"), quantity(0, u""), clickSave(), queue(AnswerNo), clickClose()}}));
    EXPECT_EQ(shown, std::vector<std::string>{wholeRefused});
    EXPECT_EQ(single("SELECT COUNT(*) FROM QuoteHeader"), "0");
}

// The discount is kept on every line and comes back with the quote.
TEST_F(App_QuoteDialogTest, AViewedQuoteShowsItsDiscount)
{
    // New Quote comes between the save and the view, so the amounts shown at the end must have
    // been read back from the database. Nothing is unsaved at that point, so no answer is queued.
    runScreen(join({twoLines(), {clickSave(), press([](App_Quote& p) -> const tyxComponent& {
                                     return p.getNewQuoteButton();
                                 }),
                                 press([](App_Quote& p) -> const tyxComponent& { return p.getViewQuoteButton(); }),
                                 with<tyxGetStringDialog>([](tyxGetStringDialog& d) {
                                     d.getField().setText(u"1");
                                     d.onAccept();
                                 }),
                                 shows("Quote Number: 1:Mug|10.00|2|20.00;Teapot|5.00|1|5.00; 10.0% 25.00 2.50 3.00 "
                                       "25.50"),
                                 clickClose()}}));
    EXPECT_EQ(shown, std::vector<std::string>{saved});
}

// Void Quote deletes the shown quote on Yes; either way the screen turns to a new quote.
TEST_F(App_QuoteDialogTest, VoidQuoteDeletesOnYesAndStartsANewQuoteEitherWay)
{
    for (const int answer : {AnswerNo, AnswerYes}) {
        SCOPED_TRACE(answer == AnswerYes ? "Yes" : "No");
        // Each round starts with empty tables, so the counts at its end are 0 or 1. The lines are
        // deleted as well as the headers.
        exec("DELETE FROM QuoteDetail");
        exec("DELETE FROM QuoteHeader");
        // clear() comes before the fields are set. In addLine the quantity is given before the
        // price, here 1 at 5.
        QuoteRecord quote;
        quote.clear();
        quote.CustomerID = u"C1";
        quote.addLine(u"POT", u"POT-200", u"CUPS", u"Teapot", 1, 5, u"E1");
        tyxString error;
        ASSERT_EQ(quote.save(error), 1) << utf8(error);
        shown.clear();
        // Loaded by the number the save gave it. A fixed "1" would not do, as this quote may be
        // numbered differently in the second round.
        runScreen({with<Dialog>([&quote](Dialog& d) { EXPECT_EQ(d.getPanel().loadQuote(quote.NativeID), 1); }),
                   queue(answer),
                   press([](App_Quote& p) -> const tyxComponent& { return p.getVoidQuoteButton(); }),
                   shows("New Quote: 0.0% 0.00 0.00 0.00 0.00"), clickClose()});
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_EQ(native::pendingModalAnswers(), 0) << "Void Quote did not ask";
        // Header and line must go together on Yes and both stay on No, although the screen looks
        // the same in either case.
        EXPECT_EQ(single("SELECT COUNT(*) FROM QuoteHeader"), answer == AnswerYes ? "0" : "1");
        EXPECT_EQ(single("SELECT COUNT(*) FROM QuoteDetail"), answer == AnswerYes ? "0" : "1");
    }
}

// The note belongs to the customer: none chosen and the walk-in customer have none to save.
TEST_F(App_QuoteDialogTest, SaveNoteWritesTheChosenCustomersNote)
{
    QuoteRecord quote;
    quote.clear();
    quote.CustomerID = u"C1";
    quote.addLine(u"POT", u"POT-200", u"CUPS", u"Teapot", 1, 5, u"E1");
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    // One step used three times in the script: with no customer, with the walk-in customer, and
    // with C1 from the loaded quote.
    const auto saveNote = press([](App_Quote& p) -> const tyxComponent& { return p.getSaveNoteButton(); });
    runScreen({saveNote, walkIn(), saveNote, with<Dialog>([](Dialog& d) {
                   EXPECT_EQ(d.getPanel().loadQuote(u"1"), 1);
                   EXPECT_EQ(utf8(d.getPanel().getCustomerNameField().getText()), "Baker & <b>Sons</b>");
                   d.getPanel().getNoteArea().setText(u"Prefers & <i>mornings</i>");
               }),
               saveNote, clickClose()});
    EXPECT_EQ(shown, (std::vector<std::string>{": No customer is currently selected",
                                               ": You cannot save a note for a walk-in customer", ": Note Saved!"}));
    // The note is stored character for character, with its ampersand and tags as typed.
    EXPECT_EQ(single("SELECT Note FROM Customer WHERE tyxuid = 'C1'"), "Prefers & <i>mornings</i>");
}

TEST_F(App_QuoteDialogTest, SelectQuoteAsksBeforeDroppingChanges)
{
    QuoteRecord quote;
    quote.clear();
    quote.CustomerID = u"C1";
    quote.addLine(u"POT", u"POT-200", u"CUPS", u"Teapot", 4, 5, u"E1");
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    // The added mug is never saved, so picking another quote would lose it. The stored one that
    // replaces it shows 4 x 5 = 20.00.
    runScreen(join({searchSku(u"MUG-"),
                    {addResult(u"MUG-100"),
                     press([](App_Quote& p) -> const tyxComponent& { return p.getSelectQuoteButton(); }),
                     [](tyxWindow& w, native::WindowHandle h) {
                         auto* search = dynamic_cast<SearchDialog*>(&w);
                         ASSERT_NE(search, nullptr) << "no quote finder";
                         // Row 0 is selected next, so the test has to stop here if the finder
                         // lists nothing.
                         ASSERT_GT(search->getGrid().getRowCount(), 0);
                         search->getGrid().setSelectedRow(0);
                         // Queued only now, because the question about the unsaved line comes once
                         // a quote has been picked in the finder.
                         native::pushModalAnswer({AnswerNo, ""});
                         clickAt(h, search->getSelectButton().getBounds());
                     },
                     shows("Quote Number: 1:Teapot|5.00|4|20.00; 0.0% 20.00 0.00 0.00 20.00"), clickClose()}}));
    EXPECT_EQ(native::pendingModalAnswers(), 0) << "the unsaved line was dropped without asking";
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// More than 1000 matches show 1000 and say so; exactly 1000 say nothing. Typed "%" is itself.
TEST_F(App_QuoteDialogTest, SearchesListAtMostAThousandRowsAndMatchTypedTextLiterally)
{
    // Counts from 1 to 1000 inside the statement and stores one product for each number, which is
    // exactly the cap.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
         "INSERT INTO Product (tyxuid, Sku, Name, Price, isactive) SELECT 'B' || i, 'ZZ-' || i, 'Bulk', 1, 'Y' FROM n");
    const char* const capped = ": Results exceeded 1000 matches, displaying only 1000 results";
    struct Case {
        std::u16string typed;
        std::int64_t rowsShown;
        std::vector<std::string> boxes;
    };
    // "ZZ-" finds just the 1000 added products. "-" also finds MUG-100, POT-200 and CPN-1, but not
    // the inactive OLD-300, which makes 1003 and brings the message. "%" finds only the SKU A%B,
    // and "_" finds nothing; as wildcards, both would match everything.
    const Case cases[] = {{u"ZZ-", 1000, {}}, {u"-", 1000, {capped}}, {u"%", 1, {}}, {u"_", 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.typed)));
        shown.clear();
        std::int64_t count = -1;
        runScreen(join({searchSku(c.typed), {with<Dialog>([&count](Dialog& d) {
                                               count = d.getPanel().getResultsGrid().getRowCount();
                                           }),
                                           clickClose()}}));
        EXPECT_EQ(count, c.rowsShown);
        // One box at the character that went past the cap.
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST_F(App_QuoteDialogTest, PrintOpensOneNewFileHoldingTheStoredQuotesDocument)
{
    // The quote is not saved yet when Print is clicked. The queued Yes lets it be stored first,
    // which is why the save message appears in the check at the end.
    runScreen(join({twoLines(), {queue(AnswerYes), clickPrint(), clickClose()}}));
    const std::vector<std::string> opened = native::headlessShellRequests();
    // Has to stop the test on any other count, since opened[0] is used below.
    ASSERT_EQ(opened.size(), 1u);
    const std::filesystem::path file(opened[0]);
    EXPECT_EQ(file.parent_path().string(), privateTemporaryFolderPath());
    const std::string name = file.filename().string();
    EXPECT_EQ(name.rfind("QUOTE-", 0), 0u) << name;
    // Only the length is compared, because the six characters after "QUOTE-" are not known
    // beforehand.
    EXPECT_EQ(name.size(), std::string("QUOTE-123456.html").size()) << name;
    QuoteRecord quote;
    ASSERT_EQ(quote.loadByNativeId(u"1"), 1);
    // The expected text is built from the quote read back from the database, so the file must
    // match what was stored, byte for byte, after the UTF-8 byte order mark.
    EXPECT_EQ(fileBytes(opened[0]), "\xEF\xBB\xBF" + utf8(writeQuoteHtml(quote)));
    EXPECT_NE(fileBytes(opened[0]).find("<b>Total:</b></td><td width=\"30%\" align=\"right\">25.50</td>"),
              std::string::npos);
    EXPECT_EQ(shown, std::vector<std::string>{saved});
}

// The sale screen starts from the stored quote with its rate; once the order is saved the
// quote is gone and the screen is a new quote.
TEST_F(App_QuoteDialogTest, AConvertedQuoteIsDeletedOnceTheOrderIsSaved)
{
    QuoteRecord quote;
    quote.clear();
    quote.CustomerID = u"C1";
    quote.addLine(u"MUG", u"MUG-100", u"CUPS", u"Mug", 2, 10, u"E1");
    // Set on the line itself, since this addLine call passes no rate. The last check looks for it
    // in the order.
    quote.lines[0].DiscountRate = 10;
    tyxString error;
    ASSERT_EQ(quote.save(error), 1) << utf8(error);
    std::string heading;
    // The sale screen opens on top of the quote screen, so the step after the button press finds
    // an App_SaleDialog as the active window.
    runScreen({with<Dialog>([](Dialog& d) { EXPECT_EQ(d.getPanel().loadQuote(u"1"), 1); }),
               queue(AnswerYes),
               press([](App_Quote& p) -> const tyxComponent& { return p.getConvertButton(); }),
               with<App_SaleDialog>([](App_SaleDialog& d) {
                   App_Sale& sale = d.getSale();
                   EXPECT_EQ(sale.getOrderLines().getLineCount(), 1);
                   double balance = 0;
                   // The payment is made for exactly the balance the sale works out, so the test
                   // needs no fixed amount.
                   sale.computeBalance(balance);
                   tyxGridMemory& payments = sale.getPaymentsGrid();
                   const std::int64_t row = payments.addRow();
                   payments.setCellText(row, u"PaymentType", u"Cash");
                   payments.setCellText(row, u"PaymentAmount", tyxString::fromDouble(balance, 2));
                   payments.setCellText(row, u"IsNewPayment", u"Y");
                   native::pushModalAnswer({AnswerNo, ""}); // no receipt
                   EXPECT_EQ(sale.saveAndOfferPrint(), 1);
                   // Closes the sale screen, so that the next step finds the quote dialog active
                   // again.
                   d.closeUnchanged();
               }),
               with<Dialog>([&heading](Dialog& d) { heading = utf8(d.getPanel().getHeading().getText()); }),
               clickClose()});
    EXPECT_EQ(heading, "New Quote");
    EXPECT_EQ(single("SELECT COUNT(*) FROM QuoteHeader"), "0");
    EXPECT_EQ(single("SELECT COUNT(*) FROM QuoteDetail"), "0");
    // The customer, the quantity of 2 and the rate of 10 must have passed from the quote into the
    // order, and a single order line may exist.
    EXPECT_EQ(rows("SELECT h.CustomerID, d.Sku, printf('%g', d.OrderQuantity), printf('%g', d.DiscountRate) "
                   "FROM OrderDetail d JOIN OrderHeader h ON h.tyxuid = d.OrderID"),
              std::vector<std::string>{"C1|MUG-100|2|10"});
}

} // namespace
