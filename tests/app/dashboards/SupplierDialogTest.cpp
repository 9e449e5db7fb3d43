#include "DashboardDialogScript.h"

#include "app/dashboards/DashboardScreens.h"
#include "app/dashboards/SupplierDialog.h"
#include "app/records/BusinessSettingsRecord.h"
#include "app/records/SupplierRecord.h"
#include "app/search/RecordFormOpeners.h"
#include "app/search/SupplierSearchDialog.h"
#include "app/shell/AdminScreens.h"
#include "framework/platform/VirtualKey.h"
#include "framework/ui/tyxLabel.h"

namespace {

using Form = SupplierDialog;

// What the caller of the form saw after its modal run.
struct Outcome {
    bool saved = false;
    bool selected = false;
    std::string id;
    std::string name;
};

std::string placed(const tyxButton& button) { return button.getParent() != nullptr ? "placed" : "-"; }

class SupplierDialogTest : public DashboardDialogScript {
protected:
    void TearDown() override
    {
        clearAdminScreenOpeners();
        setSupplierFormOpener({});
        DashboardDialogScript::TearDown();
    }

    Outcome runForm(bool selectMode, std::vector<Step> script)
    {
        Outcome outcome;
        run(std::move(script), [&](tyxFrame& main) {
            Form form(selectMode);
            form.showModal(&main);
            outcome.saved = form.isSaved();
            tyxString id, name;
            outcome.selected = form.getSelectedSupplier(id, name);
            outcome.id = utf8(id);
            outcome.name = utf8(name);
        });
        return outcome;
    }

    static Step fill(std::function<void(Form&)> action) { return with<Form>(std::move(action)); }
    static Step clickButton(const tyxButton& (Form::*button)() const)
    {
        return click<Form>([button](Form& d) -> const tyxComponent& { return (d.*button)(); });
    }
    static Step named(const char16_t* name, const char16_t* line1 = u"", const char16_t* line2 = u"")
    {
        return fill([=](Form& d) {
            d.getNameField().setText(name);
            d.getAddressLine1Field().setText(line1);
            d.getAddressLine2Field().setText(line2);
        });
    }
    // Picks the search's row of that name, as a double click would.
    static Step pick(const char16_t* name)
    {
        return with<SearchDialog>([name](SearchDialog& d) {
            EXPECT_EQ(d.getCustomButtonCount(), 0) << "no New Supplier inside the supplier form";
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, u"name", text);
                if (text == name) {
                    d.getGrid().setSelectedRow(row);
                    d.select();
                    return;
                }
            }
            std::string seen;
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString text;
                d.getGrid().getCellText(row, u"name", text);
                seen += utf8(text) + ";";
            }
            ADD_FAILURE() << "no row of " << utf8(name) << " among " << d.getGrid().getRowCount() << ": " << seen;
        });
    }

    // A stored supplier, with the columns given set straight on the row.
    tyxString storedSupplier(const char16_t* name, const std::string& assignments = "")
    {
        SupplierRecord supplier;
        supplier.Name = name;
        supplier.AddressLine1 = u"1 Dock Road";
        tyxString error;
        EXPECT_EQ(supplier.save(error), 1) << utf8(error);
        if (!assignments.empty())
            exec("UPDATE Supplier SET " + assignments + " WHERE tyxuid='" + utf8(supplier.getUid()) + "'");
        return supplier.getUid();
    }
    std::string column(const std::string& columns, const std::string& where) const
    {
        return single("SELECT " + columns + " FROM Supplier WHERE " + where);
    }
    static std::vector<std::string> items(tyxComboBox& box)
    {
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(box.getItemCount()); ++i) {
            tyxString text, value;
            box.getItem(i, text, value);
            out.push_back(utf8(text) + (text == value ? "" : "=" + utf8(value)));
        }
        return out;
    }
};

TEST_F(SupplierDialogTest, EachModeAndEditionShowsItsButtonsAndSaveAndCloseHandsBackTheSupplier)
{
    struct Case {
        const char* name;
        bool select;
        const char16_t* edition;
        std::string title;
        // Find, Save, Save and Close (or Save/Select), Close (or Cancel).
        std::vector<std::string> buttons;
        std::vector<std::string> captions;
    } cases[] = {
        {"retail, administration", false, u"VexaRetail", "Supplier Setup", {"placed", "placed", "placed", "placed"},
         {"Find Supplier", "Save", "Save and Close", "Close"}},
        {"retail, select mode", true, u"VexaRetail", "Supplier Setup", {"placed", "-", "placed", "placed"},
         {"Find Supplier", "Save", "Save/Select", "Cancel"}},
        {"cellular, administration", false, u"VexaCellular", "Supplier and Carriers Setup",
         {"placed", "placed", "placed", "placed"}, {"Find Supplier/Carrier", "Save", "Save and Close", "Close"}},
        {"cellular, select mode", true, u"VexaCellular", "Supplier and Carriers Setup",
         {"placed", "-", "placed", "placed"}, {"Find Supplier/Carrier", "Save", "Save/Select", "Cancel"}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setEdition(c.edition);
        const std::u16string name = u"Acme " + std::u16string(1, static_cast<char16_t>(u'A' + number++));
        const Outcome outcome = runForm(
            c.select, {fill([&c](Form& d) {
                           EXPECT_EQ(utf8(d.getTitle()), c.title);
                           EXPECT_EQ((std::vector<std::string>{placed(d.getFindButton()), placed(d.getSaveButton()),
                                                               placed(d.getSaveAndCloseButton()),
                                                               placed(d.getCloseButton())}),
                                     c.buttons);
                           EXPECT_EQ((std::vector<std::string>{
                                         utf8(d.getFindButton().getText()), utf8(d.getSaveButton().getText()),
                                         utf8(d.getSaveAndCloseButton().getText()), utf8(d.getCloseButton().getText())}),
                                     c.captions);
                           EXPECT_TRUE(d.getNameField().hasFocus());
                       }),
                       named(name.c_str()), clickButton(&Form::getSaveAndCloseButton)});
        const std::string key = column("tyxuid", "Name='" + utf8(tyxString(name.c_str())) + "'");
        ASSERT_NE(key, "<none>");
        EXPECT_TRUE(outcome.saved);
        EXPECT_TRUE(outcome.selected);
        EXPECT_EQ(outcome.id, key);
        EXPECT_EQ(outcome.name, utf8(tyxString(name.c_str())));
        // No term was picked: none is stored.
        EXPECT_EQ(column("PaymentTerm", "tyxuid='" + key + "'"), "");
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(SupplierDialogTest, SaveEmptiesTheFormAndCloseReportsNotSavedButKeepsTheSupplier)
{
    const Outcome outcome =
        runForm(false, {named(u"Harbor Foods", u"4 Pier St", u"Bay City"),
                        fill([](Form& d) {
                            d.getAccountNumberField().setText(u"AC-77");
                            d.getPaymentTermBox().setSelectedText(u"NET-30");
                        }),
                        clickButton(&Form::getSaveButton),
                        fill([](Form& d) {
                            for (tyxTextField* field : {&d.getNameField(), &d.getAddressLine1Field(),
                                                        &d.getAddressLine2Field(), &d.getAccountNumberField()})
                                EXPECT_EQ(utf8(field->getText()), "");
                            EXPECT_EQ(d.getPaymentTermBox().getSelectedIndex(), -1);
                            EXPECT_TRUE(d.getNameField().hasFocus());
                            EXPECT_TRUE(d.getRecord().getUid().isEmpty()) << "ready for the next supplier";
                        }),
                        clickButton(&Form::getCloseButton)});
    const std::string key = column("tyxuid", "Name='Harbor Foods'");
    EXPECT_EQ(column("AddressLine1 || '|' || AddressLine2 || '|' || AccountNumber || '|' || PaymentTerm",
                     "tyxuid='" + key + "'"),
              "4 Pier St|Bay City|AC-77|NET-30");
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.selected);
    EXPECT_EQ(outcome.id, key);
    EXPECT_EQ(outcome.name, "Harbor Foods");

    // Escape leaves as Close does; Enter saves and closes.
    EXPECT_FALSE(runForm(false, {named(u"Escaped"), pressKey(native::vk::escape)}).saved);
    EXPECT_TRUE(runForm(true, {named(u"Entered"), pressKey(native::vk::returnKey)}).saved);
    EXPECT_EQ(column("COUNT(*)", "Name IN ('Escaped', 'Entered')"), "1");
    EXPECT_TRUE(shown.empty());
}

TEST_F(SupplierDialogTest, RefusedSavesShowTheRecordsReasonAndKeepTheForm)
{
    storedSupplier(u"Harbor Foods");
    struct Case {
        const char16_t* name;
        const char16_t* line1;
        std::vector<std::string> boxes;
        int rows;
    } cases[] = {
        {u"", u"1 Dock Road", {"Error saving the supplier: Supplier name is not set"}, 1},
        {u"Harbor Foods", u"1 Dock Road", {"Error saving the supplier: Record Already Exists"}, 1},
        {u"Harbor Foods", u"2 Dock Road", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(tyxString(c.name)) + " at " + utf8(tyxString(c.line1)));
        shown.clear();
        std::vector<Step> script = {named(c.name, c.line1), clickButton(&Form::getSaveButton)};
        if (!c.boxes.empty())
            script.push_back(fill([&c](Form& d) {
                EXPECT_EQ(d.getNameField().getText(), tyxString(c.name));
                EXPECT_EQ(d.getAddressLine1Field().getText(), tyxString(c.line1));
            }));
        script.push_back(clickButton(&Form::getCloseButton));
        const Outcome outcome = runForm(false, std::move(script));
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.selected, c.boxes.empty());
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(column("COUNT(*)", "1=1"), std::to_string(c.rows));
    }
}

TEST_F(SupplierDialogTest, PaymentTermsListNoneLastAndSelectStoredTermsInAnyCase)
{
    storedSupplier(u"Lower", "PaymentTerm='net-30'");
    storedSupplier(u"Unlisted", "PaymentTerm='NET-10'");
    struct Case {
        const char* name;
        const char16_t* supplier;
        std::string shown;
        std::function<void(Form&)> edit;
        std::string stored;
    } cases[] = {
        {"lower case selects its item", u"Lower", "NET-30", [](Form& d) { d.getAccountNumberField().setText(u"1"); },
         "NET-30"},
        {"another item picked", u"Lower", "NET-30", [](Form& d) { d.getPaymentTermBox().setSelectedText(u"NONE"); },
         "NONE"},
        // The previous supplier's term is not shown for it, nor stored on it.
        {"a term the list lacks stays", u"Unlisted", "", [](Form& d) { d.getAccountNumberField().setText(u"2"); },
         "NET-10"},
        {"until an item is picked", u"Unlisted", "", [](Form& d) { d.getPaymentTermBox().setSelectedText(u"NET-90"); },
         "NET-90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runForm(false, {fill([](Form& d) {
                            EXPECT_EQ(items(d.getPaymentTermBox()),
                                      (std::vector<std::string>{"NET-15", "NET-30", "NET-45", "NET-60", "NET-75",
                                                                "NET-90", "NONE"}));
                            EXPECT_EQ(d.getPaymentTermBox().getSelectedIndex(), -1) << "a new supplier has none";
                            d.getPaymentTermBox().setSelectedText(u"NET-75");
                        }),
                        clickButton(&Form::getFindButton), pick(u"Lower"), clickButton(&Form::getFindButton),
                        pick(c.supplier), fill([&c](Form& d) {
                            EXPECT_EQ(utf8(d.getPaymentTermBox().getSelectedText()), c.shown);
                            c.edit(d);
                        }),
                        clickButton(&Form::getSaveAndCloseButton)});
        EXPECT_EQ(column("PaymentTerm", "Name='" + utf8(tyxString(c.supplier)) + "'"), c.stored);
        exec("UPDATE Supplier SET PaymentTerm='" + std::string(c.supplier == std::u16string(u"Lower") ? "net-30" : "NET-10") +
             "' WHERE Name='" + utf8(tyxString(c.supplier)) + "'");
    }
    EXPECT_EQ(column("COUNT(*)", "1=1"), "2") << "the finds updated, no new row";
}

TEST_F(SupplierDialogTest, FindLoadsTheSupplierAndTheTelephoneFollowsTheBusinessMask)
{
    BusinessSettingsRecord settings;
    ASSERT_EQ(settings.loadActive(), 1);
    settings.TelephoneMask = u"###-###-####";
    tyxString error;
    ASSERT_EQ(settings.save(error), 1) << utf8(error);
    const tyxString key = storedSupplier(
        u"Harbor Foods", "ContactTelephone='5550100123', ContactName='Ann Lee', AddressLine2='Bay City', "
                         "Website='harbor.test', ContactEmail='ann@harbor.test', AccountNumber='AC-1'");
    storedSupplier(u"Other");
    const Outcome outcome = runForm(
        false, {clickButton(&Form::getFindButton), pick(u"Harbor Foods"), fill([](Form& d) {
                    EXPECT_EQ(utf8(d.getTelephoneField().getEngine().getMask()), "###-###-####");
                    d.paintNow();
                    EXPECT_EQ(utf8(d.getTelephoneField().getDisplayedText()), "555-010-0123");
                    EXPECT_EQ(utf8(d.getContactNameField().getText()), "Ann Lee");
                    EXPECT_EQ(utf8(d.getAddressLine1Field().getText()), "1 Dock Road");
                    EXPECT_EQ(utf8(d.getAddressLine2Field().getText()), "Bay City");
                    EXPECT_EQ(utf8(d.getWebsiteField().getText()), "harbor.test");
                    EXPECT_EQ(utf8(d.getEmailField().getText()), "ann@harbor.test");
                    EXPECT_EQ(utf8(d.getAccountNumberField().getText()), "AC-1");
                    d.getTelephoneField().setText(tyxString());
                }),
                click<Form>([](Form& d) -> const tyxComponent& { return d.getTelephoneField(); }),
                pressKey(native::vk::home), type(u"4045550177"),
                fill([](Form& d) { EXPECT_EQ(utf8(d.getTelephoneField().getDisplayedText()), "404-555-0177"); }),
                clickButton(&Form::getSaveAndCloseButton)});
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.id, utf8(key));
    EXPECT_EQ(column("ContactTelephone || '|' || ContactName", "tyxuid='" + utf8(key) + "'"), "4045550177|Ann Lee");
    EXPECT_EQ(column("COUNT(*)", "1=1"), "2");

    // A search left without a pick changes nothing: the typed name stays, still a new supplier.
    const Outcome cancelled = runForm(false, {named(u"Typed"), clickButton(&Form::getFindButton),
                                              pressKey(native::vk::escape), fill([](Form& d) {
                                                  EXPECT_EQ(utf8(d.getNameField().getText()), "Typed");
                                                  EXPECT_TRUE(d.getRecord().getUid().isEmpty());
                                              }),
                                              clickButton(&Form::getCloseButton)});
    EXPECT_FALSE(cancelled.selected);
    EXPECT_TRUE(shown.empty()) << (shown.empty() ? "" : shown[0]);
}

TEST_F(SupplierDialogTest, TheFieldsStopAtTheirColumnsWidths)
{
    runForm(false, {fill([](Form& d) {
                        const std::pair<tyxTextField*, int> limits[] = {
                            {&d.getNameField(), 40},     {&d.getContactNameField(), 40},
                            {&d.getAddressLine1Field(), 70}, {&d.getAddressLine2Field(), 70},
                            {&d.getWebsiteField(), 100}, {&d.getEmailField(), 60},
                            {&d.getAccountNumberField(), 40},
                        };
                        for (const auto& [field, limit] : limits)
                            EXPECT_EQ(field->getMaxLength(), limit);
                    }),
                    clickButton(&Form::getCloseButton)});
}

TEST_F(SupplierDialogTest, LayoutFollowsTheFormsGrid)
{
    run({fill([](Form& d) {
             struct Placed {
                 const tyxComponent* component;
                 const char* caption; // the field's caption, or the button's text
                 int column, row, span;
             };
             const Placed cells[] = {
                 {&d.getFindButton(), "Find Supplier", 1, 0, 3},
                 {&d.getNameField(), "Name:", 1, 2, 3},
                 {&d.getTelephoneField(), "Contact Telephone:", 1, 3, 1},
                 {&d.getContactNameField(), "Contact Name:", 1, 4, 3},
                 {&d.getAddressLine1Field(), "Address Line 1:", 1, 5, 4},
                 {&d.getAddressLine2Field(), "Address Line 2:", 1, 6, 4},
                 {&d.getWebsiteField(), "Website:", 1, 7, 4},
                 {&d.getEmailField(), "Contact Email:", 1, 8, 3},
                 {&d.getPaymentTermBox(), "Payment Term:", 1, 9, 1},
                 {&d.getAccountNumberField(), "Account Number:", 1, 10, 3},
                 {&d.getSaveAndCloseButton(), "Save and Close", 1, 12, 2},
                 {&d.getSaveButton(), "Save", 3, 12, 1},
                 {&d.getCloseButton(), "Close", 4, 12, 1},
             };
             for (const Placed& p : cells) {
                 SCOPED_TRACE(p.caption);
                 EXPECT_EQ(p.component->getLayoutColumn(), p.column);
                 EXPECT_EQ(p.component->getLayoutRow(), p.row);
                 EXPECT_EQ(p.component->getLayoutColumnSpan(), p.span);
                 EXPECT_GT(p.component->getBounds().width, 0);
                 if (const tyxLabel* caption = d.getLayout().captionOf(p.component)) {
                     EXPECT_EQ(utf8(caption->getText()), p.caption);
                     EXPECT_EQ(caption->getLayoutColumn(), 0);
                     EXPECT_EQ(caption->getLayoutRow(), p.row);
                 } else {
                     EXPECT_EQ(utf8(static_cast<const tyxButton*>(p.component)->getText()), p.caption);
                 }
             }
         }),
         named(u"Harbor Foods", u"4 Pier St", u"Bay City"), snapshot("supplier_setup"),
         clickButton(&Form::getCloseButton)},
        [](tyxFrame& main) {
            installDashboardScreens();
            ASSERT_TRUE(hasAdminScreenOpener(AdminScreen::Suppliers));
            openAdminScreen(AdminScreen::Suppliers, &main);
        });
    EXPECT_EQ(column("COUNT(*)", "1=1"), "0");
}

TEST_F(SupplierDialogTest, ThePickersNewSupplierOpensTheFormInSelectModeAndPicksWhatItSaved)
{
    installDashboardScreens();
    ASSERT_TRUE(hasSupplierFormOpener());
    storedSupplier(u"Harbor Foods");
    const auto newSupplier = [](SearchDialog& d) -> const tyxComponent& { return d.getCustomButton(0)->button; };
    struct Case {
        const char* name;
        std::vector<Step> inForm;
        int picked;
        std::string display;
    } cases[] = {
        {"Save/Select",
         {fill([](Form& d) {
              EXPECT_EQ(placed(d.getSaveButton()), "-") << "select mode";
              EXPECT_EQ(utf8(d.getSaveAndCloseButton().getText()), "Save/Select");
              d.getNameField().setText(u"Nina Supply");
          }),
          clickButton(&Form::getSaveAndCloseButton)},
         1, "Nina Supply"},
        // A supplier found in the form and then cancelled is no pick: the search stays open.
        {"found, then Cancel",
         {clickButton(&Form::getFindButton), pick(u"Harbor Foods"), clickButton(&Form::getCloseButton),
          pressKey(native::vk::escape)},
         0, ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        int picked = -1;
        tyxString key, display;
        std::vector<Step> script = {click<SearchDialog>(newSupplier)};
        for (Step& step : c.inForm)
            script.push_back(std::move(step));
        run(std::move(script), [&](tyxFrame& main) {
            SupplierSearchDialog search(1);
            search.showModal(&main);
            picked = search.getSelection(key, display);
        });
        EXPECT_EQ(picked, c.picked);
        EXPECT_EQ(utf8(display), c.display);
        if (c.picked == 1) {
            EXPECT_EQ(utf8(key), column("tyxuid", "Name='Nina Supply'"));
        }
    }
    EXPECT_TRUE(shown.empty());
}

} // namespace
