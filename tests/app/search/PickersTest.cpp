// The fifteen ready-made pickers over a real shop database: what each configures, what
// its fixed filters list, the walk-in customer, quick add and the form openers.
#include "SearchFixture.h"

#include "app/search/CategorySearchDialog.h"
#include "app/search/CustomerSearchDialog.h"
#include "app/search/DepartmentSearchDialog.h"
#include "app/search/EmployeeSearchDialog.h"
#include "app/search/FuelTankSearchDialog.h"
#include "app/search/GiftCertificateSearchDialog.h"
#include "app/search/OrderSearchDialog.h"
#include "app/search/ProductPartSearchDialog.h"
#include "app/search/ProductPartialNameSearchDialog.h"
#include "app/search/ProductPartialSkuSearchDialog.h"
#include "app/search/ProductSearchDialog.h"
#include "app/search/PurchaseOrderSearchDialog.h"
#include "app/search/QuoteSearchDialog.h"
#include "app/search/RecordFormOpeners.h"
#include "app/search/ReturnOrderSearchDialog.h"
#include "app/search/SupplierSearchDialog.h"
#include "framework/core/App_Software.h"
#include "framework/ui/tyxMultipleInputDialog.h"

#include <algorithm>

namespace {

// Puts the columns into one string so that a whole grid can be compared at once. Each part is
// name, caption, weight and type, as in "price Unit<br>Price 100,18", and parts are joined by a
// semicolon.
std::string gridColumns(SearchDialog& dialog)
{
    std::string text;
    for (int i = 0; i < dialog.getGrid().getColumnCount(); ++i) {
        const tyxGridColumn* column = dialog.getGrid().getColumn(i);
        text += (i ? "; " : "") + column->name.toUtf8() + " " + column->caption.toUtf8() + " "
                + std::to_string(column->weight) + "," + std::to_string(column->type);
        // A look-up column also names the table and column its text comes from: weight 2 and type
        // 2 give "CustomerID Customer 2,2 ->Customer.Name".
        if (column->type == tyxGridColumn::lookup)
            text += " ->" + column->lookupTable.toUtf8() + "." + column->lookupDisplayColumns.toUtf8();
    }
    return text;
}

// The Filter By choices in the order shown, the preselected one marked "*".
std::string filterChoices(SearchDialog& dialog)
{
    // The column name comes before the caption, as in "NativeID Order# *". A picker that offers no
    // choices gives an empty string.
    tyxComboBox& list = dialog.getPanel().getFilterBy();
    std::string text;
    for (int i = 0; i < static_cast<int>(list.getItemCount()); ++i) {
        tyxString caption, value;
        list.getItem(i, caption, value);
        text += (i ? "; " : "") + value.toUtf8() + " " + caption.toUtf8() + (i == list.getSelectedIndex() ? " *" : "");
    }
    return text;
}

class Pickers : public SearchFixture {
protected:
    void TearDown() override
    {
        // The openers and the edition are kept outside the fixture and would carry over into the
        // next test. The openers also hold references to locals of the test that installed them,
        // so they must not stay installed.
        setCustomerFormOpener({});
        setSupplierFormOpener({});
        App_Software::instance()->setEditionForTesting(u"");
        SearchFixture::TearDown();
    }
    // The first column's texts the shown grid lists, in order.
    static Step listed(const char16_t* column, std::vector<std::string>& out)
    {
        // Reads the named column from every row of the grid. The vector is emptied first, so a
        // step can reuse one, and it must outlive the run because the step keeps a reference.
        return with<SearchDialog>([column, &out](SearchDialog& d) {
            out.clear();
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, column, text);
                out.push_back(text.toUtf8());
            }
        });
    }
    // Buttons are numbered from 0. In the customer picker built with 1, 1, 0, 0, button 0 adds a
    // customer and button 1 picks the walk-in customer.
    static Step customButton(int index)
    {
        return click<SearchDialog>(
            [index](SearchDialog& d) -> const tyxComponent& { return d.getCustomButton(index)->button; });
    }
    static Step showAll()
    {
        return click<SearchDialog>(
            [](SearchDialog& d) -> const tyxComponent& { return d.getPanel().getShowAllButton(); });
    }
};

// Titles, tables, sort order, columns and choices are compared as text, so a changed weight or
// caption shows up as a difference in one string.
TEST_F(Pickers, EachConfiguresItsTableColumnsAndChoices)
{
    // The case holds a factory and not a dialog, so each picker is built when its turn comes and
    // is destroyed before the next one.
    struct Case {
        std::function<std::unique_ptr<SearchDialog>()> make;
        std::string title, table, order;
        int ascending;
        std::string key, display, columns, choices;
        int buttons;
    };
    // An ascending value of 0 goes with the lists sorted by a document number, which puts the
    // highest number on top. The pickers for a partial SKU, a partial name or a part have no
    // choices at all. The order picker appears twice because its argument adds the status column,
    // and the customer picker twice because its arguments change both the buttons and the choices.
    const Case cases[] = {
        {[] { return std::make_unique<EmployeeSearchDialog>(); }, "Employee Selection", "employee", "LastName", 1,
         "tyxuid", "lastname",
         "firstname First<br>Name 100,1; lastname Last<br>Name 100,1; addressline1 Address 200,1; telephone Telephone 100,16",
         "DateOfBirth DOB - YYYYMMDD; firstname First Name; lastname Last Name *; telephone Telephone", 0},
        {[] { return std::make_unique<ProductSearchDialog>(); }, "Product Selection", "Product", "Name", 1, "tyxuid",
         "name",
         "Name Product<br>Name 200,1; weight Weight 100,1; size Size 100,1; price Unit<br>Price 100,18; "
         "CurrentInventory Current<br>Inventory 100,1",
         "name Product Name *; size Size; price Unit Price; weight Weight", 0},
        {[] { return std::make_unique<ProductPartialSkuSearchDialog>(u"12"); }, "SKU Selection", "Product", "Name", 1,
         "tyxuid", "Name", "Sku Sku 200,1; Name Product Name 500,1", "", 0},
        {[] { return std::make_unique<ProductPartialNameSearchDialog>(u"ab"); }, "Product Selection", "Product", "Name",
         1, "tyxuid", "Name", "Sku Sku 200,1; Name Product Name 500,1", "", 0},
        {[] { return std::make_unique<ProductPartSearchDialog>(u"P1", 1); }, "Part Selection", "productpart",
         "SerialNumber", 1, "SerialNumber", "SerialNumber", "serialnumber Serial Number 300,1", "", 0},
        {[] { return std::make_unique<OrderSearchDialog>(false); }, "Sales Order Selection", "OrderHeader", "NativeID", 0,
         "tyxuid", "tyxuid",
         "NativeID Order<br>Number 1,1; OrderDate Order<br>Date 1,7; CustomerID Customer 2,2 ->Customer.Name",
         "CustomerID Customer ID; OrderDate Order Date - YYYYMMDD; NativeID Order# *", 0},
        {[] { return std::make_unique<OrderSearchDialog>(true); }, "Sales Order Selection", "OrderHeader", "NativeID", 0,
         "tyxuid", "tyxuid",
         "NativeID Order<br>Number 1,1; OrderDate Order<br>Date 1,7; CustomerID Customer 2,2 ->Customer.Name; "
         "OrderStatus Status 1,1",
         "CustomerID Customer ID; OrderDate Order Date - YYYYMMDD; NativeID Order# *", 0},
        {[] { return std::make_unique<QuoteSearchDialog>(); }, "Quote Selection", "QuoteHeader", "NativeID", 0, "tyxuid",
         "tyxuid",
         "NativeID Quote<br>Number 1,1; QuoteDate Quote<br>Date 1,7; CustomerID Customer 2,2 ->Customer.Name",
         "CustomerID Customer ID; QuoteDate Quote Date - YYYYMMDD; NativeID Quote# *", 0},
        {[] { return std::make_unique<PurchaseOrderSearchDialog>(); }, "Purchase Order Selection",
         "PurchaseOrderHeader", "NativeID", 0, "tyxuid", "tyxuid",
         "NativeID Order<br>Number 1,1; OrderDate Order<br>Date 1,7; SupplierID Supplier 2,2 ->Supplier.Name",
         "OrderDate Order Date - YYYYMMDD; tyxuid Order ID; NativeID Order# *; SupplierID Supplier ID", 0},
        {[] { return std::make_unique<ReturnOrderSearchDialog>(u""); }, "Returns Order Selection", "Returns",
         "ReturnsBatchID", 0, "ReturnsBatchID", "ReturnsBatchID", "ReturnsBatchID Receipt<br>Number 1,1",
         "ReturnsBatchID Receipt# *", 0},
        {[] { return std::make_unique<GiftCertificateSearchDialog>(); }, "Gift Certificate Selection",
         "GiftCertificate", "NativeID", 0, "NativeID", "NativeID",
         "NativeID Certificate<br>Number 1,1; CustomerID Customer 2,2 ->Customer.Name; IssuedToName Issued To 2,1; "
         "PurchaseValue Value 1,6",
         "NativeID Certificate# *; CustomerID Customer ID; IssuedToName Issued To", 0},
        {[] { return std::make_unique<CategorySearchDialog>(u"STOCK"); }, "Category Selection", "Category", "", 1,
         "tyxuid", "Name", "Name Category Name 5,1", "Name Category Name *", 0},
        {[] { return std::make_unique<DepartmentSearchDialog>(); }, "Department Selection", "Department", "", 1,
         "tyxuid", "Name", "Name Department Name 5,1", "Name Department Name *", 0},
        {[] { return std::make_unique<FuelTankSearchDialog>(); }, "Fuel Tank Selection", "FuelTank", "", 1, "tyxuid",
         "TankNo", "TankNo Tank Number 1,1", "TankNo Tank Number *", 0},
        {[] { return std::make_unique<CustomerSearchDialog>(1, 1, 0, 0); }, "Customer Selection", "customer", "Name", 1,
         "tyxuid", "name",
         "FirstName First<br>Name 150,1; LastName Last<br>Name 150,1; AddressLine1 Address 200,1; Telephone Telephone 100,1",
         "DateOfBirth DOB - YYYYMMDD; email Email; firstname First Name; lastname Last Name *; Telephone Telephone", 2},
        {[] { return std::make_unique<CustomerSearchDialog>(0, 1, 1, 0); }, "Customer Selection", "customer", "Name", 1,
         "tyxuid", "name",
         "FirstName First<br>Name 150,1; LastName Last<br>Name 150,1; AddressLine1 Address 200,1; Telephone Telephone 100,1",
         "firstname First Name; lastname Last Name *; Telephone Telephone", 1},
        {[] { return std::make_unique<SupplierSearchDialog>(1); }, "Supplier Selection", "Supplier", "Name", 1, "tyxuid",
         "name", "name Supplier<br>Name 200,1; addressline1 Address 300,1",
         "addressline1 Address; name Supplier Name *; contacttelephone Telephone", 1},
    };
    for (const Case& c : cases) {
        // The title alone would not identify a case, since several pickers share one, for example
        // the two order pickers. The columns are added to tell them apart.
        SCOPED_TRACE(c.title + " " + c.columns);
        std::unique_ptr<SearchDialog> dialog = c.make();
        // These checks run before the dialog is shown, so everything they read must already be set
        // by the constructor.
        EXPECT_EQ(dialog->getTitle().toUtf8(), c.title);
        EXPECT_EQ(dialog->getTableName().toUtf8(), c.table);
        EXPECT_EQ(dialog->getOrderByColumn().toUtf8(), c.order);
        EXPECT_EQ(dialog->isAscending(), c.ascending);
        EXPECT_EQ(dialog->getKeyColumn().toUtf8(), c.key);
        EXPECT_EQ(dialog->getDisplayColumn().toUtf8(), c.display);
        EXPECT_EQ(gridColumns(*dialog), c.columns);
        EXPECT_EQ(filterChoices(*dialog), c.choices);
        EXPECT_EQ(dialog->getCustomButtonCount(), c.buttons);
        // Each opens on its table at 1000 x 400, the title as the grid's caption.
        run({with<SearchDialog>([](SearchDialog& d) {
                 EXPECT_TRUE(d.getGrid().isOpen());
                 // Component extents count both edges.
                 EXPECT_EQ(d.getWidth(), d.getDialogWidth() + 1);
                 EXPECT_EQ(d.getDialogWidth(), 1000);
                 EXPECT_EQ(d.getHeight(), 401);
             }),
             pressKey(native::vk::escape)},
            [&](tyxFrame& main) { dialog->showModal(&main); });
    }
    EXPECT_TRUE(shown.empty()) << shown.front();

    // The cellular edition names suppliers and carriers; the choices stay.
    App_Software::instance()->setEditionForTesting(u"VexaCellular");
    // Built after the edition is set and never shown, so the title and the captions must be chosen
    // during construction. The plain wording is covered by the table above.
    SupplierSearchDialog cellular(0);
    EXPECT_EQ(cellular.getTitle().toUtf8(), "Supplier/Carrier Selection");
    EXPECT_EQ(gridColumns(cellular), "name Supplier/Carrier<br>Name 200,1; addressline1 Address 300,1");
    EXPECT_EQ(filterChoices(cellular), "addressline1 Address; name Supplier Name *; contacttelephone Telephone");
}

// Every case lists the same column twice, first under the picker's own filter and then after Show
// All, which lifts that filter but still leaves out inactive rows.
TEST_F(Pickers, FixedFiltersListWhatTheyPromiseUntilShowAll)
{
    // Orders 1 and 2 are voided in different letter case, and both must be hidden. Order 4 has no
    // status and order 5 an empty one. A plain SQL comparison with NULL is not true, so order 4
    // would drop out if the filter did not allow for it. Order 6 is inactive and appears in no
    // list.
    exec("INSERT INTO OrderHeader (tyxuid, NativeID, OrderStatus, CustomerID, isactive) VALUES "
         "('o1', 1, 'Voided', '99999999', 'Y'), ('o2', 2, 'VOIDED', 'c1', 'Y'), ('o3', 3, 'New', 'c1', 'Y'), "
         "('o4', 4, NULL, 'c1', 'Y'), ('o5', 5, '', 'c1', 'Y'), ('o6', 6, 'Settled', 'c1', 'N')");
    // Batches 7 and 9 have two rows each but are listed once, so the picker has to group them.
    // Batch 8 belongs to c2 and is missing while the list is limited to c1.
    exec("INSERT INTO Returns (tyxuid, ReturnsBatchID, CustomerID, isactive) VALUES ('r1', '7', 'c1', 'Y'), "
         "('r2', '7', 'c1', 'Y'), ('r3', '9', 'c1', 'Y'), ('r4', '8', 'c2', 'Y'), ('r5', '9', 'c1', 'Y')");
    // S-1 is out of stock, so it is listed for P1 when the second argument is 0 and hidden when it
    // is 1. T-1 belongs to another product and shows up after Show All. S-0 is inactive and stays
    // hidden.
    exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock, isactive) VALUES "
         "('p1', 'P1', 'S-2', 'Y', 'Y'), ('p2', 'P1', 'S-1', 'N', 'Y'), ('p3', 'P2', 'T-1', 'Y', 'Y'), "
         "('p4', 'P1', 'S-0', 'Y', 'N')");
    struct Case {
        std::function<std::unique_ptr<SearchDialog>()> make;
        const char16_t* column;
        std::vector<std::string> rows, afterShowAll;
    };
    // The expected rows are in display order: orders and receipts run downwards and serial numbers
    // upwards, and Show All keeps that direction.
    const Case cases[] = {
        {[] { return std::make_unique<OrderSearchDialog>(false); }, u"NativeID", {"5", "4", "3"},
         {"5", "4", "3", "2", "1"}},
        {[] { return std::make_unique<OrderSearchDialog>(true); }, u"NativeID", {"5", "4", "3", "2", "1"},
         {"5", "4", "3", "2", "1"}},
        {[] { return std::make_unique<ReturnOrderSearchDialog>(u"c1"); }, u"ReturnsBatchID", {"9", "7"},
         {"9", "8", "7"}},
        {[] { return std::make_unique<ReturnOrderSearchDialog>(u""); }, u"ReturnsBatchID", {"9", "8", "7"},
         {"9", "8", "7"}},
        {[] { return std::make_unique<ProductPartSearchDialog>(u"P1", 1); }, u"SerialNumber", {"S-2"},
         {"S-1", "S-2", "T-1"}},
        {[] { return std::make_unique<ProductPartSearchDialog>(u"P1", 0); }, u"SerialNumber", {"S-1", "S-2"},
         {"S-1", "S-2", "T-1"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SearchDialog> dialog = c.make();
        SCOPED_TRACE(dialog->getTitle().toUtf8());
        std::vector<std::string> before, after;
        // The two listings go into separate vectors, so the second does not overwrite the first
        // before both are compared.
        run({listed(c.column, before), showAll(), listed(c.column, after), pressKey(native::vk::escape)},
            [&](tyxFrame& main) { dialog->showModal(&main); });
        EXPECT_EQ(before, c.rows);
        EXPECT_EQ(after, c.afterShowAll);
    }

    // The customer look-up names the walk-in customer.
    OrderSearchDialog orders(false);
    // The column is found by name, so the check survives a reordering of the columns. The pointer
    // and the list are tested with ASSERT, because the lines below would otherwise read through
    // nothing.
    const tyxGridColumn* customer = orders.getGrid().getColumn(orders.getGrid().findColumn(u"CustomerID"));
    ASSERT_NE(customer, nullptr);
    ASSERT_FALSE(customer->lookupPairs.empty());
    // The pair maps an id to the text shown for it. Order 1 above carries this id, so its customer
    // cell can show a name without a customer record.
    EXPECT_EQ(customer->lookupPairs.front().name.toUtf8(), "99999999");
    EXPECT_EQ(customer->lookupPairs.front().value.toUtf8(), "Walk-in Customer");
}

TEST_F(Pickers, WalkInIsPickedWithoutTouchingTheDatabase)
{
    addCustomer(u"Ann", u"Lee");
    // The count would reveal an added row and the latest update stamp a changed one. One customer
    // is stored beforehand so that there is a stamp to compare.
    const std::string before = rows("SELECT count(*), max(lastupdatedate || lastupdatetime) FROM Customer");
    int picked = -1;
    tyxString key, display;
    // The script holds no Escape: the button must make the pick and close the dialog by itself.
    run({customButton(1)}, [&](tyxFrame& main) {
        CustomerSearchDialog dialog(1, 1, 0, 0);
        dialog.showModal(&main);
        picked = dialog.getSelection(key, display);
    });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(key.toUtf8(), "99999999");
    EXPECT_EQ(display.toUtf8(), "Walk-in Customer");
    EXPECT_EQ(rows("SELECT count(*), max(lastupdatedate || lastupdatetime) FROM Customer"), before);
    EXPECT_TRUE(shown.empty());
}

// Starts from a table without customers and builds on its own results: the two customers stored by
// the loop are what the later search, the refused duplicate and the final counts rely on.
TEST_F(Pickers, QuickAddStoresAndPicksTheNewCustomer)
{
    // The stored text joins the queried columns with a bar, in the order Name, FirstName,
    // LastName, AddressLine1, AddressLine2, Telephone. The short form asks for no address, which
    // leaves two empty columns: "Ann Lee|Ann|Lee|||555-0101".
    struct Case {
        int quickShort, quickLong;
        std::vector<std::string> labels;
        std::vector<std::u16string> answers;
        std::string stored;
    };
    const Case cases[] = {
        {1, 1, {"First Name:", "Last Name:", "Telephone:"}, {u"Ann", u"Lee", u"555-0101"}, "Ann Lee|Ann|Lee|||555-0101"},
        {0, 1,
         {"First Name:", "Last Name:", "Street Address:", "City/State/Zipcode:", "Telephone:"},
         {u"Bo", u"Ray", u"1 Main St", u"Salem, OR", u"555-0102"},
         "Bo Ray|Bo|Ray|1 Main St|Salem, OR|555-0102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        int picked = -1;
        tyxString key, display;
        std::vector<std::string> labels;
        std::vector<int> required;
        run({customButton(0), [&](tyxWindow& w, native::WindowHandle h) {
                 // A step receives the window that is open when its turn comes. After the button
                 // click that must be the input form, and a null pointer here means that it did
                 // not open.
                 auto* form = dynamic_cast<tyxMultipleInputDialog*>(&w);
                 ASSERT_NE(form, nullptr) << "no quick-add form";
                 EXPECT_EQ(form->getTitle().toUtf8(), "Adding a new Customer");
                 for (int i = 0; i < form->getRowCount(); ++i) {
                     labels.push_back(form->getRow(i)->label.getText().toUtf8());
                     required.push_back(form->getRow(i)->required);
                     // The answers are taken by row number, so a case needs one for each row of
                     // its form: three for the short form and five for the long one.
                     form->getRow(i)->field.setText(c.answers[static_cast<std::size_t>(i)].c_str());
                 }
                 clickAt(h, form->getOkButton().getBounds());
             }},
            [&](tyxFrame& main) {
                // The last two arguments choose the form, the third the short one and the fourth
                // the long one.
                CustomerSearchDialog dialog(1, 0, c.quickShort, c.quickLong);
                dialog.showModal(&main);
                picked = dialog.getSelection(key, display);
            });
        EXPECT_EQ(labels, c.labels);
        // The short form lets the telephone stay empty, while the long form requires all five
        // fields.
        EXPECT_EQ(required, c.quickShort ? (std::vector<int>{1, 1, 0}) : (std::vector<int>{1, 1, 1, 1, 1}));
        EXPECT_EQ(picked, 1);
        // The display text is the part before the first bar, for example "Ann Lee", which is the
        // first and last name joined by a blank.
        EXPECT_EQ(display.toUtf8(), c.stored.substr(0, c.stored.find('|')));
        // The row is looked up by the key that the picker returned, so this also proves that the
        // key belongs to the customer just stored.
        EXPECT_EQ(rows("SELECT Name, FirstName, LastName, AddressLine1, AddressLine2, Telephone FROM Customer WHERE "
                       "tyxuid='" + key.toUtf8() + "'"),
                  c.stored);
    }
    EXPECT_TRUE(shown.empty());

    // Found by a later search.
    std::vector<std::string> names;
    // This picker is built without any of its options, and it lists the rows by Name, so Ann Lee
    // comes before Bo Ray.
    run({listed(u"FirstName", names), pressKey(native::vk::escape)}, [&](tyxFrame& main) {
        CustomerSearchDialog dialog(0, 0, 0, 0);
        dialog.showModal(&main);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bo"}));

    // A second Ann Lee with the same (empty) addresses is refused and nothing is stored.
    run({customButton(0),
         [&](tyxWindow& w, native::WindowHandle h) {
             auto* form = dynamic_cast<tyxMultipleInputDialog*>(&w);
             ASSERT_NE(form, nullptr);
             // The telephone row is left empty, which the short form accepts. The refusal
             // therefore comes from the duplicate check and not from a missing field.
             form->getRow(0)->field.setText(u"Ann");
             form->getRow(1)->field.setText(u"Lee");
             clickAt(h, form->getOkButton().getBounds());
         },
         pressKey(native::vk::escape)},
        [&](tyxFrame& main) {
            CustomerSearchDialog dialog(1, 0, 1, 0);
            dialog.showModal(&main);
            tyxString key, display;
            // After the refusal the search is still open and has to be left with Escape, so there
            // is no selection to report.
            EXPECT_EQ(dialog.getSelection(key, display), 0);
        });
    ASSERT_EQ(shown.size(), 1u);
    // Only the start of the message is compared; the reason after it is left open.
    EXPECT_EQ(shown[0].rfind("Error adding the new customer: ", 0), 0u) << shown[0];
    EXPECT_EQ(rows("SELECT count(*) FROM Customer"), "2");

    // A cancelled form leaves the search open.
    run({customButton(0), pressKey(native::vk::escape), pressKey(native::vk::escape)}, [&](tyxFrame& main) {
        // Two Escapes are needed, as the first closes the form and the second the search behind
        // it.
        CustomerSearchDialog dialog(1, 0, 1, 0);
        dialog.showModal(&main);
    });
    EXPECT_EQ(rows("SELECT count(*) FROM Customer"), "2");
}

// With both quick options at 0, button 0 hands over to an opener installed from outside. The test
// covers no opener, one that reports a cancel and one that reports a new record.
TEST_F(Pickers, FullFormsGoThroughTheirOpeners)
{
    // None installed: the button acts as a cancelled form, the search stays open.
    EXPECT_FALSE(hasSupplierFormOpener());
    // The title is read after the click, which shows that the search is still the open window.
    // Escape is then needed to leave it.
    run({customButton(0), with<SearchDialog>([](SearchDialog& d) { EXPECT_EQ(d.getTitle().toUtf8(), "Customer Selection"); }),
         pressKey(native::vk::escape)},
        [&](tyxFrame& main) {
            CustomerSearchDialog dialog(1, 0, 0, 0);
            dialog.showModal(&main);
        });

    // Both openers refer to these two locals, so each case can set the answer without installing
    // the openers again, and the calls add up over all cases.
    std::vector<std::string> calls;
    int answer = 0;
    setCustomerFormOpener([&](tyxComponent* parent, tyxString& id, tyxString& name) {
        // The opener should receive the search dialog itself as parent, so that a form can be
        // placed over it. A question mark in the log would mean that it got something else.
        auto* dialog = dynamic_cast<CustomerSearchDialog*>(parent);
        calls.push_back(std::string("customer over ") + (dialog ? dialog->getTitle().toUtf8() : "?"));
        // The id and the name are filled in even when the answer is 0, so the cases with a cancel
        // prove that the picker ignores them then.
        id = u"C-NEW";
        name = u"Cy New";
        return answer;
    });
    setSupplierFormOpener([&](tyxComponent* parent, tyxString& id, tyxString& name) {
        calls.push_back(std::string("supplier over ") + (parent ? "search" : "?"));
        id = u"S-NEW";
        name = u"Acme";
        return answer;
    });
    EXPECT_TRUE(hasSupplierFormOpener());
    struct Case {
        bool supplier;
        int answer;
        int picked;
        std::string key;
    };
    for (const Case& c : {Case{false, 0, 0, ""}, Case{false, 1, 1, "C-NEW"}, Case{true, 0, 0, ""},
                         Case{true, 1, 1, "S-NEW"}}) {
        answer = c.answer;
        std::vector<Step> script = {customButton(0)};
        // An answer of 1 picks the new record and closes the search. After a 0 the search stays
        // open, so that script needs an Escape of its own.
        if (!c.answer)
            script.push_back(pressKey(native::vk::escape));
        int picked = -1;
        tyxString key, display;
        run(std::move(script), [&](tyxFrame& main) {
            std::unique_ptr<SearchDialog> dialog;
            if (c.supplier)
                dialog = std::make_unique<SupplierSearchDialog>(1);
            else
                dialog = std::make_unique<CustomerSearchDialog>(1, 0, 0, 0);
            dialog->showModal(&main);
            picked = dialog->getSelection(key, display);
        });
        EXPECT_EQ(picked, c.picked);
        // After a cancel the key is still empty, although the opener did write an id into its
        // argument.
        EXPECT_EQ(key.toUtf8(), c.key);
    }
    // One entry for each case, in the order they ran, shows that a click calls its opener once,
    // also when the form is cancelled.
    EXPECT_EQ(calls, (std::vector<std::string>{"customer over Customer Selection", "customer over Customer Selection",
                                               "supplier over search", "supplier over search"}));
}

} // namespace
