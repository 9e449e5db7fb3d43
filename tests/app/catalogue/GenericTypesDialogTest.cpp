#include "CatalogueFixture.h"

#include "app/catalogue/GenericTypesDialog.h"
#include "app/records/GenericTypeRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/ui/tyxGetStringDialog.h"

#include <algorithm>

namespace {

using Lists = GenericTypesDialog;
using Ask = tyxGetStringDialog;

class GenericTypesDialogTest : public CatalogueFixture {
protected:
    tyxString addText(const char16_t* list, const char16_t* text)
    {
        GenericTypeRecord item;
        item.TypeName = list;
        item.TypeText = text;
        tyxString error;
        EXPECT_EQ(item.save(error), 1) << utf8(error);
        return item.getUid();
    }
    void runList(const char16_t* list, const char16_t* caption, std::vector<Step> script)
    {
        run(std::move(script), [list, caption](tyxFrame& main) {
            Lists dialog(list, u"A List", caption);
            dialog.showModal(&main);
        });
    }
    static Step clickButton(const tyxButton& (Lists::*button)() const)
    {
        return click<Lists>([button](Lists& d) -> const tyxButton& { return (d.*button)(); });
    }
    // The text prompt: its title and starting text checked, then typed and accepted (or cancelled).
    static Step answer(std::string title, std::u16string opened, std::u16string typed, bool accept = true)
    {
        return with<Ask>([=](Ask& d) {
            EXPECT_EQ(utf8(d.getTitle()), title);
            EXPECT_EQ(d.getField().getText(), tyxString(opened));
            d.getField().setText(tyxString(typed));
            if (accept)
                d.onAccept();
            else
                d.onCancel();
        });
    }
    static std::vector<std::string> gridTexts(Lists& d)
    {
        std::vector<std::string> rows;
        for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
            tyxString text, key, list;
            d.getGrid().getCellText(row, u"TypeText", text);
            d.getGrid().getCellText(row, u"itemid", key);
            d.getGrid().getCellText(row, u"typename", list);
            rows.push_back(utf8(text) + "|" + utf8(list) + (key.isEmpty() ? "|no key" : ""));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static Step rowsAre(std::vector<std::string> expected)
    {
        return with<Lists>([expected](Lists& d) { EXPECT_EQ(gridTexts(d), expected); });
    }
    static Step selectRow(const char16_t* text)
    {
        return with<Lists>([text](Lists& d) {
            for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                tyxString cell;
                d.getGrid().getCellText(row, u"TypeText", cell);
                if (cell == text)
                    d.getGrid().setSelectedRow(row);
            }
        });
    }
    static Step queue(int code)
    {
        return [code](tyxWindow&, native::WindowHandle) { native::pushModalAnswer({code, ""}); };
    }
    std::string rowsOf(const char* list) const
    {
        return single("SELECT COUNT(*) || ':' || COALESCE(GROUP_CONCAT(TypeText, ','), '') FROM (SELECT TypeText FROM "
                      "GenericType WHERE TypeName='" +
                      std::string(list) + "' ORDER BY TypeText)");
    }
};

TEST_F(GenericTypesDialogTest, AddEditDeleteKeepTheListsApart)
{
    addText(u"JobTitleType", u"Cashier");
    addText(u"CustomerConsentTermType", u"Photos");
    const tyxString gone = addText(u"JobTitleType", u"Retired");
    exec("UPDATE GenericType SET isActive='N' WHERE tyxuid='" + utf8(gone) + "'");
    runList(u"JobTitleType", u"Title",
            {with<Lists>([](Lists& d) {
                 EXPECT_EQ(utf8(d.getTitle()), "A List");
                 EXPECT_EQ(d.getGrid().getColumnCount(), 3);
             }),
             // Only the active rows of this list.
             rowsAre({"Cashier|JobTitleType"}),
             // Cancelled prompts write nothing.
             clickButton(&Lists::getAddButton), answer("Add Title", u"", u"Manager", false),
             clickButton(&Lists::getAddButton), answer("Add Title", u"", u"Manager"),
             // The same text twice stays twice.
             clickButton(&Lists::getAddButton), answer("Add Title", u"", u"Manager"),
             rowsAre({"Cashier|JobTitleType", "Manager|JobTitleType", "Manager|JobTitleType"}),
             selectRow(u"Cashier"), clickButton(&Lists::getEditButton), answer("Edit Title", u"Cashier", u"Head", false),
             with<Lists>([](Lists& d) {
                 MouseEvent doubleClick;
                 doubleClick.sourceId = d.getGrid().getId();
                 doubleClick.clickCount = 2;
                 d.mouseEvent(doubleClick);
             }),
             answer("Edit Title", u"Cashier", u"Head Cashier"),
             rowsAre({"Head Cashier|JobTitleType", "Manager|JobTitleType", "Manager|JobTitleType"}),
             // Delete: No keeps the row, Yes removes it from the table.
             selectRow(u"Head Cashier"), queue(AnswerNo), clickButton(&Lists::getDeleteButton),
             queue(AnswerYes), clickButton(&Lists::getDeleteButton),
             rowsAre({"Manager|JobTitleType", "Manager|JobTitleType"}), clickButton(&Lists::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{}));
    // The deleted row is gone, not hidden; the inactive one stays as it was.
    EXPECT_EQ(rowsOf("JobTitleType"), "3:Manager,Manager,Retired");
    EXPECT_EQ(rowsOf("CustomerConsentTermType"), "1:Photos");
    runList(u"CustomerConsentTermType", u"Term", {rowsAre({"Photos|CustomerConsentTermType"}),
                                                 clickButton(&Lists::getAddButton), answer("Add Term", u"", u"Email"),
                                                 clickButton(&Lists::getCloseButton)});
    EXPECT_EQ(rowsOf("JobTitleType"), "3:Manager,Manager,Retired");
    EXPECT_EQ(rowsOf("CustomerConsentTermType"), "2:Email,Photos");
}

TEST_F(GenericTypesDialogTest, NothingSelected)
{
    runList(u"JobTitleType", u"Title",
            {clickButton(&Lists::getEditButton), clickButton(&Lists::getDeleteButton), clickButton(&Lists::getCloseButton)});
    EXPECT_EQ(shown, (std::vector<std::string>{"Nothing selected: Please select the item you wish to edit",
                                               "Nothing selected: Please select the item you wish to delete"}));
}

// A refused write shows the database's text, and the grid keeps what is stored.
TEST_F(GenericTypesDialogTest, FailedWritesShowTheirText)
{
    addText(u"JobTitleType", u"Cashier");
    struct Case {
        const char* name;
        const char* trigger;
        std::vector<Step> steps;
        std::vector<std::string> rows;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"insert", "BEFORE INSERT", {clickButton(&Lists::getAddButton), answer("Add Title", u"", u"Manager")},
         {"Cashier|JobTitleType"}, "Error saving the item: list is locked"},
        {"update", "BEFORE UPDATE",
         {selectRow(u"Cashier"), clickButton(&Lists::getEditButton), answer("Edit Title", u"Cashier", u"Head")},
         {"Cashier|JobTitleType"}, "Error saving the item: list is locked"},
        {"delete", "BEFORE DELETE", {selectRow(u"Cashier"), queue(AnswerYes), clickButton(&Lists::getDeleteButton)},
         {"Cashier|JobTitleType"}, "Error deleting the item: list is locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(std::string("CREATE TRIGGER locked ") + c.trigger +
             " ON GenericType BEGIN SELECT RAISE(ABORT, 'list is locked'); END");
        shown.clear();
        std::vector<Step> script = c.steps;
        script.push_back(rowsAre(c.rows));
        script.push_back(clickButton(&Lists::getCloseButton));
        runList(u"JobTitleType", u"Title", std::move(script));
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_NE(shown[0].find(c.shown), std::string::npos) << shown[0];
        exec("DROP TRIGGER locked");
        EXPECT_EQ(rowsOf("JobTitleType"), "1:Cashier");
    }
}

TEST_F(GenericTypesDialogTest, Snapshot)
{
    addText(u"CustomerConsentTermType", u"I agree to receive text messages about my orders");
    addText(u"CustomerConsentTermType", u"Photos of my vehicle may be kept with the work order");
    run({snapshot("generic_types_consent_terms"), clickButton(&Lists::getCloseButton)}, [](tyxFrame& main) {
        Lists dialog(u"CustomerConsentTermType", u"Customer Consent Terms", u"Term");
        dialog.setSize(900, 400);
        dialog.showModal(&main);
    });
}

} // namespace
