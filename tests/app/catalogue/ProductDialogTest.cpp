/*
 * Runs the product setup dialog through scripted modal sessions and checks its controls, the
 * message boxes it raises and the rows it leaves in the database. A test seeds records and builds
 * a list of Steps; runDialog passes them to the fixture's run along with a lambda that opens the
 * dialog, and each Step then acts on the window in front: the dialog itself, a search screen, a
 * text prompt or a sub-dialog. Box texts collect in shown as "title: text", so a test that loops
 * over cases clears it between them. A question blocks inside the click that raises it, so its
 * answer has to be queued beforehand. The edition is shared by the whole process and is changed
 * through EditionScope, which has to exist before the dialog is built.
 */
#include "CatalogueFixture.h"

#include "app/catalogue/CategoryDialog.h"
#include "app/catalogue/DepartmentDialog.h"
#include "app/catalogue/ProductComboItemsDialog.h"
#include "app/catalogue/ProductCostingDialog.h"
#include "app/catalogue/ProductDialog.h"
#include "app/catalogue/ProductInventoryDialog.h"
#include "app/catalogue/ProductPartsDialog.h"
#include "app/records/CategoryRecord.h"
#include "app/records/ProductAddOnRecord.h"
#include "app/records/ProductRecord.h"
#include "app/search/CategorySearchDialog.h"
#include "app/search/ProductSearchDialog.h"
#include "framework/core/App_Software.h"
#include "framework/core/MessageHook.h"
#include "framework/platform/ModalAnswers.h"
#include "framework/platform/Surface.h"
#include "framework/ui/DefaultColors.h"
#include "framework/ui/tyxGetStringDialog.h"
#include "framework/ui/tyxGraphics.h"
#include "framework/ui/tyxRearrangerDialog.h"

#include <string>
#include <vector>

namespace {

using Dialog = ProductDialog;

// The edition for the length of a test scope.
class EditionScope {
public:
    // The old edition is read in the initialiser, before the body replaces it; read any later, it
    // would be the test's own edition and nothing would be restored.
    explicit EditionScope(const tyxString& edition) : previous(App_Software::instance()->getEdition())
    {
        App_Software::instance()->setEditionForTesting(edition);
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so the
    // next test or loop pass starts from the earlier edition. Nested scopes unwind in reverse
    // order.
    ~EditionScope() { App_Software::instance()->setEditionForTesting(previous); }
    // A copy would have a destructor of its own and put the old edition back a second time,
    // perhaps while another scope is active.
    EditionScope(const EditionScope&) = delete;
    EditionScope& operator=(const EditionScope&) = delete;

private:
    // Held by value, since the singleton's own edition changes while this object lives.
    tyxString previous;
};

// The Step helpers do nothing when called; they return callbacks that run later, inside the modal
// session. The seeding helpers, category and product, write to the database at once, so they
// belong before runDialog, which builds the dialog from what is stored.
class ProductDialogTest : public CatalogueFixture {
protected:
    // Opens a fresh dialog in the given mode and returns its result once the script has closed it.
    // showModal blocks until then, so a script has to end with a step that closes the dialog. The
    // result and the selected key are read after the modal loop but before the dialog is
    // destroyed.
    int runDialog(std::vector<Step> script, int mode = 0, tyxString* selectedKey = nullptr)
    {
        // No test expects -1, so where the return value is compared, a session that never got as
        // far as getResult fails instead of passing for a plain close.
        int result = -1;
        run(std::move(script), [&](tyxFrame& main) {
            Dialog dialog(mode);
            dialog.showModal(&main);
            result = dialog.getResult();
            if (selectedKey != nullptr)
                *selectedKey = dialog.getSelectedKey();
        });
        return result;
    }

    // The action runs when its turn comes in the script. A lambda that captures by reference is
    // fine as long as the captured locals outlive runDialog, which returns only after the session.
    static Step on(std::function<void(Dialog&)> action) { return with<Dialog>(std::move(action)); }
    // Takes a pointer to member because no dialog exists while the script is being built. The
    // control is looked up on the live dialog when the step runs: press(&Dialog::saveButton) ends
    // up clicking d.saveButton.
    template <typename Control>
    static Step press(Control Dialog::*control)
    {
        return click<Dialog>([control](Dialog& d) -> const tyxComponent& { return d.*control; });
    }
    // The search screen picks key.
    template <typename Search>
    static Step pick(const tyxString& key, int answerAfter = 0)
    {
        // Ends the search with result 1 and the key, without typing or clicking in its list. The
        // capture is by value because the step runs after pick has returned.
        return with<Search>([=](Search& search) {
            // Queued before the search closes: the dialog behind it goes straight on and may ask
            // its question before another step gets a turn. An answerAfter of 0 queues nothing.
            if (answerAfter)
                native::pushModalAnswer({answerAfter, ""});
            search.finishWithSelection(1, key, key);
        });
    }
    // The text prompt takes text and OK.
    static Step answer(const tyxString& text)
    {
        // Calls the accept handler directly, so the prompt goes through its own OK path with the
        // new text. The text is copied into the step because callers pass temporaries.
        return with<tyxGetStringDialog>([text](tyxGetStringDialog& ask) {
            ask.getField().setText(text);
            ask.onAccept();
        });
    }
    // Expects a sub-dialog and closes it again. It takes a plain tyxWindow because the class
    // differs from case to case, and the caller's predicate tests it.
    static Step dismissed(std::function<bool(tyxWindow&)> isExpected)
    {
        // A wrong dialog is reported with EXPECT and still dismissed, so that the modal loops can
        // unwind and the rest of the script can run.
        return [isExpected](tyxWindow& w, native::WindowHandle) {
            EXPECT_TRUE(isExpected(w)) << "another dialog is active";
            if (auto* dialog = dynamic_cast<tyxDialog*>(&w))
                dialog->dismiss();
        };
    }

    // The defaults pass all the checks of a save: price 10 covers cost 4, and the blank fields are
    // optional. A case therefore names only the field it is about, as in {.cost = u"0"}.
    // Designated initialisers must follow the order of declaration, so moving a member here
    // affects every case that names two or more.
    struct Form {
        const char16_t* type = u"Product";
        const char16_t* sku = u"SKU-1";
        const char16_t* name = u"Widget";
        const char16_t* price = u"10";
        const char16_t* cost = u"4";
        const char16_t* commission = u"";
        const char16_t* wholesale = u"";
        const char16_t* returnPrice = u"";
    };
    // Fills the form as a user would; the category is chosen when given.
    static Step fill(Form form, tyxString categoryKey)
    {
        // The type is set first, so the other fields are filled under the captions and visibility
        // that it calls for. Form and key are captured by value, being parameters that are gone
        // when the step runs.
        return on([form, categoryKey](Dialog& d) {
            d.typeCombo.setSelectedText(form.type);
            // With an empty key the category is left unchosen, which is how the refusal test
            // reaches "Category is not set".
            if (!categoryKey.isEmpty()) {
                EXPECT_TRUE(d.categoryCombo.setSelectedValue(categoryKey));
            }
            d.skuField.setText(form.sku);
            d.nameField.setText(form.name);
            d.priceField.setText(form.price);
            d.costField.setText(form.cost);
            d.commissionField.setText(form.commission);
            d.wholesalePriceField.setText(form.wholesale);
            d.returnPriceField.setText(form.returnPrice);
        });
    }

    // Saves a category and returns its key. The type STOCK matters: the dialog's menu lists these
    // and leaves out others, such as the MODIFIER one in the category menu test.
    tyxString category(const char16_t* name, int sortOrder = 0)
    {
        CategoryRecord record;
        record.Name = name;
        record.CategoryType = u"STOCK";
        record.SortOrder = sortOrder;
        tyxString error;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. After a failed save the test goes on with whatever key the
        // record has.
        EXPECT_EQ(record.save(error), 1) << error;
        return record.getUid();
    }
    // Saves a product with price 5 and cost 2 and returns its key. The optional callback runs
    // after these defaults and before the save, so it can replace any of them; the Cola test turns
    // them into 2.5 and 1.25.
    tyxString product(const char16_t* sku, const char16_t* name, const tyxString& categoryKey,
                      std::function<void(ProductRecord&)> more = {})
    {
        ProductRecord record;
        record.Sku = sku;
        record.Name = name;
        record.CategoryID = categoryKey;
        record.Price = 5;
        record.ProductCost = 2;
        // A std::function left at its default is empty, and calling it would throw
        // std::bad_function_call.
        if (more)
            more(record);
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << error;
        return record.getUid();
    }
    // Flattens the Product table into one string to compare, with "|" between columns and ";"
    // after each row. "SKU-1|Widget|N|Y|10|4|0;" is a rental, not a service, at price 10, cost 4
    // and commission 0. An empty table gives "", which is how a refused save is recognised.
    std::string products() const
    {
        std::string all;
        // Sorted by SKU so that the expected text does not depend on the order of insertion.
        for (const std::string& row : rows("SELECT Sku, Name, IsServiceProduct, IsRentalProduct, Price, ProductCost, "
                                           "CommissionRate FROM Product ORDER BY Sku"))
            all += row + ";";
        return all;
    }
    // Every control is a member of the dialog in each edition, so that it exists proves nothing;
    // having a parent shows that the edition placed it. This is separate from isVisible: a control
    // can be laid out and hidden, as the parts button is at the start in the retail edition.
    static bool laidOut(const tyxComponent& control) { return control.getParent() != nullptr; }
};

// Each edition lays out its own controls, and names its products with its own word.
TEST_F(ProductDialogTest, EachEditionLaysOutItsControlsAndWord)
{
    // One row for each edition, filled by position.
    struct Case {
        const char16_t* edition;
        const char16_t* word;
        // The values in a row follow this order, so a flag added in the middle shifts the meaning
        // of all that come after it. In the restaurant row the three that are true are combo,
        // addOns and posColours; the first flag, department, is true for the wholesale edition
        // alone.
        bool department, serialized, combo, releaseDate, addOns, vendorSku, commission, consignment, rental,
            attributes, posColours, editButton;
    } cases[] = {
        {u"VexaRetail", u"Product", false, true, false, true, true, true, true, true, false, true, false, true},
        {u"VexaWholesale", u"Product", true, true, false, true, true, true, true, true, false, true, false, true},
        {u"VexaJewelry", u"Product", false, true, false, true, true, true, true, true, false, true, false, true},
        {u"VexaSalon", u"Product", false, true, false, true, false, true, true, false, false, true, false, true},
        {u"VexaRental", u"Product", false, true, false, true, true, true, true, false, true, true, false, true},
        {u"VexaRestaurant", u"Item", false, false, true, false, true, false, false, false, false, false, true, false},
        {u"VexaGasStation", u"Product", false, false, false, false, false, true, false, false, false, true, false,
         true},
        {u"VexaCellular", u"Product", false, true, false, true, true, true, true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.edition)));
        // Set before runDialog builds the dialog, and ended with each pass of the loop, so no row
        // inherits the edition of the one before.
        EditionScope edition(c.edition);
        const tyxString word = c.word;
        runDialog({on([&](Dialog& d) {
                       EXPECT_EQ(d.getTitle(), word + u" Setup");
                       EXPECT_EQ(d.getProductWord(), word);
                       EXPECT_EQ(d.newButton.getText(), u"New " + word);
                       EXPECT_EQ(d.editButton.getText(), u"Edit " + word);
                       // A failed ASSERT leaves only this lambda, not the test. The close step
                       // still runs, so the session ends and the other editions are still checked.
                       ASSERT_NE(d.captionOf(d.nameField), nullptr);
                       EXPECT_EQ(d.captionOf(d.nameField)->getText(), word + u" Name:");
                       // The caption is looked up only where the combo is laid out; the salon and
                       // gas station rows skip this.
                       if (c.addOns) {
                           ASSERT_NE(d.captionOf(d.addOnCombo), nullptr);
                           EXPECT_EQ(d.captionOf(d.addOnCombo)->getText(), word + u" Add-ons");
                       }
                       // The headline keeps "New Product" even in the restaurant edition, whose
                       // word is "Item"; only the title, the buttons and the captions follow the
                       // word.
                       EXPECT_EQ(d.headline.getText(), u"New Product");
                       EXPECT_EQ(d.headline.getForeground().toString(), u"255,0,0");
                       // The controls that all the editions in the table share.
                       for (const tyxComponent* always :
                            std::initializer_list<const tyxComponent*>{
                                &d.typeCombo, &d.categoryCombo, &d.skuField, &d.nameField, &d.priceField,
                                &d.costField, &d.wholesalePriceField, &d.returnPriceField, &d.taxExemptBox,
                                &d.vatIncludedBox, &d.vatAmountField, &d.picture, &d.weightField, &d.minimumField,
                                &d.maximumField, &d.reorderField, &d.currentField, &d.recalculateButton,
                                &d.categoryMenu, &d.addCategoryButton, &d.deleteCategoryButton, &d.saveButton,
                                &d.saveCloseButton, &d.closeButton, &d.newButton})
                           EXPECT_TRUE(laidOut(*always));
                       // Compared for equality with the flag, so a control that turns up in an
                       // edition without it fails just as a missing one does.
                       EXPECT_EQ(laidOut(d.departmentCombo), c.department);
                       EXPECT_EQ(laidOut(d.newDepartmentButton), c.department);
                       EXPECT_EQ(laidOut(d.serializedBox), c.serialized);
                       EXPECT_EQ(laidOut(d.partsButton), c.serialized);
                       EXPECT_EQ(laidOut(d.comboBox), c.combo);
                       EXPECT_EQ(laidOut(d.comboItemsButton), c.combo);
                       EXPECT_EQ(laidOut(d.releaseDateField), c.releaseDate);
                       EXPECT_EQ(laidOut(d.addOnCombo), c.addOns);
                       EXPECT_EQ(laidOut(d.vendorSkuField), c.vendorSku);
                       EXPECT_EQ(laidOut(d.commissionField), c.commission);
                       EXPECT_EQ(laidOut(d.consignmentBox), c.consignment);
                       EXPECT_EQ(laidOut(d.consignmentButton), c.consignment);
                       EXPECT_EQ(laidOut(d.rentalLengthSpinner), c.rental);
                       EXPECT_EQ(laidOut(d.rentalPeriodCombo), c.rental);
                       for (const tyxComponent* attribute :
                            std::initializer_list<const tyxComponent*>{&d.sizeField, &d.makeField, &d.styleField,
                                                                       &d.colorField})
                           EXPECT_EQ(laidOut(*attribute), c.attributes);
                       EXPECT_EQ(laidOut(d.backgroundField), c.posColours);
                       EXPECT_EQ(laidOut(d.cancelButton), c.posColours);
                       // The attributes panel is hidden for a service, and a Cancel button inside
                       // it would disappear too. In editions without the button its parent is
                       // null, so the check holds there as well.
                       EXPECT_NE(d.cancelButton.getParent(), &d.attributesPanel) << "not among the colour fields";
                       EXPECT_EQ(laidOut(d.itemGrid), c.posColours);
                       EXPECT_EQ(laidOut(d.rearrangeItemsButton), c.posColours);
                       EXPECT_EQ(laidOut(d.editButton), c.editButton);
                       // The session runs in mode 0. "Select" is laid out in the picking mode,
                       // which the test of the selected key opens with 1.
                       EXPECT_FALSE(laidOut(d.selectButton));
                       EXPECT_FALSE(d.consignmentBox.isEnabled());
                       // All of these act on a stored product, or on one marked as a combo, and a
                       // dialog that has just opened holds neither.
                       for (const tyxButton* disabled : {&d.renameSkuButton, &d.comboItemsButton, &d.inventoryButton,
                                                         &d.partsButton, &d.costingButton})
                           EXPECT_FALSE(disabled->isEnabled());
                       // The two buttons form a pair that "Is Serialized" swaps. The box starts
                       // unticked, so inventory is the one shown. The visibility flag is checked
                       // in all editions, also where the parts button has no parent.
                       EXPECT_TRUE(d.inventoryButton.isVisible());
                       EXPECT_FALSE(d.partsButton.isVisible());
                   }),
                   press(&Dialog::closeButton)});
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The rental edition's period list is its own three; the others add three longer ones.
TEST_F(ProductDialogTest, TheRentalPeriodsFollowTheEdition)
{
    for (const auto& [edition, count] : {std::pair{u"VexaRental", 3}, {u"VexaRetail", 6}}) {
        EditionScope scope(edition);
        // Built but never shown: the constructor already fills the period list, so no script is
        // needed. The edition scope has to come first for that reason.
        Dialog dialog(0);
        EXPECT_EQ(dialog.rentalPeriodCombo.getItemCount(), count);
        tyxString text, value;
        ASSERT_TRUE(dialog.rentalPeriodCombo.getItem(0, text, value));
        EXPECT_EQ(text, u"DAYS");
        // The last entry tells the two lists apart: index 2 is WEEKS in the rental edition, index
        // 5 is YEARS in the retail one.
        ASSERT_TRUE(dialog.rentalPeriodCombo.getItem(count - 1, text, value));
        EXPECT_EQ(text, count == 3 ? u"WEEKS" : u"YEARS");
    }
}

// The type switch renames the captions and hides what a service has no use for.
TEST_F(ProductDialogTest, TheProductTypeSwitchesCaptionsAndHidesWhatAServiceLacks)
{
    // One row for each product type, all tried in one session. The order counts: Service hides the
    // most, Rental brings the stock fields back, and Product brings back the wholesale and return
    // prices, so showing again is tested as well as hiding. Product comes last because the
    // serialized check afterwards needs the stock fields visible.
    struct Case {
        const char16_t* type;
        const char16_t* nameCaption;
        const char16_t* priceCaption;
        const char16_t* costCaption;
        const char16_t* colorCaption;
        // The wholesale flag also covers the return price, and stockFields covers both panels, the
        // release date, the minimum and the inventory button, since these appear and vanish
        // together.
        bool vendorSku, wholesale, stockFields;
    } cases[] = {
        {u"Service", u"Service Name", u"Price:", u"Service Cost:", u"Color Code:", false, false, false},
        {u"Rental", u"Product Name", u"Rental Fee:", u"Rental Cost:", u"Color Code:", true, false, true},
        {u"Product", u"Product Name", u"Price:", u"Product Cost:", u"Color:", true, true, true},
    };
    std::vector<Step> script;
    // c refers to an element of the cases array, so the reference captured by each step stays
    // valid after the loop has moved on; the steps run only in runDialog below.
    for (const Case& c : cases)
        script.push_back(on([&c](Dialog& d) {
            SCOPED_TRACE(utf8(tyxString(c.type)));
            d.typeCombo.setSelectedText(c.type);
            EXPECT_EQ(d.captionOf(d.nameField)->getText(), tyxString(c.nameCaption));
            EXPECT_EQ(d.captionOf(d.priceField)->getText(), tyxString(c.priceCaption));
            EXPECT_EQ(d.captionOf(d.costField)->getText(), tyxString(c.costCaption));
            EXPECT_EQ(d.captionOf(d.colorField)->getText(), tyxString(c.colorCaption));
            EXPECT_EQ(d.vendorSkuField.isVisible() != 0, c.vendorSku);
            // A caption has to go with its field, or a label would be left standing beside
            // nothing.
            EXPECT_EQ(d.captionOf(d.vendorSkuField)->isVisible() != 0, c.vendorSku);
            EXPECT_EQ(d.wholesalePriceField.isVisible() != 0, c.wholesale);
            EXPECT_EQ(d.returnPriceField.isVisible() != 0, c.wholesale);
            EXPECT_EQ(d.attributesPanel.isVisible() != 0, c.stockFields);
            EXPECT_EQ(d.inventoryPanel.isVisible() != 0, c.stockFields);
            EXPECT_EQ(d.releaseDateField.isVisible() != 0, c.stockFields);
            EXPECT_EQ(d.minimumField.isVisible() != 0, c.stockFields);
            // The serial buttons: none for a service, else the one the check box calls for.
            EXPECT_EQ(d.inventoryButton.isVisible() != 0, c.stockFields);
            EXPECT_FALSE(d.partsButton.isVisible());
        }));
    // "Is Serialized" swaps the two buttons.
    script.push_back(press(&Dialog::serializedBox));
    // A step of its own, so that it reads the state after the click on the box has been handled.
    // The type is still Product from the last case.
    script.push_back(on([](Dialog& d) {
        EXPECT_TRUE(d.serializedBox.isChecked());
        EXPECT_TRUE(d.partsButton.isVisible());
        EXPECT_FALSE(d.inventoryButton.isVisible());
    }));
    script.push_back(press(&Dialog::closeButton));
    runDialog(std::move(script));
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The checks of a save, in their order, with the boxes they show and what is stored.
TEST_F(ProductDialogTest, SavingChecksCostPriceAndCommissionBeforeStoring)
{
    // One row for each save attempt. Whatever the row does not mention comes from the Form
    // defaults, and every row starts from an empty Product table.
    struct Case {
        const char* name;
        Form form;
        // Yes to the zero-cost question means going back to enter a cost, so nothing is stored; No
        // saves at zero and skips the price test, which is why a price of -5 gets through. A
        // commission of 70 asks nothing, 70.01 and 100 ask for confirmation, and 100.5 is refused
        // outright, so its list is empty.
        std::vector<int> answers; // the questions asked, answered in turn
        // Lists plain message boxes only. A question answered from the queue does not appear, and
        // neither does a missing required field: an empty cost stops the save with no box at all.
        std::vector<std::string> boxes;
        // Shows the values as the save normalised them. A cost of 12.001 is stored as 12 and
        // passes against a price of 12, so the comparison does not see the third decimal; " 12.50
        // " is stored as 12.5.
        std::string stored; // the Product rows afterwards
        // 1 when the save closed the dialog, 0 when the save was refused and the close button
        // ended the session. It also decides below whether the script gets the two extra steps.
        int result;
    } cases[] = {
        {"cost 0.01 asks nothing", {.cost = u"0.01"}, {}, {}, "SKU-1|Widget|N|N|10|0.01|0;", 1},
        {"cost 0, Yes enters it", {.cost = u"0"}, {AnswerYes}, {}, "", 0},
        {"empty cost is required", {.cost = u""}, {}, {}, "", 0},
        {"cost 0, No saves", {.cost = u"0.00"}, {AnswerNo}, {}, "SKU-1|Widget|N|N|10|0|0;", 1},
        {"No skips the price test", {.price = u"-5", .cost = u"0"}, {AnswerNo}, {},
         "SKU-1|Widget|N|N|-5|0|0;", 1},
        {"price under cost", {.price = u"10", .cost = u"12"}, {},
         {"Invalid Product Cost:: The Product Cost: cannot be greater than the Price:"}, "", 0},
        {"service under cost", {.type = u"Service", .price = u"10", .cost = u"12"}, {},
         {"Invalid Service Cost:: The Service Cost: cannot be greater than the Price:"}, "", 0},
        {"rental under cost", {.type = u"Rental", .price = u"10", .cost = u"12"}, {},
         {"Invalid Rental Cost:: The Rental Cost: cannot be greater than the Rental Fee:"}, "", 0},
        {"price equal to cost", {.price = u"12", .cost = u"12.001"}, {}, {}, "SKU-1|Widget|N|N|12|12|0;", 1},
        {"commission 70", {.commission = u"70"}, {}, {}, "SKU-1|Widget|N|N|10|4|70;", 1},
        {"commission 100 confirmed", {.commission = u"100"}, {AnswerYes}, {}, "SKU-1|Widget|N|N|10|4|100;",
         1},
        {"commission 70.01 refused at the question", {.commission = u"70.01"}, {AnswerNo}, {}, "", 0},
        {"commission 100.5", {.commission = u"100.5"}, {}, {": The Commission Rate cannot exceed 100%"}, "", 0},
        {"service stored", {.type = u"Service"}, {}, {}, "SKU-1|Widget|Y|N|10|4|0;", 1},
        {"rental stored", {.type = u"Rental"}, {}, {}, "SKU-1|Widget|N|Y|10|4|0;", 1},
        {"no name", {.name = u" "}, {}, {}, "", 0},
        {"no sku", {.sku = u""}, {}, {}, "", 0},
        {"no price", {.price = u""}, {}, {}, "", 0},
        // What is not a number is refused naming its field, before the cost and price tests.
        {"letters after the price", {.price = u"4.99abc"}, {}, {": Please enter a number for Price"}, "", 0},
        {"a currency sign on the cost", {.cost = u"$1.25"}, {}, {": Please enter a number for Product Cost"}, "",
         0},
        {"a negative cost", {.cost = u"-1"}, {}, {": Please enter a number for Product Cost"}, "", 0},
        {"two points in the wholesale price", {.wholesale = u"1.2.3"}, {},
         {": Please enter a number for Wholesale Price"}, "", 0},
        {"a comma in the return price", {.returnPrice = u"1,50"}, {}, {": Please enter a number for Return Price"},
         "", 0},
        {"a commission in words", {.commission = u"ten"}, {}, {": Please enter a number for Commission Rate(%)"},
         "", 0},
        {"blanks around a number", {.price = u" 12.50 ", .wholesale = u" 9 "}, {}, {},
         "SKU-1|Widget|N|N|12.5|4|0;", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row saves SKU-1 again, which a leftover product would make a duplicate. The
        // category goes too, so it is created anew and its new key is passed to fill.
        exec("DELETE FROM Product; DELETE FROM Category");
        const tyxString food = category(u"Food");
        // Cleared before the session, so that boxes from an earlier row are not counted against
        // this one.
        shown.clear();
        // The answers are queued in a step directly before the save click. Any later would be too
        // late, as the questions come up while that click is still being handled.
        std::vector<Step> script = {fill(c.form, food), on([&c](Dialog&) {
                                        for (int code : c.answers)
                                            native::pushModalAnswer({code, ""});
                                    }),
                                    press(&Dialog::saveCloseButton)};
        if (c.result == 0)
            script.push_back(on([&c](Dialog& d) {
                // A refused save keeps the form as typed.
                EXPECT_EQ(d.nameField.getText(), tyxString(c.form.name));
                EXPECT_EQ(d.costField.getText(), tyxString(c.form.cost));
                // Counted before the close button is pressed, so an answer that the save left
                // unused shows up here and cannot be consumed by something the close might ask.
                EXPECT_EQ(native::pendingModalAnswers(), 0);
            }));
        // A refused save leaves the dialog open, and without this step the modal session would not
        // end. After a successful one the dialog is already gone and there would be nothing to
        // click.
        if (c.result == 0)
            script.push_back(press(&Dialog::closeButton));
        EXPECT_EQ(runDialog(std::move(script)), c.result);
        // Covers the rows that saved as well: an answer still waiting means that an expected
        // question was not asked, and it would leak into the next row.
        EXPECT_EQ(native::pendingModalAnswers(), 0);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(products(), c.stored);
    }
}

// The rental edition asks for no cost: an empty or zero one is stored when the fee covers it.
TEST_F(ProductDialogTest, TheRentalEditionStoresAZeroCost)
{
    EditionScope edition(u"VexaRental");
    const tyxString food = category(u"Tools");
    // A blank cost and a typed 0 have to end the same way. In the table test above the blank one
    // is refused and the zero raises a question; here no answer is queued, because none should be
    // needed.
    for (const char16_t* cost : {u"", u"0"}) {
        exec("DELETE FROM Product");
        // The fee is 0 as well, the lowest that still covers the cost: 0 is not greater than 0, so
        // the save goes through.
        EXPECT_EQ(runDialog({fill({.type = u"Rental", .price = u"0", .cost = cost}, food),
                             press(&Dialog::saveCloseButton)}),
                  1);
        EXPECT_EQ(products(), "SKU-1|Widget|N|Y|0|0|0;");
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The record's own refusals come with the word in the title; the form stays as typed.
TEST_F(ProductDialogTest, TheRecordsRefusalsAreShownUnderTheWord)
{
    const tyxString food = category(u"Food");
    // Stored in capitals, while the first case types "taken": the duplicate check has to ignore
    // letter case.
    product(u"TAKEN", u"Other", food);
    struct Case {
        const char16_t* edition;
        Form form;
        tyxString categoryKey;
        // The whole box, title and text. The two rows without a category differ only in edition,
        // which shows that the title takes the edition's word while the text stays the same.
        std::string box;
    } cases[] = {
        {u"VexaRetail", {.sku = u"taken"}, food, "Error saving the Product: This sku is already assigned to another product"},
        {u"VexaRetail", {}, tyxString(), "Error saving the Product: Category is not set"},
        {u"VexaRestaurant", {}, tyxString(), "Error saving the Item: Category is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EditionScope edition(c.edition);
        shown.clear();
        // The restaurant edition opens on the card with the category's items, so the card with the
        // form is brought forward before the form is filled and its save button clicked.
        EXPECT_EQ(runDialog({on([](Dialog& d) { d.cards.showCard(u"ItemDetail"); }), fill(c.form, c.categoryKey),
                             press(&Dialog::saveCloseButton), on([&c](Dialog& d) {
                                 EXPECT_EQ(d.skuField.getText(), tyxString(c.form.sku));
                                 // The record must still count as new after the refusal. A key
                                 // left on it would make the dialog treat the product as stored,
                                 // although no row exists.
                                 EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                             }),
                             press(&Dialog::closeButton)}),
                  0);
        EXPECT_EQ(shown, std::vector<std::string>{c.box});
    }
    // Only the TAKEN row from the start of the test remains, so none of the three attempts left
    // anything behind.
    EXPECT_EQ(single("SELECT COUNT(*) FROM Product"), "1");
}

// "--" stands for no add-on set both ways; a chosen set is stored by name.
TEST_F(ProductDialogTest, TheAddOnChoiceOfNoneStoresAnEmptySet)
{
    const tyxString food = category(u"Food");
    // Saved before any dialog opens, so that the combo has "Toppings" to offer; setSelectedText
    // below expects to find it.
    ProductAddOnRecord addOn;
    addOn.ProductAddOnName = u"Toppings";
    addOn.GroupName = u"Cheese";
    addOn.AddOnName = u"Extra";
    tyxString error;
    ASSERT_EQ(addOn.save(error), 1) << error;
    const tyxString plain = product(u"PLAIN", u"Plain", food);
    const tyxString topped = product(u"TOPPED", u"Topped", food, [](ProductRecord& r) { r.ProductAddOn = u"Toppings"; });
    // The two rows go in opposite directions: one product gains a set, the other loses the one it
    // had.
    struct Case {
        tyxString key;
        const char16_t* shownChoice;
        const char16_t* chosen;
        std::string stored;
    } cases[] = {
        {plain, u"--", u"Toppings", "Toppings"},
        {topped, u"Toppings", u"--", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.key));
        // "Edit" opens the product search, pick ends it with the key, and the next step already
        // finds that product loaded in the form.
        EXPECT_EQ(runDialog({press(&Dialog::editButton), pick<ProductSearchDialog>(c.key), on([&c](Dialog& d) {
                                 EXPECT_EQ(d.addOnCombo.getSelectedText(), tyxString(c.shownChoice));
                                 EXPECT_TRUE(d.addOnCombo.setSelectedText(c.chosen));
                             }),
                             press(&Dialog::saveCloseButton)}),
                  1);
        // COALESCE lets NULL and an empty text both count as no set. What must not turn up is the
        // "--" of the combo stored as if it were a name.
        EXPECT_EQ(single("SELECT COALESCE(ProductAddOn, '') FROM Product WHERE tyxuid = '" + utf8(c.key) + "'"),
                  c.stored);
    }
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// "Edit Product" shows the stored row whole; its save writes the form back, and "Save"
// without closing says so and empties the form for the next product.
TEST_F(ProductDialogTest, AnOpenedProductIsShownWholeAndSavedBack)
{
    // The product goes into the second category, so a combo left on its first entry would not pass
    // for one that was loaded.
    const tyxString food = category(u"Food", 1);
    const tyxString drinks = category(u"Drinks", 2);
    const tyxString key = product(u"COLA", u"Cola", drinks, [](ProductRecord& r) {
        r.Price = 2.5;
        r.ProductCost = 1.25;
        r.WholesalePrice = 2;
        r.ReturnPrice = 1.5;
        r.VATAmount = 0.4;
        r.CommissionRate = 5;
        r.CurrentInventory = 12.75;
        r.MinimumInventory = 3;
        r.ReorderLevel = 4;
        // Both flags are set on purpose, to show which one the type combo follows.
        r.IsServiceProduct = true;
        r.IsRentalProduct = true;
        r.IsTaxExempt = true;
        r.Weight = u"330g";
        r.Color = u"Red";
        r.ReleaseDate = u"2024-01-02";
    });
    // Written straight to the row, before the dialog loads it. The form has no field for either
    // column, so they show at the end whether a save leaves such columns alone.
    exec("UPDATE Product SET InitialInventory = 9, SortOrder = 6 WHERE tyxuid = '" + utf8(key) + "'");
    runDialog({press(&Dialog::editButton), pick<ProductSearchDialog>(key), on([&](Dialog& d) {
                   EXPECT_EQ(d.headline.getText(), u"Editing Product: Cola");
                   EXPECT_EQ(d.categoryCombo.getSelectedValue(), drinks);
                   EXPECT_EQ(d.typeCombo.getSelectedText(), u"Rental") << "rental wins over service";
                   // Money and commission are shown with two decimals, so the stored 2.5 appears
                   // as 2.50.
                   EXPECT_EQ(d.priceField.getText(), u"2.50");
                   EXPECT_EQ(d.costField.getText(), u"1.25");
                   EXPECT_EQ(d.wholesalePriceField.getText(), u"2.00");
                   EXPECT_EQ(d.vatAmountField.getText(), u"0.40");
                   EXPECT_EQ(d.commissionField.getText(), u"5.00");
                   // The stored 12.75 is shown cut to whole units; rounding would have given 13.
                   // The fraction must still be there after the save, as the last check confirms.
                   EXPECT_EQ(d.currentField.getText(), u"12");
                   EXPECT_EQ(d.minimumField.getText(), u"3");
                   EXPECT_EQ(d.captionOf(d.priceField)->getText(), u"Rental Fee:");
                   EXPECT_TRUE(d.taxExemptBox.isChecked());
                   EXPECT_FALSE(d.skuField.isEnabled()) << "a stored SKU changes only by its rename";
                   EXPECT_TRUE(d.renameSkuButton.isEnabled());
                   EXPECT_TRUE(d.costingButton.isEnabled());
                   EXPECT_TRUE(d.inventoryButton.isEnabled());
                   // Combo items depend on the combo mark, not just on a stored product, and Cola
                   // is not a combo.
                   EXPECT_FALSE(d.comboItemsButton.isEnabled());
                   // Moving from Rental to Product has to clear both flags: the row started with
                   // both set and ends as N and N.
                   d.typeCombo.setSelectedText(u"Product");
                   d.nameField.setText(u"Cola Zero");
                   d.categoryCombo.setSelectedValue(food);
                   // The fraction is dropped on saving, so 40 is what reaches the database.
                   d.maximumField.setText(u"40.9");
               }),
               press(&Dialog::saveButton), on([&](Dialog& d) {
                   // Checked inside the session, while the dialog is still open: "Save" reports
                   // success here, whereas "Save & Close" in the other tests raises no box.
                   EXPECT_EQ(shown, std::vector<std::string>{": Saved!"});
                   EXPECT_EQ(d.headline.getText(), u"New Product");
                   // The form now holds a new record. If the key of Cola were still there, the
                   // next product typed would overwrite it.
                   EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                   EXPECT_TRUE(d.nameField.getText().isEmpty());
                   EXPECT_TRUE(d.skuField.isEnabled());
                   EXPECT_EQ(d.addOnCombo.getSelectedText(), u"--");
                   EXPECT_FALSE(d.renameSkuButton.isEnabled());
               }),
               press(&Dialog::closeButton)});
    // The columns the form does not show keep their stored values.
    EXPECT_EQ(single("SELECT Name, CategoryID, IsServiceProduct, IsRentalProduct, Price, ProductCost, WholesalePrice, "
                     "ReturnPrice, VATAmount, CommissionRate, MaximumInventory, CurrentInventory, InitialInventory, "
                     "SortOrder, Weight, Color, ReleaseDate, IsTaxExempt FROM Product"),
              "Cola Zero|" + utf8(food) +
                  "|N|N|2.5|1.25|2|1.5|0.4|5|40|12.75|9|6|330g|Red|2024-01-02|Y");
}

// Renaming a stored SKU: refused for another product's SKU, its own value is accepted, and a
// new one changes only that row; a new product renames nothing.
TEST_F(ProductDialogTest, RenamingTheSkuChangesOnlyThatRow)
{
    const tyxString food = category(u"Food");
    const tyxString key = product(u"OLD", u"Mine", food);
    product(u"OTHER", u"Theirs", food);
    // The rows share one database and build on each other. The first three must leave OLD in
    // place; the last one changes it, so it has to stay last.
    struct Case {
        // "other" against the stored OTHER shows that the comparison ignores case, and "  NEW-1 "
        // that blanks around the new SKU are trimmed before it is stored.
        const char16_t* typed;
        std::vector<std::string> boxes;
        // What the SKU field shows after the prompt closes: the old value after a refusal, the
        // trimmed new one after a rename.
        const char16_t* field;
        std::string rows;
    } cases[] = {
        {u"other", {": This new sku is already assigned to another product"}, u"OLD", "OLD|Mine;OTHER|Theirs;"},
        {u"", {": New Sku cannot be blank"}, u"OLD", "OLD|Mine;OTHER|Theirs;"},
        {u"OLD", {}, u"OLD", "OLD|Mine;OTHER|Theirs;"},
        {u"  NEW-1 ", {}, u"NEW-1", "NEW-1|Mine;OTHER|Theirs;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.typed)));
        shown.clear();
        // A new session for each row, so the product is loaded again from the database and not
        // carried over from the previous attempt.
        runDialog({press(&Dialog::editButton), pick<ProductSearchDialog>(key), press(&Dialog::renameSkuButton),
                   answer(c.typed), on([&c](Dialog& d) { EXPECT_EQ(d.skuField.getText(), tyxString(c.field)); }),
                   press(&Dialog::closeButton)});
        EXPECT_EQ(shown, c.boxes);
        std::string all;
        for (const std::string& row : rows("SELECT Sku, Name FROM Product ORDER BY Sku"))
            all += row + ";";
        EXPECT_EQ(all, c.rows);
    }
    // Twice in one visit: the second rename starts from the first one's SKU.
    runDialog({press(&Dialog::editButton), pick<ProductSearchDialog>(key), press(&Dialog::renameSkuButton),
               answer(u"NEW-2"), press(&Dialog::renameSkuButton), answer(u"NEW-3"), press(&Dialog::closeButton)});
    // Looked up by key and not by SKU, since the SKU is what changed.
    EXPECT_EQ(single("SELECT Sku FROM Product WHERE tyxuid = '" + utf8(key) + "'"), "NEW-3");
    // Called directly because the rename button is disabled for a new product. The script has no
    // answer step, so no prompt may open here.
    runDialog({on([](Dialog& d) { d.renameSku(); }), press(&Dialog::closeButton)});
    // shown was last cleared before the final row, which expects no box, so this covers the two
    // sessions after the loop too.
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// "Recalculate" writes the count the movements give and shows it; a refused write shows the
// database's text and keeps the field; a new product has nothing to count.
TEST_F(ProductDialogTest, RecalculateShowsTheRebuiltCount)
{
    const tyxString food = category(u"Food");
    const tyxString key = product(u"BOLT", u"Bolt", food);
    // With no movements recorded, the count to rebuild is the initial 7. The current 3 is wrong on
    // purpose, so that a recalculation that did nothing would be noticed.
    exec("UPDATE Product SET InitialInventory = 7, CurrentInventory = 3 WHERE tyxuid = '" + utf8(key) + "'");
    // The first click comes before any product is opened, and accounts for the "Nothing selected"
    // box.
    runDialog({press(&Dialog::recalculateButton), press(&Dialog::editButton), pick<ProductSearchDialog>(key), on([&](Dialog& d) {
                   EXPECT_EQ(d.currentField.getText(), u"3");
                   // From here on the database aborts every UPDATE on Product, so the next
                   // recalculation fails in its write. The trigger is made after the product has
                   // been loaded, within the same session.
                   exec("CREATE TRIGGER RefuseCount BEFORE UPDATE ON Product BEGIN SELECT RAISE(ABORT, 'count "
                        "refused'); END");
               }),
               press(&Dialog::recalculateButton), on([&](Dialog& d) {
                   EXPECT_EQ(d.currentField.getText(), u"3");
                   // Removed before the third click, which repeats the same command and this time
                   // succeeds.
                   exec("DROP TRIGGER RefuseCount");
               }),
               press(&Dialog::recalculateButton), on([](Dialog& d) {
                   EXPECT_EQ(d.currentField.getText(), u"7");
                   // Typed after the count was written and followed by a close, so it must be
                   // discarded: the row still says Bolt at the end.
                   d.nameField.setText(u"typed, not saved");
               }),
               press(&Dialog::closeButton)});
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Nothing selected: No product is currently selected");
    // Only a part of the text is matched, as the box may put words of its own around the trigger's
    // message.
    EXPECT_NE(shown[1].find("count refused"), std::string::npos) << shown[1];
    EXPECT_EQ(single("SELECT Name, CurrentInventory FROM Product"), "Bolt|7");
}

// Every sub-dialog needs a stored product: a new one gets its message; a stored one opens it.
TEST_F(ProductDialogTest, TheSubDialogsNeedAStoredProduct)
{
    const tyxString food = category(u"Food");
    // Marked as a combo so that the combo items screen accepts it; the other commands need no more
    // than a stored product.
    const tyxString key = product(u"KIT", u"Kit", food, [](ProductRecord& r) { r.IsCombo = true; });
    struct Case {
        const char* name;
        // The methods are called directly: for a new product several of their buttons are disabled
        // or hidden, and a click could not reach the refusal.
        std::function<void(Dialog&)> command;
        std::string refusal;
        std::function<bool(tyxWindow&)> opens; // null: nothing to open for a stored product
    } cases[] = {
        {"inventory", [](Dialog& d) { d.openInventory(); },
         ": You must select an existing product before you can enter inventory",
         [](tyxWindow& w) { return dynamic_cast<ProductInventoryDialog*>(&w) != nullptr; }},
        {"parts", [](Dialog& d) { d.openParts(); },
         ": You must select an existing product before you can enter/update skus",
         [](tyxWindow& w) { return dynamic_cast<ProductPartsDialog*>(&w) != nullptr; }},
        {"combo", [](Dialog& d) { d.openComboItems(); }, ": You must select a product first",
         [](tyxWindow& w) { return dynamic_cast<ProductComboItemsDialog*>(&w) != nullptr; }},
        {"costing", [](Dialog& d) { d.openCosting(); },
         ": You must select an existing product to specify costing information",
         [](tyxWindow& w) { return dynamic_cast<ProductCostingDialog*>(&w) != nullptr; }},
        {"consignment", [](Dialog& d) { d.editConsignmentDetail(); },
         "No product is currently selected: You must select an existing product in order to edit the consignment",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The command first runs on the new, empty product and is refused; then the stored one is
        // opened in the same dialog.
        std::vector<Step> script = {on(c.command), press(&Dialog::editButton), pick<ProductSearchDialog>(key)};
        // A case without a predicate is not tried on the stored product. For the others the same
        // command must now open its dialog, and the dismissed step has to follow at once, since
        // that dialog is modal.
        if (c.opens) {
            script.push_back(on(c.command));
            script.push_back(dismissed(c.opens));
        }
        script.push_back(press(&Dialog::closeButton));
        runDialog(std::move(script));
        // Exactly one box: the refusal from the first call. A second refusal, on the stored
        // product, would make the list longer.
        EXPECT_EQ(shown, std::vector<std::string>{c.refusal});
    }
}

// The category menu lists the stock categories by their order; a click makes one current,
// which "Rename Category" and "Delete Category" act on.
TEST_F(ProductDialogTest, TheCategoryMenuDrivesRenameAndDelete)
{
    // Saved before Food but with the higher sort order, so the expected "Food;Drinks;" can only
    // come from SortOrder, not from the order of saving.
    const tyxString drinks = category(u"Drinks", 2);
    const tyxString food = category(u"Food", 1);
    // Must not appear in the menu or the combo, as both are checked for two entries.
    CategoryRecord modifier;
    modifier.Name = u"Sauces";
    modifier.CategoryType = u"MODIFIER";
    tyxString error;
    ASSERT_EQ(modifier.save(error), 1);
    const tyxString cola = product(u"COLA", u"Cola", drinks);
    const auto menuCaptions = [](const Dialog& d) {
        std::string all;
        for (const tyxButtonMenu::Item& item : d.categoryMenu.getItems())
            all += utf8(item.caption) + ";";
        return all;
    };
    // Clicks the menu entry at an index as a user would. The window is painted first so that the
    // rectangles read below match the entries now in the menu, which a rename or a delete
    // rebuilds.
    const auto clickCategory = [](int index) -> Step {
        return [index](tyxWindow& w, native::WindowHandle h) {
            auto& d = dynamic_cast<Dialog&>(w);
            w.paintNow();
            // Guards the index used on the next line; on failure only this step is left.
            ASSERT_GT(static_cast<int>(d.categoryMenu.getItems().size()), index);
            clickAt(h, d.categoryMenu.getItems()[static_cast<std::size_t>(index)].itemRect);
        };
    };
    runDialog({on([&](Dialog& d) {
                   EXPECT_EQ(menuCaptions(d), "Food;Drinks;");
                   EXPECT_EQ(d.categoryCombo.getItemCount(), 2);
                   // The image name is derived from the category's name: Food gives cat_Food.gif.
                   EXPECT_EQ(d.categoryMenu.getItems()[0].data, theApplication().getImagePath(u"cat_Food.gif"));
               }),
               press(&Dialog::renameCategoryButton), press(&Dialog::deleteCategoryButton), on([&](Dialog&) {
                   // Both buttons were pressed with no category current, and each has to refuse in
                   // its own words.
                   EXPECT_EQ(shown, (std::vector<std::string>{
                                        "No category is currently selected.: Please select the category you wish "
                                        "to rename.",
                                        "No category is currently selected.: Please select the category you wish "
                                        "to delete."}));
                   // Emptied in the middle of the session, so the comparison at the end holds just
                   // the boxes of the deletion.
                   shown.clear();
               }),
               clickCategory(1), on([&](Dialog& d) { EXPECT_EQ(d.getCurrentCategory(), drinks); }),
               // Only the letter case differs: nothing is saved.
               press(&Dialog::renameCategoryButton), answer(u"DRINKS"),
               on([&](Dialog& d) { EXPECT_EQ(menuCaptions(d), "Food;Drinks;"); }), press(&Dialog::renameCategoryButton),
               answer(u"Drinks2"), on([&](Dialog& d) {
                   // A rename has to reach the menu and the combo alike, and keep the position:
                   // Drinks2 is still at index 1.
                   EXPECT_EQ(menuCaptions(d), "Food;Drinks2;");
                   EXPECT_EQ(d.categoryCombo.findItemByText(u"Drinks2"), 1);
               }),
               // Its product goes to the category picked, then the category is gone.
               press(&Dialog::deleteCategoryButton), pick<CategorySearchDialog>(food, AnswerYes), on([&](Dialog& d) {
                   EXPECT_EQ(menuCaptions(d), "Food;");
                   // The deleted category was the current one, so nothing may stay chosen.
                   EXPECT_TRUE(d.getCurrentCategory().isEmpty());
               }),
               press(&Dialog::closeButton)});
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  ": There are one or more products in the system which are associated with this category, please "
                  "click OK to select another category that you wish to associate these products with before this "
                  "category is permanently deleted",
                  ": Record deleted"}));
    // Deleting only marks the row inactive; the category is still there, under its new name.
    EXPECT_EQ(single("SELECT Name, isactive FROM Category WHERE tyxuid = '" + utf8(drinks) + "'"), "Drinks2|N");
    EXPECT_EQ(single("SELECT CategoryID FROM Product WHERE tyxuid = '" + utf8(cola) + "'"), utf8(food));
}

// "Add Category" opens the add-only category screen and lists what it stored; "Select"
// (a picking mode) returns the shown product, and refuses without one.
TEST_F(ProductDialogTest, AddCategoryReloadsAndSelectReturnsTheShownProduct)
{
    const tyxString food = category(u"Food");
    const tyxString key = product(u"PIE", u"Pie", food);
    tyxString selected;
    // Mode 1 is passed as the last but one argument. The first "Select" comes while no product is
    // shown and must refuse and leave the dialog open; the second, after Pie has been opened,
    // closes it with result 1.
    const int result =
        runDialog({on([](Dialog& d) { EXPECT_TRUE(laidOut(d.selectButton)); }), press(&Dialog::addCategoryButton),
                   with<CategoryDialog>([](CategoryDialog& c) {
                       // The add-only category screen labels its save button "Save", and accepting
                       // also closes it, so the next step already finds the product dialog in
                       // front.
                       EXPECT_EQ(c.getSaveCloseButton().getText(), u"Save");
                       c.getNameField().setText(u"Bakery");
                       c.onAccept();
                   }),
                   on([](Dialog& d) {
                       // The dialog reloaded both lists after the category screen closed: Bakery
                       // is in the menu, and in the combo behind Food.
                       EXPECT_EQ(d.categoryMenu.getItems().size(), 2u);
                       EXPECT_EQ(d.categoryCombo.findItemByText(u"Bakery"), 1);
                   }),
                   press(&Dialog::selectButton), press(&Dialog::editButton), pick<ProductSearchDialog>(key),
                   press(&Dialog::selectButton)},
                  1, &selected);
    EXPECT_EQ(result, 1);
    // Read in runDialog after the modal loop has ended, so the key has to survive the closing of
    // the dialog.
    EXPECT_EQ(selected, key);
    EXPECT_EQ(shown, std::vector<std::string>{"Nothing selected: No record is currently selected"});
    // Stored as STOCK without being told to, which is what makes it show up in this dialog's menu.
    EXPECT_EQ(single("SELECT Name, CategoryType FROM Category WHERE Name = 'Bakery'"), "Bakery|STOCK");
}

// The wholesale edition's "New Department" selects the department it closed with.
TEST_F(ProductDialogTest, NewDepartmentSelectsTheDepartmentSavedAndClosed)
{
    EditionScope edition(u"VexaWholesale");
    // The button is laid out in the wholesale edition alone, hence the scope above. Accepting the
    // department closes its dialog, and the combo must then have reloaded and moved to the new
    // entry.
    runDialog({press(&Dialog::newDepartmentButton), with<DepartmentDialog>([](DepartmentDialog& dd) {
                   dd.getNameField().setText(u"Garden");
                   dd.onAccept();
               }),
               on([](Dialog& d) { EXPECT_EQ(d.departmentCombo.getSelectedText(), u"Garden"); }),
               press(&Dialog::closeButton)});
    EXPECT_TRUE(shown.empty()) << shown.front();
}

// The restaurant: a category's items as buttons on the first card, an item opened on the
// second, and Cancel or a save going back.
TEST_F(ProductDialogTest, TheRestaurantShowsTheItemsOfTheCategoryThenTheItem)
{
    EditionScope edition(u"VexaRestaurant");
    const tyxString pizzas = category(u"Pizzas", 1);
    const tyxString other = category(u"Salads", 2);
    // Has colours and a picture of its own, in contrast to Funghi, which leaves the colours unset
    // and so falls back to the theme.
    const tyxString margherita = product(u"P1", u"Margherita", pizzas, [](ProductRecord& r) {
        r.BackgroundColor = tyxColor(200, 40, 40);
        r.ForegroundColor = tyxColor(255, 255, 0);
        r.Color = u"Red";
        r.Picture = u"add.gif";
    });
    // A picture name that carries a path is expected to give no image: its button shows "-" where
    // Margherita shows "picture".
    const tyxString funghi = product(u"P2", u"Funghi", pizzas, [](ProductRecord& r) { r.Picture = u"../secret.gif"; });
    product(u"S1", u"Caesar", other);
    // P1 gets 2 and the others get 1, so Funghi comes before Margherita although it was saved
    // after it. The button indexes below rely on this.
    exec("UPDATE Product SET SortOrder = CASE Sku WHEN 'P1' THEN 2 ELSE 1 END");
    // An inactive product in the same category. The grid must leave it out, so two buttons are
    // expected and not three.
    exec("INSERT INTO Product (tyxuid, Sku, Name, CategoryID, isactive) VALUES ('gone', 'P3', 'Gone', '" +
         utf8(pizzas) + "', 'N')");
    // Describes each button as caption|key|picture or -|face colour|text colour, in grid order.
    // For the picture only its presence counts, as the full path depends on the installation.
    const auto buttons = [](const Dialog& d) {
        std::string all;
        for (const ButtonGridItem& b : d.itemGrid.getButtons())
            all += utf8(b.captionLines.front()) + "|" + utf8(b.id) + "|" + (b.imagePath.isEmpty() ? "-" : "picture") +
                   "|" + utf8(b.faceColor.toString()) + "|" + utf8(b.textColor.toString()) + ";";
        return all;
    };
    const Step clickFirstCategory = [](tyxWindow& w, native::WindowHandle h) {
        auto& d = dynamic_cast<Dialog&>(w);
        w.paintNow();
        clickAt(h, d.categoryMenu.getItems().front().itemRect);
    };
    // Index 1 is Margherita, which the sort order puts second. The count is asserted first, so a
    // grid that is not loaded fails here and not by reading past its end.
    const Step clickMargherita = [](tyxWindow& w, native::WindowHandle h) {
        auto& d = dynamic_cast<Dialog&>(w);
        w.paintNow();
        ASSERT_EQ(d.itemGrid.getButtons().size(), 2u);
        clickAt(h, d.itemGrid.getButtons()[1].bounds);
    };
    runDialog({on([](Dialog& d) {
                   EXPECT_EQ(d.getTitle(), u"Item Setup");
                   EXPECT_EQ(d.cards.getCurrentCardName(), u"CategoryItems");
                   EXPECT_TRUE(d.itemGrid.getButtons().empty());
               }),
               press(&Dialog::rearrangeItemsButton), clickFirstCategory, on([&](Dialog& d) {
                   EXPECT_EQ(d.getCurrentCategory(), pizzas);
                   EXPECT_EQ(buttons(d), "Funghi|" + utf8(funghi) + "|-|" + utf8(defaultButtonColor().toString()) + "|" +
                                             utf8(defaultButtonTextColor().toString()) + ";Margherita|" + utf8(margherita) +
                                             "|picture|200,40,40|255,255,0;");
               }),
               snapshot("product-setup-restaurant-items"), on([](Dialog& d) {
                   // An item's button is drawn in its own colours, the others in the theme's.
                   native::Surface surface;
                   // The grid is painted at its own bounds, so the surface has to be large enough
                   // to contain them for the sampled pixels to lie on it.
                   ASSERT_TRUE(surface.create(1400, 1200));
                   tyxGraphics graphics;
                   graphics.getNativeGraphic()->attachDC(&surface);
                   d.itemGrid.paint(&graphics, d.itemGrid.getBounds());
                   // Samples four pixels in from the right edge and three up from the bottom. That
                   // point has to show bare button face; a border, caption or picture there would
                   // give another colour.
                   const auto faceNearBottom = [&surface](const tyxRect& b) {
                       return surface.pixel(b.getRight() - 4, b.getBottom() - 3);
                   };
                   const native::Color red = faceNearBottom(d.itemGrid.getButtons()[1].bounds);
                   // A tolerance of 8 leaves room for shading: any red from 192 to 208 passes.
                   EXPECT_NEAR(red.red, 200, 8);
                   EXPECT_NEAR(red.green, 40, 8);
                   EXPECT_NEAR(red.blue, 40, 8);
                   const native::Color theme = faceNearBottom(d.itemGrid.getButtons()[0].bounds);
                   EXPECT_NEAR(theme.red, defaultButtonColor().red, 8);
                   EXPECT_NEAR(theme.green, defaultButtonColor().green, 8);
               }),
               clickMargherita, on([](Dialog& d) {
                   EXPECT_EQ(d.cards.getCurrentCardName(), u"ItemDetail");
                   EXPECT_EQ(d.headline.getText(), u"Editing Product: Margherita");
                   EXPECT_EQ(d.backgroundField.getColor().toString(), u"200,40,40");
               }),
               press(&Dialog::cancelButton),
               on([](Dialog& d) { EXPECT_EQ(d.cards.getCurrentCardName(), u"CategoryItems"); }),
               press(&Dialog::newButton), on([&](Dialog& d) {
                   EXPECT_EQ(d.cards.getCurrentCardName(), u"ItemDetail");
                   // "New" starts the item in the category whose buttons were on screen.
                   EXPECT_EQ(d.categoryCombo.getSelectedValue(), pizzas);
                   EXPECT_EQ(d.headline.getText(), u"New Product");
                   d.skuField.setText(u"P4");
                   d.nameField.setText(u"Marinara");
                   d.priceField.setText(u"8");
                   d.costField.setText(u"3");
                   EXPECT_FALSE(d.comboItemsButton.isEnabled());
               }),
               press(&Dialog::comboBox), on([](Dialog& d) { EXPECT_TRUE(d.comboItemsButton.isEnabled()); }),
               press(&Dialog::saveButton), on([](Dialog& d) {
                   EXPECT_EQ(d.cards.getCurrentCardName(), u"CategoryItems");
                   // The grid was loaded again after the save and now includes P4. No "Saved!" box
                   // appears in this edition, as the list of boxes at the end shows.
                   EXPECT_EQ(d.itemGrid.getButtons().size(), 3u);
                   EXPECT_EQ(d.nameField.getText(), u"Marinara") << "the saved item stays in the form";
               }),
               press(&Dialog::closeButton)});
    // The only box of the session, from pressing "Rearrange Items" before any category was chosen.
    EXPECT_EQ(shown, std::vector<std::string>{": Please select a category first"});
    EXPECT_EQ(single("SELECT Name, CategoryID, IsCombo FROM Product WHERE Sku = 'P4'"), "Marinara|" + utf8(pizzas) + "|Y");
}

// "Rearrange Items" reorders the current category's buttons; "Rearrange Categories" reorders
// the menu and empties the grid until a category is chosen again.
TEST_F(ProductDialogTest, TheRearrangersReloadWhatTheyReordered)
{
    EditionScope edition(u"VexaRestaurant");
    const tyxString pizzas = category(u"Pizzas", 1);
    category(u"Salads", 2);
    product(u"P1", u"Margherita", pizzas);
    product(u"P2", u"Funghi", pizzas);
    // Fixes the starting order as Margherita, Funghi, so that moving the last one up has a visible
    // effect.
    exec("UPDATE Product SET SortOrder = CASE Sku WHEN 'P1' THEN 1 ELSE 2 END");
    // Item captions first, then those of the menu, in one string. An emptied grid shows up as a
    // text that begins with the categories.
    const auto captions = [](const Dialog& d) {
        std::string all;
        for (const ButtonGridItem& b : d.itemGrid.getButtons())
            all += utf8(b.captionLines.front()) + ";";
        for (const tyxButtonMenu::Item& item : d.categoryMenu.getItems())
            all += utf8(item.caption) + ";";
        return all;
    };
    // Selects the last entry, moves it up once and confirms: Margherita, Funghi becomes Funghi,
    // Margherita. The expected count is checked first, because the entry clicked is the one at
    // count - 1.
    const auto moveLastUpThenOk = [](std::size_t count) -> Step {
        return [count](tyxWindow& w, native::WindowHandle h) {
            auto* rearranger = dynamic_cast<tyxRearrangerDialog*>(&w);
            ASSERT_NE(rearranger, nullptr);
            std::vector<tyxProperty> items;
            rearranger->getItems(items);
            ASSERT_EQ(items.size(), count);
            clickAt(h, rearranger->getRearranger().getEntry(static_cast<int>(count) - 1).rectangle);
            clickAt(h, rearranger->getRearranger().getUpButton());
            clickAt(h, rearranger->getOkButton().getBounds());
        };
    };
    const Step clickFirstCategory = [](tyxWindow& w, native::WindowHandle h) {
        auto& d = dynamic_cast<Dialog&>(w);
        w.paintNow();
        clickAt(h, d.categoryMenu.getItems().front().itemRect);
    };
    runDialog({clickFirstCategory, on([&](Dialog& d) { EXPECT_EQ(captions(d), "Margherita;Funghi;Pizzas;Salads;"); }),
               press(&Dialog::rearrangeItemsButton), moveLastUpThenOk(2),
               on([&](Dialog& d) { EXPECT_EQ(captions(d), "Funghi;Margherita;Pizzas;Salads;"); }),
               press(&Dialog::rearrangeCategoriesButton), moveLastUpThenOk(2), on([&](Dialog& d) {
                   // No item captions in front: the grid is empty, although the check below finds
                   // Pizzas still current.
                   EXPECT_EQ(captions(d), "Salads;Pizzas;");
                   EXPECT_EQ(d.getCurrentCategory(), pizzas) << "the current category stays chosen";
               }),
               press(&Dialog::closeButton)});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // Read from the database, so the new order was stored and did not just change on screen.
    EXPECT_EQ(single("SELECT group_concat(Sku, ',') FROM (SELECT Sku FROM Product ORDER BY SortOrder)"), "P2,P1");
}

// The administration's "Product Setup" opens the screen in mode 0; a product on it.
TEST_F(ProductDialogTest, TheAdministrationOpensTheEditor)
{
    EditionScope edition(u"VexaRetail");
    const tyxString food = category(u"Hardware", 1);
    category(u"Garden", 2);
    const tyxString key = product(u"HAM-16", u"Claw hammer 16oz", food, [](ProductRecord& r) {
        r.Price = 24.99;
        r.ProductCost = 11.5;
        r.WholesalePrice = 18;
        r.Make = u"Forge";
        r.Weight = u"0.7kg";
        r.MinimumInventory = 5;
        r.CurrentInventory = 14;
    });
    // Calls the fixture's run directly, because openAdminScreen builds and shows the dialog
    // itself; runDialog would construct one of its own and bypass the route under test.
    run({press(&Dialog::editButton), pick<ProductSearchDialog>(key), on([](Dialog& d) {
             // Without a "Select" button the dialog is not in its picking mode.
             EXPECT_FALSE(laidOut(d.selectButton));
             EXPECT_EQ(d.nameField.getText(), u"Claw hammer 16oz");
         }),
         snapshot("product-setup-retail"), press(&Dialog::closeButton)},
        [](tyxFrame& main) { openAdminScreen(AdminScreen::ProductSetup, &main); });
    EXPECT_TRUE(shown.empty()) << shown.front();
}

} // namespace
