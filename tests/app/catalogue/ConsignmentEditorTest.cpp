#include "CatalogueFixture.h"

#include "app/catalogue/ConsignmentEditor.h"
#include "app/catalogue/ProductConsignmentDialog.h"
#include "app/records/ConsignmentRecord.h"
#include "app/records/ProductPartRecord.h"
#include "framework/platform/VirtualKey.h"

#include <string>
#include <vector>

namespace {

using Detail = ProductConsignmentDialog;

class ConsignmentEditorTest : public CatalogueFixture {
protected:
    struct Outcome {
        int result = -1;
        bool flag = false;
    };
    // editConsignment over the frame; flag starts as given, to show whether it was set.
    Outcome edit(const tyxString& product, const tyxString& partId, std::vector<Step> script, bool flag = false)
    {
        Outcome outcome;
        outcome.flag = flag;
        run(std::move(script), [&](tyxFrame& main) { outcome.result = editConsignment(&main, product, partId, outcome.flag); });
        return outcome;
    }
    tyxString part(const char16_t* product, const char16_t* serial)
    {
        ProductPartRecord record;
        record.ProductID = product;
        record.SerialNumber = serial;
        tyxString error;
        EXPECT_EQ(record.save(error), 1) << utf8(error);
        return record.getUid();
    }
    void detailRow(const std::string& key, const std::string& product, const std::string& serial,
                   const std::string& owner) const
    {
        exec("INSERT INTO Consignment (tyxuid, ProductID, SerialNumber, OwnerName, OwnerIdentification, "
             "MinimumSellingPrice) VALUES ('" + key + "', '" + product + "', '" + serial + "', '" + owner +
             "', 'ID " + owner + "', 12.5)");
    }
    static Step fill(bool checked, const char16_t* owner, const char16_t* price = u"")
    {
        return with<Detail>([=](Detail& d) {
            d.getConsignmentBox().setChecked(checked);
            d.getOwnerNameField().setText(owner);
            d.getOwnerIdentificationField().setText(u"DL 1234");
            if (*price)
                d.getPriceField().setText(price);
        });
    }
    static Step ok() { return click<Detail>([](Detail& d) -> const tyxComponent& { return d.getOkButton(); }); }
    // What the dialog shows: "checked|owner|identification|price".
    static Step shows(const std::string& expected, const char16_t* title)
    {
        return with<Detail>([=](Detail& d) {
            EXPECT_EQ(d.getTitle(), tyxString(title));
            EXPECT_EQ(std::string(d.getConsignmentBox().isChecked() ? "Y" : "N") + "|" +
                          utf8(d.getOwnerNameField().getText()) + "|" +
                          utf8(d.getOwnerIdentificationField().getText()) + "|" + utf8(d.getPriceField().getText()),
                      expected);
        });
    }
    std::string details() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT ProductID, SerialNumber, OwnerName, OwnerIdentification, "
                                           "MinimumSellingPrice FROM Consignment ORDER BY ProductID, SerialNumber"))
            all += row + ";";
        return all;
    }
    std::string flags() const
    {
        std::string all;
        for (const std::string& row : rows("SELECT SerialNumber, IsConsignment FROM ProductPart ORDER BY SerialNumber"))
            all += row + ";";
        return all;
    }
};

// The product's detail is its own row: a unit's row is neither shown for it nor saved over
// (its serial kept), and the product's row is stored beside it with an empty serial.
TEST_F(ConsignmentEditorTest, TheProductsDetailNeverTakesAUnitsRow)
{
    part(u"P1", u"SN-1");
    detailRow("K1", "P1", "SN-1", "Bob");
    exec("UPDATE ProductPart SET IsConsignment = 'Y'");
    // The unit's row alone: the product's lookup finds nothing, and a new product row is
    // refused by the record while a unit's row exists.
    Outcome outcome = edit(u"P1", tyxString(),
                           {shows("N|||0.00", u"Product Consignment Detail"), fill(true, u"Ann", u"20.00"), ok()});
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(shown, std::vector<std::string>{": The specified Product is already on consignment"});
    EXPECT_EQ(details(), "P1|SN-1|Bob|ID Bob|12.5;");

    // A product row stored before the unit's is the one shown and saved.
    detailRow("K0", "P1", "", "Ann");
    exec("UPDATE Consignment SET lastupdatedate = '20260101', lastupdatetime = '100000' WHERE tyxuid = 'K0'");
    exec("UPDATE Consignment SET lastupdatedate = '20260102', lastupdatetime = '200000' WHERE tyxuid = 'K1'");
    ConsignmentRecord newest;
    ASSERT_EQ(newest.findByProductID(u"P1"), 1);
    ASSERT_EQ(newest.getUid(), u"K1") << "the unit's row is the newer one";
    shown.clear();
    outcome = edit(u"P1", tyxString(),
                   {shows("Y|Ann|ID Ann|12.50", u"Product Consignment Detail"), snapshot("product-consignment"),
                    fill(true, u"Ann Lee", u"7.25"), ok()});
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(outcome.flag);
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(details(), "P1||Ann Lee|DL 1234|7.25;P1|SN-1|Bob|ID Bob|12.5;");
    EXPECT_EQ(flags(), "SN-1|Y;");
}

// Clearing the box deletes an existing detail (flag 0, result 1) and changes nothing where
// none exists (result 0); a cleared box needs no owner, a set one does; Cancel and Escape
// store nothing.
TEST_F(ConsignmentEditorTest, TheBoxStoresOrRemovesTheDetail)
{
    struct Case {
        const char* name;
        bool existing;
        std::vector<Step> script;
        int result;
        bool flag;
        std::string box;
        std::string details;
    };
    const auto cancel = click<Detail>([](Detail& d) -> const tyxComponent& { return d.getCancelButton(); });
    Case cases[] = {
        {"cleared, stored", true, {fill(false, u"")}, 1, false, "", ""},
        {"cleared, none", false, {fill(false, u"")}, 0, true, "", ""},
        {"set, no owner", false, {fill(true, u""), ok(), cancel}, 0, true, ": Please enter the owner name", ""},
        {"set, new", false, {fill(true, u"Cy", u"3.5")}, 1, true, "", "P1||Cy|DL 1234|3.5;"},
        {"cancelled", true, {fill(false, u""), cancel}, 0, true, "", "P1||Ann|ID Ann|12.5;"},
        {"escape", true, {fill(false, u""), pressKey(native::vk::escape)}, 0, true, "", "P1||Ann|ID Ann|12.5;"},
        {"enter", false, {fill(true, u"Dee"), pressKey(native::vk::returnKey)}, 1, true, "", "P1||Dee|DL 1234|0;"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Consignment");
        if (c.existing)
            detailRow("K0", "P1", "", "Ann");
        // The steps that close the dialog themselves come last; the others end with OK.
        std::vector<Step> script = c.script;
        if (script.size() == 1)
            script.push_back(ok());
        shown.clear();
        const Outcome outcome = edit(u"P1", tyxString(), std::move(script), true);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.flag, c.flag);
        EXPECT_EQ(shown, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        EXPECT_EQ(details(), c.details);
    }
}

// Two units of a product each carry their own detail and flag; an unknown unit says so.
TEST_F(ConsignmentEditorTest, EachUnitHasItsOwnDetail)
{
    const tyxString first = part(u"P1", u"SN-1");
    const tyxString second = part(u"P1", u"SN-2");
    Outcome outcome = edit(u"P1", first, {shows("N|||0.00", u"Part Consignment Detail"), fill(true, u"Ann"), ok()});
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(outcome.flag);
    outcome = edit(u"P1", second, {shows("N|||0.00", u"Part Consignment Detail"), fill(true, u"Bob", u"9"), ok()});
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(details(), "P1|SN-1|Ann|DL 1234|0;P1|SN-2|Bob|DL 1234|9;");
    EXPECT_EQ(flags(), "SN-1|Y;SN-2|Y;");

    // Edited again, the unit's own row is shown and updated.
    outcome = edit(u"P1", first, {shows("Y|Ann|DL 1234|0.00", u"Part Consignment Detail"), fill(true, u"Ann Lee"), ok()});
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(details(), "P1|SN-1|Ann Lee|DL 1234|0;P1|SN-2|Bob|DL 1234|9;");

    shown.clear();
    outcome = edit(u"P1", u"no-such-unit", {}, true);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.flag);
    EXPECT_EQ(shown, std::vector<std::string>{": Error retrieving the selected part record from the database"});
}

} // namespace
