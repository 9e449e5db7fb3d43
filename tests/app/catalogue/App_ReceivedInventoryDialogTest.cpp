/*
 * Drives the receiving window with scripted input against a database and checks what it shows,
 * what it asks and what it writes. SetUp stores one order of four lines, each of which reaches its
 * product in a different way or not at all. A test builds a list of steps, runReceiving opens the
 * window and plays them, and the window's exit code comes back. The steps check the grid, header
 * and prompts while the window is open. Afterwards receipts(), lines() and counts() turn the
 * stored rows into strings for comparison. The table-driven test calls reopen() before each case,
 * so the cases share one order but not each other's results.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/App_ReceivedInventoryDialog.h"
#include "app/records/ProductRecord.h"
#include "app/records/PurchaseOrderRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/sales/InventoryRebuild.h"
#include "app/search/RecordFormOpeners.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Receiving = App_ReceivedInventoryDialog;
using Ask = tyxMultipleInputDialog;

// prompt() compares these texts with the rows of the open prompt, so they also tell which prompt
// came up. An order already gives the supplier, so just the invoice number and date are asked;
// without an order supplierLabels adds the supplier's name.
const std::vector<std::string> invoiceLabels = {"Supplier Invoice Number:", "Shipment Date:"};
const std::vector<std::string> quantityLabels = {"Quantity Received:", "Cost Per Item"};
const std::vector<std::string> supplierLabels = {"Supplier Name:", "Supplier Invoice Number:", "Shipment Date:"};
const std::vector<std::string> itemLabels = {"Sku:", "Product Name:", "Received Quantity:", "Cost Per Item"};
// The finder's title carries the SKU typed by the case, so the two cases that use it must type
// LAMP.
const char* const newProductFinder = "Select the category of the new product LAMP";

class App_ReceivedInventoryDialogTest : public CatalogueFixture {
public:
    void SetUp() override
    {
        // The base part comes first, because the inserts below need the database it prepares.
        CatalogueFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the inserts would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // The supplier must exist before the order that stores its key. reopen() later spares this
        // one row and deletes the other suppliers.
        acme = supplier(u"Acme");
        exec("INSERT INTO Category (tyxuid, Name, CategoryType, isactive) VALUES ('CAT-T', 'Tools', 'STOCK', 'Y'), "
             "('CAT-M', 'Starters', 'MENU', 'Y')");
        // Hose 5 on hand, rake and spade none; the spade's SKU was renamed after it was
        // ordered and the shovel now holds the old one.
        exec("INSERT INTO Product (tyxuid, Sku, Name, CategoryID, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct, isactive) VALUES ('P-HOSE', 'HOSE', 'Garden hose', 'CAT-T', 5, 5, 'N', 'N', 'Y'), "
             "('P-RAKE', 'RAKE', 'Rake', 'CAT-T', 0, 0, 'N', 'N', 'Y'), "
             "('P-SPADE', 'SPADE', 'Spade', 'CAT-T', 0, 0, 'N', 'N', 'Y')");
        // The four lines differ in how they find a product. The hose and the spade carry a product
        // key. The rake line has no key and a SKU that no product holds, but its description
        // equals a product's name. The ghost line matches by neither.
        PurchaseOrderRecord order;
        order.SupplierID = acme;
        order.addLine(u"P-HOSE", u"HOSE", u"SUP-1", u"Garden hose", 10, 4);
        order.addLine(tyxString(), u"NOPE", u"SUP-2", u"Rake", 4, 7.5);
        order.addLine(tyxString(), u"GHOST", u"SUP-3", u"Ghost item", 2, 1);
        order.addLine(u"P-SPADE", u"SPADE", u"SUP-4", u"Spade", 3, 12);
        tyxString error;
        // The order is saved while the spade is still called SPADE, so its line keeps that SKU for
        // good and lines() prints SPADE even after the rename.
        ASSERT_EQ(order.save(error), 1) << utf8(error);
        orderKey = order.getUid();
        orderNumber = order.getNativeId();
        // The rename has to come before the shovel is inserted, since the shovel takes over the
        // SKU that the spade gives up here. From then on the line's key points at P-SPADE while
        // its SKU points at P-SHOVEL.
        ASSERT_EQ(ProductRecord::renameSku(u"P-SPADE", u"SPADE", u"SPADE-2", error), 1) << utf8(error);
        exec("INSERT INTO Product (tyxuid, Sku, Name, CategoryID, InitialInventory, CurrentInventory, IsSerialized, "
             "IsRentalProduct, isactive) VALUES ('P-SHOVEL', 'SPADE', 'Shovel', 'CAT-T', 0, 0, 'N', 'N', 'Y')");
    }

    // Makes each later update of an order line fail with a known text, so a case can check that
    // the receipt and the count are not kept without the line. The trigger stays until reopen()
    // drops it.
    void refuseLineUpdates() const
    {
        exec("CREATE TRIGGER refused BEFORE UPDATE ON PurchaseOrderDetail BEGIN SELECT RAISE(ABORT, "
             "'order line locked'); END");
    }
    tyxString supplier(const char16_t* name)
    {
        SupplierRecord record;
        record.Name = name;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    // Back to the opening: nothing received, the counts at their openings, no product or
    // supplier added by a case.
    void reopen()
    {
        // The trigger goes first: left in place, it would abort the update of the order lines in
        // this same batch. The order itself is kept, so orderKey and orderNumber stay valid from
        // case to case. Setting the count to InitialInventory puts the hose back at 5.
        exec("DROP TRIGGER IF EXISTS refused; DELETE FROM ProductInventory; UPDATE PurchaseOrderDetail SET ReceivedQuantity = 0; "
             "DELETE FROM Product WHERE tyxuid NOT IN ('P-HOSE', 'P-RAKE', 'P-SPADE', 'P-SHOVEL'); "
             "UPDATE Product SET CurrentInventory = InitialInventory; "
             "DELETE FROM Supplier WHERE tyxuid <> '" + utf8(acme) + "'");
        // An opener set by an earlier case holds a reference to the test and would still add
        // suppliers. An empty one gives the state in which no supplier form exists.
        setSupplierFormOpener({});
        // Messages gather over the whole test, so they are emptied here to let each case compare
        // its full list.
        shown.clear();
    }
    int runReceiving(std::vector<Step> script)
    {
        // Starts at a value no test expects, so a window that never ran to its end cannot pass for
        // one that closed with 0.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Receiving dialog;
            dialog.showModal(&main);
            result = dialog.result;
        });
        return result;
    }
    // Takes the getter and not the button, because the script is written before the window exists.
    // The getter is called on the live window when the step runs.
    static Step press(const tyxButton& (Receiving::*button)() const)
    {
        return click<Receiving>([button](Receiving& d) -> const tyxButton& { return (d.*button)(); });
    }
    static Step select(std::int64_t row)
    {
        return with<Receiving>([row](Receiving& d) { ASSERT_TRUE(d.getGrid().setSelectedRow(row)); });
    }
    // Must stand before the step that provokes the question, since the answer has to be waiting
    // when the box comes up.
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    // The question queued for was asked.
    static Step answered()
    {
        // A queued answer is used up by the box that asks. Zero left therefore proves that the
        // question came, and that no answer is left over for a later box.
        return [](tyxWindow&, native::WindowHandle) { EXPECT_EQ(native::pendingModalAnswers(), 0); };
    }
    // The order-number prompt answered with number and Enter.
    static Step orderNumberPrompt(tyxString number)
    {
        // The cast tells whether the expected prompt is the active window. On another window the
        // assertion ends the step before anything is typed into it.
        return [number](tyxWindow& w, native::WindowHandle h) {
            auto* prompt = dynamic_cast<tyxGetStringDialog*>(&w);
            ASSERT_NE(prompt, nullptr) << "no order number prompt";
            prompt->getField().setText(number);
            native::postInput(h, key(native::vk::returnKey));
        };
    }
    // A prompt of several values: its labels checked, the values typed, OK or Cancel.
    static Step prompt(std::vector<std::string> labels, std::vector<std::u16string> typed, bool accept = true)
    {
        // Captures by copy, because the step runs long after this function has returned. typed
        // must hold at least as many values as labels, since both are read with the same index; a
        // cancelled prompt needs its values too.
        return [=](tyxWindow& w, native::WindowHandle h) {
            auto* ask = dynamic_cast<Ask*>(&w);
            ASSERT_NE(ask, nullptr) << "no prompt is active, wanted " << labels.front();
            // The row count is checked before the loop, so getRow is not asked for a row the
            // prompt lacks.
            ASSERT_EQ(ask->getRowCount(), static_cast<int>(labels.size()));
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_EQ(utf8(ask->getRow(static_cast<int>(i))->label.getText()), labels[i]);
                ask->getRow(static_cast<int>(i))->field.setText(tyxString(typed[i]));
            }
            // The values are typed before Cancel as well, so a cancelled prompt shows that typed
            // text is thrown away and not just that empty fields were left alone.
            clickAt(h, (accept ? ask->getOkButton() : ask->getCancelButton()).getBounds());
        };
    }
    static Step invoice(std::u16string number = u"INV-1")
    {
        // The date is fixed and has to agree with the one in acmeInvoice, which the expected
        // receipts are built from.
        return prompt(invoiceLabels, {number, u"2026-03-17"});
    }
    static Step quantity(std::u16string received, std::u16string cost)
    {
        return prompt(quantityLabels, {received, cost});
    }
    static Step cancelFinder()
    {
        return [](tyxWindow& w, native::WindowHandle h) {
            auto* search = dynamic_cast<SearchDialog*>(&w);
            ASSERT_NE(search, nullptr) << "no finder is active";
            // The title is compared so that cancelling some other finder does not count as
            // refusing the category.
            EXPECT_EQ(search->getTitle().toUtf8(), newProductFinder);
            clickAt(h, search->getCancelButton().getBounds());
        };
    }
    // Purchase Order with this order's number.
    std::vector<Step> loadOrder() const
    {
        // The number is read when the script is built, so this has to be called after SetUp has
        // saved the order.
        return {press(&Receiving::getPurchaseOrderButton), orderNumberPrompt(orderNumber)};
    }
    // Description|Sku|ordered|received|cost|mapped, row by row.
    static std::vector<std::string> gridRows(Receiving& d)
    {
        // An empty cell still gets its bars. The rake line, which has no product yet, reads
        // "Rake||4|0|7.50|N", and a row outside the order has no ordered quantity, as in "Garden
        // hose|HOSE||3|4.00|Y".
        std::vector<std::string> all;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            std::string text;
            for (const char16_t* column :
                 {u"Description", u"Sku", u"OrderQuantity", u"ReceivedQuantity", u"Cost", u"MappedToExistingProduct"}) {
                tyxString cell;
                d.getGrid().getCellText(row, column, cell);
                text += (text.empty() ? "" : "|") + utf8(cell);
            }
            all.push_back(text);
        }
        return all;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        // The rows are compared as a whole list, so an extra, missing or reordered row fails too,
        // and an empty list demands an empty grid.
        return with<Receiving>([expected](Receiving& d) { EXPECT_EQ(gridRows(d), expected); });
    }
    static Step headerShows(std::string supplierName, std::string invoiceNumber, std::string date)
    {
        return with<Receiving>([=](Receiving& d) {
            EXPECT_EQ(utf8(d.getSupplierField().getText()), supplierName);
            EXPECT_EQ(utf8(d.getInvoiceField().getText()), invoiceNumber);
            EXPECT_EQ(utf8(d.getShipmentField().getText()), date);
        });
    }

    // Each receipt: product SKU|quantity|cost|supplier|invoice|date|"PO" when against the order.
    std::string receipts() const
    {
        // Outer joins keep a receipt in the text even when its product or supplier is not found,
        // so a bad key shows up as a difference. The SKU comes from the product as it is now, not
        // from the order line: a spade received against the line SPADE prints as SPADE-2.
        std::string all;
        for (const std::string& row :
             rows("SELECT p.Sku, printf('%.2f', r.Quantity), printf('%.2f', r.Cost), s.Name, r.SupplierInvoiceNo, "
                  "r.ShipmentDate, CASE WHEN r.PurchaseOrderID = '" + utf8(orderKey) + "' THEN 'PO' ELSE '-' END "
                  "FROM ProductInventory r LEFT OUTER JOIN Product p ON p.tyxuid = r.ProductID "
                  "LEFT OUTER JOIN Supplier s ON s.tyxuid = r.SupplierID ORDER BY r.NativeID"))
            all += row + ";";
        return all;
    }
    std::string lines() const
    {
        // Prints the SKU stored with the line at ordering, which tells the lines apart even where
        // the window shows the product's newer SKU.
        std::string all;
        for (const std::string& row :
             rows("SELECT Sku, CAST(ReceivedQuantity AS INTEGER) FROM PurchaseOrderDetail ORDER BY NativeID"))
            all += row + ";";
        return all;
    }
    // Every product's stored count, each equal to what the rebuild derives from the
    // movements.
    std::string counts()
    {
        // The stored count is read first and the rebuild runs second, because the rebuild writes
        // the count and would cover up a wrong one. Reading it again then shows whether the
        // window's arithmetic and the rebuild agree: an opening of 5 with receipts of 3 and 2 must
        // give 10 both times.
        std::string all;
        for (const std::string& row : rows("SELECT tyxuid, Sku, Name, CategoryID, CAST(CurrentInventory AS INTEGER) "
                                           "FROM Product ORDER BY Sku, tyxuid")) {
            const std::string key = row.substr(0, row.find('|'));
            const std::string stored = single("SELECT CurrentInventory FROM Product WHERE tyxuid = '" + key + "'");
            EXPECT_EQ(rebuildProductInventory(tyxString().fromUtf8(key)), 1) << key;
            EXPECT_EQ(single("SELECT CurrentInventory FROM Product WHERE tyxuid = '" + key + "'"), stored)
                << key << ": the rebuild derives another count";
            // The fixture's own products keep their key in the text. A product added by a case has
            // a key that is not known in advance, so it is cut off and the row starts with the
            // SKU, as in "LAMP|Desk lamp|CAT-T|3".
            all += (key.rfind("P-", 0) == 0 ? row : row.substr(row.find('|') + 1)) + ";";
        }
        return all;
    }

    tyxString acme;
    tyxString orderKey;
    tyxString orderNumber;
    // Counted by the opener that a case installs, and set to 0 before each case, so a form opened
    // twice is noticed as well as one not opened.
    int formsOpened = 0;
};

// Follows the sort by SKU in counts(), which puts the shovel, now SPADE, ahead of the spade, now
// SPADE-2.
const std::string openingCounts = "P-HOSE|HOSE|Garden hose|CAT-T|5;P-RAKE|RAKE|Rake|CAT-T|0;"
                                  "P-SHOVEL|SPADE|Shovel|CAT-T|0;P-SPADE|SPADE-2|Spade|CAT-T|0;";
const std::string noLines = "HOSE|0;NOPE|0;GHOST|0;SPADE|0;";

// The window as it opens, an unknown order number and a cancelled one changing nothing,
// and the order loaded into it.
TEST_F(App_ReceivedInventoryDialogTest, WindowAndOrderLoaded)
{
    const int result = runReceiving(
        {with<Receiving>([](Receiving& d) {
             EXPECT_EQ(utf8(d.getTitle()), "RECEIVE INVENTORY");
             EXPECT_EQ(d.getWidth(), 1200 + 1);
             EXPECT_EQ(d.getHeight(), 720 + 1);
             EXPECT_EQ(utf8(d.getHeaderPanel().getPanelTitle()), "SELECTED SUPPLIER");
             EXPECT_EQ(utf8(d.getGrid().getCaption()), "RECEIVED INVENTORY");
             EXPECT_EQ(d.getGrid().getVisibleColumnCount(), 6);
             EXPECT_EQ(d.getGrid().getColumnCount(), 12);
             EXPECT_EQ(utf8(d.getGrid().getColumn(2)->caption), "Ordered<br>Quantity");
             EXPECT_EQ(utf8(d.getPurchaseOrderButton().getText()), "Purchase Order");
             EXPECT_EQ(utf8(d.getNoPurchaseOrderButton().getText()), "No Purchase Order");
             EXPECT_EQ(utf8(d.getReceivePoItemButton().getText()), "Receive PO Item");
             EXPECT_EQ(utf8(d.getReceiveNonPoItemButton().getText()), "Receive Non-PO Item");
             EXPECT_EQ(utf8(d.getDoneButton().getText()), "Done");
             // Receiving needs either an order or the choice of none, so both buttons start
             // disabled and are enabled by the two choices further down.
             EXPECT_EQ(d.getReceivePoItemButton().isEnabled(), 0);
             EXPECT_EQ(d.getReceiveNonPoItemButton().isEnabled(), 0);
             EXPECT_EQ(d.getSupplierField().isEnabled(), 0);
             // Header and grid on the left, the buttons in the column beside them.
             const tyxRect header = d.getHeaderPanel().getBounds();
             const tyxRect grid = d.getGrid().getBounds();
             EXPECT_LT(header.x + header.width, d.getPurchaseOrderButton().getBounds().x);
             EXPECT_LT(header.y + header.height, grid.y);
             EXPECT_EQ(d.getPurchaseOrderButton().getBounds().x, d.getDoneButton().getBounds().x);
             EXPECT_LT(d.getNoPurchaseOrderButton().getBounds().y, d.getReceivePoItemButton().getBounds().y);
             EXPECT_EQ(d.getDoneButton().getBounds().y + d.getDoneButton().getBounds().height,
                       grid.y + grid.height);
         }),
         press(&Receiving::getPurchaseOrderButton),
         [](tyxWindow& w, native::WindowHandle h) {
             // Escape closes the prompt without a number. The message list at the end has no entry
             // for it, which separates a cancelled prompt from an unknown number.
             ASSERT_NE(dynamic_cast<tyxGetStringDialog*>(&w), nullptr) << "no order number prompt";
             native::postInput(h, key(native::vk::escape));
         },
         press(&Receiving::getPurchaseOrderButton), orderNumberPrompt(u"999"),
         with<Receiving>([](Receiving& d) {
             // Order 999 does not exist, so the grid stays empty and receiving stays disabled
             // after the message.
             EXPECT_EQ(d.getGrid().getRowCount(), 0);
             EXPECT_EQ(d.getReceivePoItemButton().isEnabled(), 0);
         }),
         press(&Receiving::getPurchaseOrderButton), orderNumberPrompt(orderNumber),
         with<Receiving>([this](Receiving& d) {
             EXPECT_EQ(utf8(d.getPurchaseOrderKey()), utf8(orderKey));
             EXPECT_EQ(utf8(d.getSupplierId()), utf8(acme));
             EXPECT_EQ(d.getReceivePoItemButton().isEnabled(), 1);
             EXPECT_EQ(d.getReceiveNonPoItemButton().isEnabled(), 1);
             tyxString cell;
             d.getGrid().getCellText(3, u"ProductID", cell);
             // The spade's line resolves through its stored key. Looking up its SKU instead would
             // lead to P-SHOVEL, which holds SPADE now.
             EXPECT_EQ(utf8(cell), "P-SPADE");
             d.getGrid().getCellText(0, u"PurchaseOrderItemID", cell);
             EXPECT_FALSE(cell.isEmpty());
             EXPECT_TRUE(d.getGrid().setSelectedRow(1));
         }),
         headerShows("Acme", "", ""), snapshot("received-inventory-order"),
         // No Purchase Order starts a receipt of nobody's.
         press(&Receiving::getNoPurchaseOrderButton), rowsAre({}), headerShows("", "", ""),
         with<Receiving>([](Receiving& d) {
             // Dropping the order clears its key, or later receipts would still be booked against
             // it. Receiving stays enabled, because items can now come in without an order.
             EXPECT_TRUE(d.getPurchaseOrderKey().isEmpty());
             EXPECT_EQ(d.getReceiveNonPoItemButton().isEnabled(), 1);
         }),
         // With no row to receive: the warning.
         press(&Receiving::getReceivePoItemButton), press(&Receiving::getDoneButton)});
    EXPECT_EQ(result, 0);
    // The exact list also proves that the other steps gave no message, among them the cancelled
    // prompt and the successful load.
    EXPECT_EQ(shown, (std::vector<std::string>{"Purchase order not found: Unable to retrieve the specified purchase "
                                               "order number.",
                                               ": Please select the item for which you received inventory"}));
    EXPECT_EQ(receipts(), "");
}

// Each way through receiving, from the same opening: what the grid shows, the receipts,
// the order's lines and every count (each also equal to the rebuild's), by plain SELECTs.
TEST_F(App_ReceivedInventoryDialogTest, ReceivingCases)
{
    using Self = App_ReceivedInventoryDialogTest;
    // The rake's SKU cell is empty because NOPE belongs to no product. It stays unmapped at
    // loading even though its name would match; that match is made when the line is received. The
    // spade shows its present SKU, not the one on the order.
    const std::vector<std::string> loaded = {"Garden hose|HOSE|10|0|4.00|Y", "Rake||4|0|7.50|N",
                                             "Ghost item||2|0|1.00|N", "Spade|SPADE-2|3|0|12.00|Y"};
    // The script is a function, not a list, so it is built inside the loop from the fixture's
    // current values. The last two members have defaults, which lets most cases leave them out.
    struct Case {
        const char* name;
        std::function<std::vector<Step>(Self&)> script;
        std::string receipts;
        std::string lines;
        std::string counts;
        std::vector<std::string> shown;
        std::function<void(Self&)> before = nullptr;
        int forms = 0;
    };
    // Ends in a bar so that a case can append the hose's count: hose + "10;" + rest describes a
    // case in which the hose alone moved.
    const std::string hose = "P-HOSE|HOSE|Garden hose|CAT-T|";
    const std::string rest = "P-RAKE|RAKE|Rake|CAT-T|0;P-SHOVEL|SPADE|Shovel|CAT-T|0;P-SPADE|SPADE-2|Spade|CAT-T|0;";
    // Carries its own bars on both sides, so "HOSE|3.00|4.00" + acmeInvoice + "PO;" becomes
    // "HOSE|3.00|4.00|Acme|INV-1|2026-03-17|PO;".
    const std::string acmeInvoice = "|Acme|INV-1|2026-03-17|";
    const Case cases[] = {
        {"3 then 2 of a line ordered 10",
         [&](Self& t) {
             // The invoice is asked once and kept in the header, so the second receipt goes
             // straight to the quantity. The grid adds the quantities, 3 + 2 = 5, and shows the
             // latest cost, while each receipt keeps its own. The count goes from 5 to 10.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {rowsAre(loaded), headerShows("Acme", "", ""), select(0),
                                press(&Receiving::getReceivePoItemButton), invoice(), quantity(u"3", u"4"),
                                headerShows("Acme", "INV-1", "2026-03-17"), select(0),
                                press(&Receiving::getReceivePoItemButton), quantity(u"2", u"4.25"),
                                rowsAre({"Garden hose|HOSE|10|5|4.25|Y", loaded[1], loaded[2], loaded[3]}),
                                snapshot("received-inventory-received")});
             return s;
         },
         "HOSE|3.00|4.00" + acmeInvoice + "PO;HOSE|2.00|4.25" + acmeInvoice + "PO;",
         "HOSE|5;NOPE|0;GHOST|0;SPADE|0;", hose + "10;" + rest, {}},
        {"12 of a line ordered 10",
         [&](Self& t) {
             // Receiving more than was ordered is accepted in full: the line takes 12 although 10
             // were ordered, and the count becomes 5 + 12 = 17.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(0), press(&Receiving::getReceivePoItemButton), invoice(),
                                quantity(u"12", u"4"), rowsAre({"Garden hose|HOSE|10|12|4.00|Y", loaded[1], loaded[2],
                                                                loaded[3]})});
             return s;
         },
         "HOSE|12.00|4.00" + acmeInvoice + "PO;", "HOSE|12;NOPE|0;GHOST|0;SPADE|0;", hose + "17;" + rest, {}},
        {"2.5 stored, 2 counted",
         [&](Self& t) {
             // The receipt keeps the typed 2.50, but the grid moves by the whole units alone, so
             // the count is 5 + 2 = 7.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(0), press(&Receiving::getReceivePoItemButton), invoice(),
                                quantity(u"2.5", u"4"), rowsAre({"Garden hose|HOSE|10|2|4.00|Y", loaded[1], loaded[2],
                                                                 loaded[3]})});
             return s;
         },
         "HOSE|2.50|4.00" + acmeInvoice + "PO;", "HOSE|2;NOPE|0;GHOST|0;SPADE|0;", hose + "7;" + rest, {}},
        {"0.5 ignored",
         [&](Self& t) {
             // 0.5 has no whole unit in it, so nothing is written, not even a receipt of 0.50, and
             // no message appears.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(0), press(&Receiving::getReceivePoItemButton), invoice(),
                                quantity(u"0.5", u"4"), rowsAre(loaded)});
             return s;
         },
         "", noLines, openingCounts, {}},
        {"a missing cost answered No, then Yes",
         [&](Self& t) {
             // A cost of 0 and one of 0.001 both bring up the question. No writes nothing and says
             // so; Yes stores the receipt, whose cost prints as 0.00. The invoice entered before
             // the No is kept, so the second attempt does not ask for it again.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(0), press(&Receiving::getReceivePoItemButton), invoice(), queue(AnswerNo),
                                quantity(u"3", u"0"), answered(), rowsAre(loaded), select(0),
                                press(&Receiving::getReceivePoItemButton), queue(AnswerYes), quantity(u"1", u"0.001"),
                                answered(),
                                rowsAre({"Garden hose|HOSE|10|1|0.00|Y", loaded[1], loaded[2], loaded[3]})});
             return s;
         },
         "HOSE|1.00|0.00" + acmeInvoice + "PO;", "HOSE|1;NOPE|0;GHOST|0;SPADE|0;", hose + "6;" + rest,
         {": Nothing added"}},
        {"a cancelled invoice prompt",
         [&](Self& t) {
             // Without an invoice the window stops before the quantity prompt. The header stays
             // blank, which shows that the cancelled values were not taken over.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(0), press(&Receiving::getReceivePoItemButton),
                                prompt(invoiceLabels, {u"INV-1", u"2026-03-17"}, false), rowsAre(loaded),
                                headerShows("Acme", "", "")});
             return s;
         },
         "", noLines, openingCounts,
         {": You must enter the supplier invoice number before an item can be received"}},
        {"a line mapped by its name",
         [&](Self& t) {
             // NOPE finds no product, so the description Rake is matched with the product's name.
             // The grid row then takes the product's SKU and turns to Y, while the stored line
             // keeps NOPE and gets the 2 units.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(1), press(&Receiving::getReceivePoItemButton), invoice(),
                                quantity(u"2", u"7.5"),
                                rowsAre({loaded[0], "Rake|RAKE|4|2|7.50|Y", loaded[2], loaded[3]})});
             return s;
         },
         "RAKE|2.00|7.50" + acmeInvoice + "PO;", "HOSE|0;NOPE|2;GHOST|0;SPADE|0;",
         hose + "5;P-RAKE|RAKE|Rake|CAT-T|2;P-SHOVEL|SPADE|Shovel|CAT-T|0;P-SPADE|SPADE-2|Spade|CAT-T|0;", {}},
        {"a line no product matches",
         [&](Self& t) {
             // Neither SKU nor name leads to a product, and this is found before any prompt opens,
             // so the user enters no values in vain.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(2), press(&Receiving::getReceivePoItemButton), rowsAre(loaded)});
             return s;
         },
         "", noLines, openingCounts, {": Unable to map the selected item to an existing product"}},
        {"a renamed SKU now held by another product",
         [&](Self& t) {
             // The unit must go to the spade, which the line names by key, and the shovel's count
             // must stay 0 although it holds the SKU written on the line.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(3), press(&Receiving::getReceivePoItemButton), invoice(),
                                quantity(u"1", u"12"),
                                rowsAre({loaded[0], loaded[1], loaded[2], "Spade|SPADE-2|3|1|12.00|Y"})});
             return s;
         },
         "SPADE-2|1.00|12.00" + acmeInvoice + "PO;", "HOSE|0;NOPE|0;GHOST|0;SPADE|1;",
         hose + "5;P-RAKE|RAKE|Rake|CAT-T|0;P-SHOVEL|SPADE|Shovel|CAT-T|0;P-SPADE|SPADE-2|Spade|CAT-T|1;", {}},
        {"a refused write of the item",
         [&](Self& t) {
             // The update of the line fails, so the receipt, the count and the grid row must all
             // stay at the opening. The message passes on the trigger's own text.
             std::vector<Step> s = t.loadOrder();
             s.insert(s.end(), {select(0), press(&Receiving::getReceivePoItemButton), invoice(),
                                quantity(u"3", u"4"), rowsAre(loaded)});
             return s;
         },
         "", noLines, openingCounts,
         {": Error encountered when saving the entered quantity: order line locked"},
         [](Self& t) { t.refuseLineUpdates(); }},
        {"a non-order item beside a loaded order",
         [&](Self& t) {
             // Its row names no order line: receiving it again leaves the order alone too.
             std::vector<Step> s = t.loadOrder();
             // The order supplies Acme, so just the invoice is asked. The new row comes after the
             // four order lines, hence row 4. Both receipts end in "-", no order line moves
             // although the hose is on the order too, and the count is 5 + 2 + 1 = 8.
             s.insert(s.end(), {press(&Receiving::getReceiveNonPoItemButton), invoice(),
                                prompt(itemLabels, {u"HOSE", u"Garden hose", u"2", u"4"}), select(4),
                                press(&Receiving::getReceivePoItemButton), quantity(u"1", u"4"),
                                rowsAre({loaded[0], loaded[1], loaded[2], loaded[3], "Garden hose|HOSE||3|4.00|Y"})});
             return s;
         },
         "HOSE|2.00|4.00" + acmeInvoice + "-;HOSE|1.00|4.00" + acmeInvoice + "-;", noLines, hose + "8;" + rest, {}},
        {"an existing SKU keeps its name",
         [&](Self&) {
             // Without an order the supplier is asked as well. HOSE exists, so the typed name is
             // ignored and the product is not renamed: counts() still prints Garden hose, with 5 +
             // 4 = 9.
             return std::vector<Step>{press(&Receiving::getNoPurchaseOrderButton),
                                      press(&Receiving::getReceiveNonPoItemButton),
                                      prompt(supplierLabels, {u"Acme", u"INV-2", u"2026-03-18"}),
                                      prompt(itemLabels, {u"HOSE", u"Another name", u"4", u"3"}),
                                      rowsAre({"Garden hose|HOSE||4|3.00|Y"}),
                                      headerShows("Acme", "INV-2", "2026-03-18")};
         },
         "HOSE|4.00|3.00|Acme|INV-2|2026-03-18|-;", noLines, hose + "9;" + rest, {}},
        {"a new SKU with its category",
         [&](Self&) {
             // An unknown SKU adds a product, which needs a category first. LAMP sorts between
             // HOSE and RAKE, so its entry stands between hose and rest.
             return std::vector<Step>{press(&Receiving::getNoPurchaseOrderButton),
                                      press(&Receiving::getReceiveNonPoItemButton),
                                      prompt(supplierLabels, {u"Acme", u"INV-2", u"2026-03-18"}),
                                      prompt(itemLabels, {u"LAMP", u"Desk lamp", u"3", u"9"}),
                                      pickInFinder(newProductFinder, u"Tools"),
                                      rowsAre({"Desk lamp|LAMP||3|9.00|Y"})};
         },
         "LAMP|3.00|9.00|Acme|INV-2|2026-03-18|-;", noLines,
         hose + "5;LAMP|Desk lamp|CAT-T|3;" + rest, {}},
        {"a new SKU without a category",
         [&](Self&) {
             // Refusing the category must leave no product behind as well as no receipt; a stray
             // LAMP would appear in counts().
             return std::vector<Step>{press(&Receiving::getNoPurchaseOrderButton),
                                      press(&Receiving::getReceiveNonPoItemButton),
                                      prompt(supplierLabels, {u"Acme", u"INV-2", u"2026-03-18"}),
                                      prompt(itemLabels, {u"LAMP", u"Desk lamp", u"3", u"9"}), cancelFinder(),
                                      rowsAre({})};
         },
         "", noLines, openingCounts, {": Nothing received: the new product LAMP needs a category"}},
        {"a new supplier through the supplier form",
         [&](Self&) {
             // The name Bolt & Co is not stored yet, so the supplier form is opened. What the form
             // hands back becomes the header's supplier and the receipt's.
             return std::vector<Step>{press(&Receiving::getNoPurchaseOrderButton),
                                      press(&Receiving::getReceiveNonPoItemButton),
                                      prompt(supplierLabels, {u"Bolt & Co", u"INV-3", u"2026-03-19"}),
                                      prompt(itemLabels, {u"RAKE", u"Rake", u"1", u"2"}),
                                      headerShows("Bolt & Co", "INV-3", "2026-03-19"),
                                      rowsAre({"Rake|RAKE||1|2.00|Y"})};
         },
         "RAKE|1.00|2.00|Bolt & Co|INV-3|2026-03-19|-;", noLines,
         hose + "5;P-RAKE|RAKE|Rake|CAT-T|1;P-SHOVEL|SPADE|Shovel|CAT-T|0;P-SPADE|SPADE-2|Spade|CAT-T|0;", {},
         [](Self& t) {
             // Stands in for the form: it stores a real supplier, so the join in receipts() finds
             // a name for the key, and it returns 1 to report that a supplier was chosen.
             setSupplierFormOpener([&t](tyxComponent*, tyxString& id, tyxString& name) {
                 ++t.formsOpened;
                 id = t.supplier(u"Bolt & Co");
                 name = u"Bolt & Co";
                 return 1;
             });
         },
         1},
        {"a new supplier with no supplier form",
         [&](Self&) {
             // The refused supplier keeps no invoice either: the next item asks all three again.
             return std::vector<Step>{press(&Receiving::getNoPurchaseOrderButton),
                                      press(&Receiving::getReceiveNonPoItemButton),
                                      prompt(supplierLabels, {u"Bolt & Co", u"INV-3", u"2026-03-19"}),
                                      headerShows("", "", ""), press(&Receiving::getReceiveNonPoItemButton),
                                      prompt(supplierLabels, {u"", u"", u""}, false), rowsAre({})};
         },
         "", noLines, openingCounts,
         {": You must add or select an existing supplier in order to receive shipments that are not associated "
          "with a purchase order",
          ": You must enter the supplier invoice number before an item can be received"}},
    };
    // One window per case over the same order. SetUp runs once for the whole table, so a new case
    // must not change anything that reopen() does not put back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the case's own preparation, because it would otherwise drop the
        // trigger or the opener just installed.
        reopen();
        formsOpened = 0;
        if (c.before)
            c.before(*this);
        std::vector<Step> script = c.script(*this);
        // Each script leaves the window open, and this shared last step closes it. Without it the
        // modal run would not end.
        script.push_back(press(&Receiving::getDoneButton));
        EXPECT_EQ(runReceiving(std::move(script)), 0);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(receipts(), c.receipts);
        EXPECT_EQ(lines(), c.lines);
        // Compared for every product, so a case also fails when units land on a product it did not
        // mean to touch.
        EXPECT_EQ(counts(), c.counts);
        EXPECT_EQ(formsOpened, c.forms);
    }
}

} // namespace
