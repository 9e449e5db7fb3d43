/*
 * Drives a tyxMultiOptionsTable as a user would, with clicks, keys and paints, and checks the
 * rows, prices and choices it then reports. The fixture owns one table and one recording listener;
 * fill() gives the table a known set of six rows, and the tests address them by index through
 * row(). A paint comes before the clicks that aim at a row, because they use the rectangles stored
 * in the rows. The listener is attached in one test only, so the others show the table working by
 * itself.
 */
#include "WidgetFixture.h"

#include "framework/widgets/tyxMultiOptionsTable.h"

#include <string>
#include <vector>

namespace {

// Records the calls as text so that a test can compare their order and arguments in one go. The
// answers are fixed: a group edit and a delete are agreed to, an option edit is refused.
class Listener : public tyxMultiOptionsTableListener {
public:
    bool editGroup(tyxString& groupName, int* multipleChoice) override
    {
        calls.push_back("editGroup " + groupName.toUtf8());
        // Both arguments carry a result back: after a true answer the table gives the group this
        // name and this kind of choice.
        groupName = u"Sauces";
        *multipleChoice = 1;
        return true;
    }
    void addOption(const tyxString& groupName, int) override { calls.push_back("addOption " + groupName.toUtf8()); }
    bool deleteOption(const tyxString& groupName, const tyxString& key, const tyxString&) override
    {
        calls.push_back("deleteOption " + groupName.toUtf8() + " " + key.toUtf8());
        return true;
    }
    bool editOption(tyxString, const tyxString& key, const tyxString&) override
    {
        calls.push_back("editOption " + key.toUtf8());
        return false;
    }
    std::vector<std::string> calls;
};

class OptionsTable : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        host(table, 0, 0, 400, 320);
        table.setTitle(u"Add-ons");
    }
    // Rows by index: 0 Size header, 1 Small, 2 Large, 3 Toppings header, 4 Cheese, 5 Onion. The
    // spellings "size" and "SIZE" show that a group is found whatever the case, and the option for
    // an unknown group adds no row.
    void fill()
    {
        table.addGroup(u"Size", false);
        table.addOption(u"size", u"Small", u"Small", u"k1", 0, true, u"");
        table.addOption(u"SIZE", u"Large", u"Large", u"k2", 1.5, true, u"");
        table.addGroup(u"Toppings", true);
        table.addOption(u"Toppings", u"Cheese", u"Cheese", u"k3", 0.75, true, u"extra");
        table.addOption(u"Toppings", u"Onion", u"Onion", u"k4", 0.25, true, u"");
        table.addOption(u"Nothing", u"x", u"x", u"k5", 1, true, u""); // no such group
    }
    const tyxMultiOptionsTable::OptionRow& row(int index)
    {
        // at() throws for an index past the end, and a negative one becomes a huge size_t and
        // throws too.
        return table.getRows().at(static_cast<std::size_t>(index));
    }
    std::vector<std::string> chosen()
    {
        std::vector<tyxOptionItem> items;
        table.getSelectedOptions(items);
        std::vector<std::string> names;
        for (const tyxOptionItem& item : items)
            names.push_back(item.groupName.toUtf8() + ":" + item.optionId.toUtf8() + "=" +
                            tyxString::fromDouble(item.price, 2).toUtf8());
        return names;
    }

    tyxMultiOptionsTable table;
    Listener listener;
};

TEST_F(OptionsTable, SingleAndMultipleChoiceGroups)
{
    fill();
    ASSERT_EQ(table.getOptionCount(), 6);
    EXPECT_EQ(row(1).selected, 0) << "the last option added selected wins a single choice";
    EXPECT_EQ(row(2).selected, 1);
    EXPECT_EQ(table.countGroupOptions(u"toppings"), 2);
    EXPECT_EQ(chosen(), (std::vector<std::string>{"Size:Large=1.50", "Toppings:Cheese=0.75", "Toppings:Onion=0.25"}));

    paint();
    clickIn(row(1).rowRect);
    clickIn(row(1).rowRect); // picking the picked one keeps it
    EXPECT_EQ(row(1).selected, 1);
    EXPECT_EQ(row(2).selected, 0);
    // Onion is in a multiple-choice group, where each click flips the row: 1 to 0, then back to 1.
    doubleClickAt(row(5).rowRect.x + 40, row(5).rowRect.y + 5); // toggled twice
    EXPECT_EQ(row(5).selected, 1);
    clickIn(row(4).rowRect);
    EXPECT_EQ(chosen(), (std::vector<std::string>{"Size:Small=0.00", "Toppings:Onion=0.25"}));
    // Touches multiple-choice groups only: Onion is cleared, while Small in the single-choice
    // group stays picked.
    table.setMultiChoiceSelected(false);
    EXPECT_EQ(chosen(), (std::vector<std::string>{"Size:Small=0.00"}));

    tyxString name;
    int multiple = 0;
    EXPECT_FALSE(table.getSelectedGroup(name, multiple)) << "a click on an option clears it";
    clickIn(row(3).rowRect);
    ASSERT_TRUE(table.getSelectedGroup(name, multiple));
    EXPECT_EQ(name.toUtf8(), "Toppings");
    EXPECT_EQ(multiple, 1);
}

// A list of rights is checks alone: with prices off no amount shows beside an option.
TEST_F(OptionsTable, WithPricesOffOptionsShowNoAmount)
{
    fill();
    auto inkInPrices = [&] {
        int ink = 0;
        // The option rows; 0 and 3 are group headers.
        for (int i : {1, 2, 4, 5})
            for (int y = row(i).priceRect.y + 1; y < row(i).priceRect.getBottom(); ++y)
                for (int x = row(i).priceRect.x + 1; x < row(i).priceRect.getRight(); ++x)
                    ink += at(x, y).red < 128 ? 1 : 0;
        return ink;
    };
    paint();
    EXPECT_GT(inkInPrices(), 0);
    table.setPricesShown(false);
    // Wiped to white so that dark pixels left by the first paint cannot be counted after the
    // second.
    screen.fillRect(native::Rect{0, 0, surfaceWidth, surfaceHeight}, native::Color{255, 255, 255});
    paint();
    EXPECT_EQ(inkInPrices(), 0);
}

TEST_F(OptionsTable, DesignModeTypesPricesAndAsksTheListener)
{
    fill();
    table.addGroup(u"Empty", false);
    table.setDesignMode(true);
    table.setListener(&listener, true, false);
    paint();
    EXPECT_EQ(row(6).addRect.width, 1) << "no buttons on a group without options";
    focus();
    clickIn(row(4).priceRect);
    // Delete empties the old 0.75 first. Of the typed "12.555." the third decimal and the second
    // point are not taken, which leaves 12.55.
    pressKey(native::vk::deleteKey);
    type("12.555.");
    paint();
    double price = 0;
    tyxString group, id, caption, key, note;
    int isHeader = 0, selected = 0;
    ASSERT_TRUE(table.getOption(4, group, isHeader, id, caption, key, price, selected, note));
    EXPECT_DOUBLE_EQ(price, 12.55);
    EXPECT_EQ(row(4).price.toUtf8(), "12.55");
    pressKey(native::vk::back);
    pressKey(native::vk::back);
    EXPECT_EQ(row(4).price.toUtf8(), "12.");
    ASSERT_TRUE(table.getOption(4, group, isHeader, id, caption, key, price, selected, note));
    EXPECT_DOUBLE_EQ(price, 12.0);
    EXPECT_EQ(chosen()[1], "Toppings:Cheese=12.00");

    clickIn(row(0).addRect);
    clickIn(row(0).editRect); // renamed to "Sauces", now multiple choice
    EXPECT_EQ(row(1).groupName.toUtf8(), "Sauces");
    EXPECT_EQ(row(1).multipleChoice, 1);
    tyxString name;
    int multiple = 0;
    ASSERT_TRUE(table.getSelectedGroup(name, multiple));
    EXPECT_EQ(name.toUtf8(), "Sauces");
    // Lands at the end of its own group, not of the table: Mayo becomes row 3, Toppings moves to 4
    // and Cheese to 5, the row deleted below.
    table.addOption(u"sauces", u"Mayo", u"Mayo", u"k9", 0.1, false, u"");
    EXPECT_EQ(row(3).id.toUtf8(), "Mayo");

    paint();
    clickIn(row(5).deleteRect);
    EXPECT_EQ(table.countGroupOptions(u"Toppings"), 1);
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"addOption Size", "editGroup Size", "deleteOption Toppings k3"}));
    ASSERT_TRUE(table.getOption(0, group, isHeader, id, caption, key, price, selected, note));
    EXPECT_EQ(isHeader, 1);
    EXPECT_FALSE(table.getOption(99, group, isHeader, id, caption, key, price, selected, note));
}

TEST_F(OptionsTable, AnEmptyTableIgnoresClicksAndAddingScrollsToTheNewGroup)
{
    paint();
    clickAt(100, 100);
    // No scrolling is asked for, yet the last group added must end up as the last visible row.
    for (int i = 0; i < 30; ++i)
        table.addGroup(tyxString(u"Group ") + tyxString::fromInt(i), false);
    EXPECT_EQ(table.getLastShown(), 29);
    EXPECT_EQ(table.getFirstShown(), 30 - table.getVisibleItemCount());
    table.removeGroup(u"group 29");
    EXPECT_EQ(table.getOptionCount(), 29);
}

} // namespace
