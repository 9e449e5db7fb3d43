/*
 * Checks how a permissions record becomes rows of an option list, how the ticked rows become a
 * record again, and how a requested change is cut down to what the editor holds. Records are
 * written as strings of 23 letters, so a failed comparison shows at which position two records
 * differ. The first test goes from record to list and back; the second runs a table of editor,
 * stored and requested strings through the merge and compares the stored record and the names it
 * reports.
 */
#include "app/staff/EmployeeRightsList.h"
#include "framework/widgets/tyxMultiOptionsTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rights = EmployeeRightsList;

// The 23 flags as "Y"/"N", IsAdministrator first, then the list's rights in column order.
std::string flags(const EmployeePermissionsRecord& record)
{
    // The administrator flag is not part of rights(), so it takes position 0 by hand and right i
    // of the list lands at position i + 1.
    std::string out = record.IsAdministrator ? "Y" : "N";
    for (const Rights::Right& right : Rights::rights())
        out += record.*right.flag ? "Y" : "N";
    return out;
}

// Reverses flags(). A text shorter than the rights need makes at() throw, which fails the test
// instead of reading past the end; a letter other than Y counts as cleared.
EmployeePermissionsRecord fromFlags(const std::string& text)
{
    EmployeePermissionsRecord record;
    record.IsAdministrator = text.at(0) == 'Y';
    for (std::size_t i = 0; i < Rights::rights().size(); ++i)
        record.*Rights::rights()[i].flag = text.at(i + 1) == 'Y';
    return record;
}

std::vector<std::string> utf8(const std::vector<tyxString>& texts)
{
    std::vector<std::string> out;
    for (const tyxString& text : texts)
        out.push_back(text.toUtf8());
    return out;
}

// The list shows the 22 rights in column order under one multiple-choice group, each with
// its key as id and key, and selected from the record; IsAdministrator is not among them.
TEST(EmployeeRightsListTest, FillsTheRightsFromARecord)
{
    const std::vector<std::string> captions{
        "Edit Business Settings", "Edit Email Setup",       "Edit Payment Gateway",   "Edit SMS Carriers",
        "Edit Tax Rates",         "Edit Payment Methods",   "Edit Labor Hours",       "Edit Payroll Entries",
        "Edit Employees",         "Edit Suppliers",         "Edit Refunds",           "Edit Payments",
        "Delete Customers",       "Edit Gift Cards",        "Discount Orders",        "Ship Orders",
        "Create Purchase Orders", "Receive Inventory",      "Send Marketing Notifications",
        "Edit Sales Cost Base",   "Edit Products",          "Make Inventory Adjustments"};
    // Y stands at positions 0, 7, 9 and 21: the administrator flag, then captions[6], captions[8]
    // and captions[20], since the captions start one position later.
    const std::string stored = "YNNNNNNYNYNNNNNNNNNNNYN";
    tyxMultiOptionsTable list;
    list.addOption(u"Old", u"x", u"x", u"x", 0, true, u""); // what an earlier employee left
    Rights::fill(list, fromFlags(stored));
    const auto& rows = list.getRows();
    // 22 rights and one header make 23 rows, so the row added beforehand must be gone. It is an
    // ASSERT because the loop below indexes rows by caption.
    ASSERT_EQ(rows.size(), captions.size() + 1);
    EXPECT_TRUE(rows[0].isHeader);
    EXPECT_EQ(rows[0].groupName.toUtf8(), "Permissions");
    EXPECT_TRUE(rows[0].multipleChoice);
    std::string selected = "N"; // IsAdministrator is the form's box, never the list's
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const auto& row = rows[i + 1];
        EXPECT_EQ(row.caption.toUtf8(), captions[i]);
        EXPECT_EQ(row.id.toUtf8(), row.key.toUtf8());
        EXPECT_EQ(row.id.toUtf8(), tyxString(Rights::rights()[i].key).toUtf8());
        selected += row.selected ? "Y" : "N";
    }
    EXPECT_EQ(selected, "N" + stored.substr(1));
    // The list has no administrator row, so the caller passes that flag in; here it restores the
    // first Y of the stored text.
    EXPECT_EQ(flags(Rights::requested(list, true)), "Y" + stored.substr(1));

    // Ticking the administrator box asks for every right.
    Rights::selectAll(list);
    // Selecting every right does not imply the administrator flag: with false passed in, the first
    // letter stays N.
    EXPECT_EQ(flags(Rights::requested(list, false)), "N" + std::string(22, 'Y'));
}

// A flag changes only where the editor holds it; the rest stays as stored and is named.
TEST(EmployeeRightsListTest, AppliesOnlyTheEditorsOwnRights)
{
    // The strings use the flag order of flags(); result is the stored record after the merge, and
    // leftUnchanged holds the captions of the refused changes in that same order.
    struct Case {
        const char* name;
        std::string editor, stored, request;
        std::string result;
        std::vector<std::string> leftUnchanged;
    };
    const std::string none(23, 'N');
    const std::string all(23, 'Y');
    // Flags 1 EditBusinessSettings, 7 EditLaborHours, 9 EditEmployees, 21 EditProducts.
    auto with = [](std::string text, std::initializer_list<int> on) {
        for (int i : on)
            text[static_cast<std::size_t>(i)] = 'Y';
        return text;
    };
    const std::string editor = with(none, {7, 9});
    // A refusal is named only where request and stored differ. In "clear a right not held", flags
    // 1 and 21 are stored and 1 is requested: 21 stays set and is named, while 1, equally not
    // held, is not named because nothing was asked of it.
    const std::vector<Case> cases{
        {"everything held: the request is stored", all, with(none, {21}), with(none, {0, 1}), with(none, {0, 1}), {}},
        {"grant a right held", editor, none, with(none, {7}), with(none, {7}), {}},
        {"grant a right not held", editor, none, with(none, {7, 21}), with(none, {7}), {"Edit Products"}},
        {"clear a right not held", editor, with(none, {21, 1}), with(none, {1}), with(none, {21, 1}),
         {"Edit Products"}},
        {"an unasked right not held stays", editor, with(none, {21}), with(none, {7, 21}), with(none, {7, 21}), {}},
        {"administrator and every right asked", editor, none, all, with(none, {7, 9}),
         {"Is Administrator", "Edit Business Settings", "Edit Email Setup", "Edit Payment Gateway",
          "Edit SMS Carriers", "Edit Tax Rates", "Edit Payment Methods", "Edit Payroll Entries", "Edit Suppliers",
          "Edit Refunds", "Edit Payments", "Delete Customers", "Edit Gift Cards", "Discount Orders", "Ship Orders",
          "Create Purchase Orders", "Receive Inventory", "Send Marketing Notifications", "Edit Sales Cost Base",
          "Edit Products", "Make Inventory Adjustments"}},
        {"an editor with no rights changes nothing", none, with(none, {9}), with(none, {0}), with(none, {9}),
         {"Is Administrator", "Edit Employees"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // apply() writes its result into this record, so it is built anew for each case.
        EmployeePermissionsRecord stored = fromFlags(c.stored);
        const std::vector<tyxString> left = Rights::apply(fromFlags(c.request), fromFlags(c.editor), stored);
        EXPECT_EQ(flags(stored), c.result);
        EXPECT_EQ(utf8(left), c.leftUnchanged);
    }
    EXPECT_EQ(Rights::warningText({tyxString(u"Edit Products"), tyxString(u"Ship Orders")}).toUtf8(),
              "Only rights you hold yourself can be granted or removed. Left unchanged: Edit Products, Ship Orders");
}

} // namespace
