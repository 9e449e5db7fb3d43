// Product look-up by SKU or name and the choice of a serial-numbered unit, over a real
// shop database; choosers are answered by posted clicks and keys.
#include "SearchFixture.h"

#include "app/search/ProductLookup.h"
#include "app/search/SearchDialog.h"

#include <functional>

namespace {

class ProductLookup : public SearchFixture {
protected:
    void addProduct(const std::string& key, const std::string& sku, const std::string& name,
                    const std::string& serialized = "N", const std::string& active = "Y")
    {
        exec("INSERT INTO Product (tyxuid, Sku, Name, IsSerialized, isactive, lastupdatedate, lastupdatetime) VALUES ('"
             + key + "', '" + sku + "', '" + name + "', '" + serialized + "', '" + active + "', '20260101', '"
             + std::to_string(100000 + counter++) + "')");
    }
    void addPart(const std::string& product, const std::string& serial, const std::string& inStock = "Y",
                 const std::string& active = "Y")
    {
        exec("INSERT INTO ProductPart (tyxuid, ProductID, SerialNumber, IsInStock, isactive) VALUES ('" + product
             + serial + "', '" + product + "', '" + serial + "', '" + inStock + "', '" + active + "')");
    }
    struct Found {
        int result = -1;
        int cancelled = -1;
        std::string key;
    };
    Found find(std::vector<Step> script, const char16_t* sku, const char16_t* name)
    {
        Found found;
        run(std::move(script), [&](tyxFrame& main) {
            ProductRecord product;
            found.result = findProductBySkuOrName(&main, sku, name, product, found.cancelled);
            found.key = product.tyxuid.toUtf8();
        });
        return found;
    }
    static Step chooser(const std::string& title, std::vector<std::string> listed)
    {
        return with<SearchDialog>([title, listed](SearchDialog& d) {
            EXPECT_EQ(d.getTitle().toUtf8(), title);
            std::vector<std::string> keys;
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, d.getKeyColumn(), text);
                keys.push_back(text.toUtf8());
            }
            EXPECT_EQ(keys, listed);
        });
    }
    static Step pickRow(std::int64_t row)
    {
        return with<SearchDialog>([row](SearchDialog& d) {
            d.getGrid().setSelectedRow(row);
            d.select();
        });
    }
    int counter = 0;
};

TEST_F(ProductLookup, FindsBySkuOrNameAndAsksOnlyWhenSeveralMatch)
{
    addProduct("P1", "A123", "Blue Widget");
    addProduct("P2", "XAB1", "Red Widget");
    addProduct("P3", "B777", "Green Gadget");
    addProduct("P4", "Z999", "Old Widget", "N", "N");
    addProduct("P5", "", "Plain Thing");
    addProduct("P6", "", "Other Thing");
    struct Case {
        const char16_t* sku;
        const char16_t* name;
        std::vector<Step> script;
        int result, cancelled;
        std::string key;
    };
    std::vector<Case> cases;
    cases.push_back({u"12", u"", {}, 1, 0, "P1"});
    cases.push_back({u"ab", u"", {}, 1, 0, "P2"}); // letter case ignored
    cases.push_back({u"12", u"Gadget", {}, 1, 0, "P1"}); // the name is ignored with a SKU
    cases.push_back({u"", u"gadget", {}, 1, 0, "P3"});
    cases.push_back({u"", u"plain", {}, 1, 0, "P5"}); // a product without a SKU, found by name
    cases.push_back({u"Z999", u"", {}, 0, 0, ""}); // deactivated: never found
    cases.push_back({u"nothing", u"", {}, 0, 0, ""});
    cases.push_back({u"", u"", {}, 0, 0, ""});
    // Several matches open the chooser, in Name order.
    cases.push_back({u"", u"widget", {chooser("Product Selection", {"P1", "P2"}), pickRow(1)}, 1, 0, "P2"});
    cases.push_back({u"1", u"", {chooser("SKU Selection", {"P1", "P2"}), pressKey(native::vk::escape)}, 0, 1, ""});
    for (Case& c : cases) {
        SCOPED_TRACE(tyxString(c.sku).toUtf8() + "/" + tyxString(c.name).toUtf8());
        const Found found = find(std::move(c.script), c.sku, c.name);
        EXPECT_EQ(found.result, c.result);
        EXPECT_EQ(found.cancelled, c.cancelled);
        if (c.result == 1) {
            EXPECT_EQ(found.key, c.key);
        }
    }
    EXPECT_TRUE(shown.empty());
}

// A SKU typed whole is taken at once even when it is a part of other SKUs; only a SKU
// that no active product has exactly is searched for as a part.
TEST_F(ProductLookup, AWholeSkuIsTakenBeforeTheSkusContainingIt)
{
    addProduct("E1", "A12", "Short Sku");
    addProduct("E2", "A123", "Middle Sku");
    addProduct("E3", "XA1234", "Long Sku");
    addProduct("E4", "OLD-7", "Retired", "N", "N");
    addProduct("E5", "OLD-77", "Current");
    addProduct("E6", "Tw\u00e9-1", "Twin One");
    addProduct("E7", "TW\u00e9-1", "Twin Two"); // the same SKU but for letter case, against the rule
    struct Case {
        const char16_t* sku;
        std::vector<Step> script;
        int result, cancelled;
        std::string key;
    };
    std::vector<Case> cases;
    cases.push_back({u"A12", {}, 1, 0, "E1"});  // a part of A123 and XA1234, yet exact
    cases.push_back({u"a123", {}, 1, 0, "E2"}); // letter case ignored
    cases.push_back({u"xa1234", {}, 1, 0, "E3"});
    // No exact SKU: the parts, one match taken at once, several listed.
    cases.push_back({u"1234", {}, 1, 0, "E3"});
    cases.push_back({u"A1", {chooser("SKU Selection", {"E3", "E2", "E1"}), pickRow(2)}, 1, 0, "E1"});
    // A retired product's exact SKU is no match; the active one containing it is.
    cases.push_back({u"OLD-7", {}, 1, 0, "E5"});
    // Two active products with the same SKU: the cashier chooses, as among parts.
    cases.push_back({u"tw\u00e9-1", {chooser("SKU Selection", {"E6", "E7"}), pickRow(1)}, 1, 0, "E7"});
    cases.push_back({u"A129", {}, 0, 0, ""});
    for (Case& c : cases) {
        SCOPED_TRACE(tyxString(c.sku).toUtf8());
        const Found found = find(std::move(c.script), c.sku, u"ignored name");
        EXPECT_EQ(found.result, c.result);
        EXPECT_EQ(found.cancelled, c.cancelled);
        if (c.result == 1) {
            EXPECT_EQ(found.key, c.key);
        }
    }
    EXPECT_TRUE(shown.empty());
}

// The exact read runs again and again on one connection: each answer follows the product
// table as it is at that moment.
TEST_F(ProductLookup, TheExactReadFollowsTheTableAcrossLookups)
{
    addProduct("K1", "KEEP-1", "Kept One");
    addProduct("K2", "KEEP-10", "Kept Ten");
    auto saved = [&](const char16_t* sku, const char16_t* name) {
        ProductRecord product;
        product.Sku = sku;
        product.Name = name;
        product.CategoryID = u"C";
        tyxString error;
        EXPECT_EQ(product.save(error), 1) << error.toUtf8();
        return product.tyxuid.toUtf8();
    };
    std::string added;
    struct Case {
        const char* step;
        std::function<void()> change;
        const char16_t* sku;
        std::vector<Step> script;
        int result;
        std::string key; // "added": the product the case saved
    };
    std::vector<Case> cases;
    cases.push_back({"as stored", [] {}, u"KEEP-1", {}, 1, "K1"});
    cases.push_back({"letter case", [] {}, u"keep-1", {}, 1, "K1"});
    cases.push_back({"a product added", [&] { added = saved(u"KEEP-2", u"Kept Two"); }, u"KEEP-2", {}, 1, "added"});
    cases.push_back({"its SKU changed, old SKU",
                     [&] {
                         tyxString error;
                         EXPECT_EQ(ProductRecord::renameSku(utf8ToWide(added), u"KEEP-2", u"KEEP-3", error), 1)
                             << error.toUtf8();
                     },
                     u"KEEP-2", {}, 0, ""});
    cases.push_back({"its SKU changed, new SKU", [] {}, u"kEEP-3", {}, 1, "added"});
    // Deactivated: the exact SKU is gone, and KEEP-10 is the one product containing it.
    cases.push_back({"deactivated", [&] { exec("UPDATE Product SET isactive = 'N' WHERE tyxuid = 'K1'"); }, u"KEEP-1",
                     {}, 1, "K2"});
    cases.push_back({"back again", [&] { exec("UPDATE Product SET isactive = 'Y' WHERE tyxuid = 'K1'"); }, u"KEEP-1",
                     {}, 1, "K1"});
    // A second active product with the same SKU: the cashier chooses, as among parts.
    cases.push_back({"shared",
                     [&] { addProduct("K4", "Keep-1", "Kept Twin"); },
                     u"KEEP-1",
                     {chooser("SKU Selection", {"K1", "K2", "K4"}), pickRow(0)},
                     1,
                     "K1"});
    cases.push_back({"shared, cancelled", [] {}, u"keep-1", {pressKey(native::vk::escape)}, 0, ""});
    for (Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.change();
        const Found found = find(std::move(c.script), c.sku, u"");
        EXPECT_EQ(found.result, c.result);
        if (c.result == 1) {
            EXPECT_EQ(found.key, c.key == "added" ? added : c.key);
        }
    }
    EXPECT_TRUE(shown.empty());
}

// The record's own finder of a sole SKU: how many have it, and the record loaded only when
// one does (cleared otherwise, whatever it held).
TEST_F(ProductLookup, ASoleSkuIsLoadedAndSeveralOrNoneClearTheRecord)
{
    addProduct("O1", "ONE", "Only One");
    addProduct("O2", "TWO", "Twin A");
    addProduct("O3", "two", "Twin B");
    addProduct("O4", "GONE", "Retired", "N", "N");
    struct Case {
        const char16_t* sku;
        int result, matches;
        std::string key, name;
    };
    const Case cases[] = {
        {u"one", 1, 1, "O1", "Only One"},
        {u"TWO", 0, 2, "", ""},
        {u"GONE", 0, 0, "", ""},
        {u"ON", 0, 0, "", ""}, // a part of a SKU is no match here
        {u"ONE' OR '1'='1", 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tyxString(c.sku).toUtf8());
        ProductRecord product;
        product.tyxuid = u"stale";
        product.Name = u"stale";
        int matches = -1;
        EXPECT_EQ(product.findOnlyBySku(c.sku, &matches), c.result);
        EXPECT_EQ(matches, c.matches);
        EXPECT_EQ(product.tyxuid.toUtf8(), c.key);
        EXPECT_EQ(product.Name.toUtf8(), c.name);
    }
}

TEST_F(ProductLookup, ASerializedProductNeedsAnActiveUnit)
{
    addProduct("S1", "SER-1", "Phone One", "Y");
    addPart("S1", "IMEI-1", "Y", "N");
    addPart("S1", "IMEI-2", "N", "N");
    addProduct("S2", "SER-2", "Phone Two", "Y");
    addPart("S2", "IMEI-3", "N");
    Found refused = find({}, u"SER-1", u"");
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.cancelled, 1);
    EXPECT_EQ(shown, std::vector<std::string>{
                         "Invalid product setup: The product [Phone One] was setup as serialized, but NO parts were "
                         "added. To fix this problem, either mark the product as Non-serialized, or add at least 1 part "
                         "to this product under product setup."});
    shown.clear();
    Found accepted = find({}, u"SER-2", u"");
    EXPECT_EQ(accepted.result, 1);
    EXPECT_EQ(accepted.key, "S2");
    EXPECT_TRUE(shown.empty());
}

TEST_F(ProductLookup, ChoosesTheUnitOfAProduct)
{
    addProduct("S1", "SER-1", "Phone One", "Y");
    addPart("S1", "ONE", "N"); // sold, and the only unit
    addProduct("S2", "SER-2", "Phone Two", "Y");
    addPart("S2", "B-2");
    addPart("S2", "A-1", "N");
    addPart("S2", "C-3");
    addProduct("S3", "SER-3", "Phone Three", "Y");
    addPart("S3", "OTHER");
    struct Case {
        const char16_t* product;
        int inStockOnly;
        std::vector<Step> script;
        int result, cancelled;
        std::string serial;
    };
    std::vector<Case> cases;
    cases.push_back({u"S1", 1, {}, 1, 0, "ONE"}); // one unit: taken whatever its stock flag
    cases.push_back({u"NONE", 1, {}, 1, 0, ""});  // no units: go on without a serial number
    cases.push_back({u"S2", 1, {chooser("Part Selection", {"B-2", "C-3"}), pickRow(1)}, 1, 0, "C-3"});
    cases.push_back({u"S2", 0, {chooser("Part Selection", {"A-1", "B-2", "C-3"}), pickRow(0)}, 1, 0, "A-1"});
    cases.push_back({u"S2", 1, {pressKey(native::vk::escape)}, 0, 1, ""});
    // A unit of another product, picked after "Show All", is not settled.
    cases.push_back({u"S2",
                     1,
                     {click<SearchDialog>(
                          [](SearchDialog& d) -> const tyxComponent& { return d.getPanel().getShowAllButton(); }),
                      chooser("Part Selection", {"A-1", "B-2", "C-3", "ONE", "OTHER"}), pickRow(4)},
                     0,
                     0,
                     ""});
    for (Case& c : cases) {
        SCOPED_TRACE(tyxString(c.product).toUtf8() + " " + std::to_string(c.inStockOnly));
        int result = -1, cancelled = -1;
        std::string serial = "<unset>";
        run(std::move(c.script), [&](tyxFrame& main) {
            ProductPartRecord part;
            part.SerialNumber = u"stale";
            result = chooseProductPart(&main, c.product, part, cancelled, c.inStockOnly);
            serial = part.SerialNumber.toUtf8();
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(cancelled, c.cancelled);
        if (c.result == 1) {
            EXPECT_EQ(serial, c.serial);
        }
    }
    EXPECT_TRUE(shown.empty());
}

} // namespace
