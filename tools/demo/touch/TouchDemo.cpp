#include "TouchDemo.h"

namespace {

const tyxColor black(0, 0, 0);
const tyxColor white(255, 255, 255);
const tyxColor freeTable(120, 190, 120);
const tyxColor seated(230, 170, 80);

} // namespace

TouchPage::TouchPage(const std::string& imagesFolder)
{
    const tyxString images = utf8ToWide(imagesFolder) + u"/";
    const char16_t* products[][2] = {
        {u"Coffee", u"order.gif"},   {u"Tea", u"ok.gif"},          {u"Muffin", u"add.gif"},
        {u"Bagel", u"quote.gif"},    {u"Juice", u"refresh.gif"},   {u"Soup", u"dineinorder.gif"},
        {u"Salad", u"check.gif"},    {u"Sandwich", u"neworder.gif"}, {u"Cookie", u"discount.gif"},
        {u"Water", u"clear.gif"},    {u"Cake", u"giftcard.gif"},   {u"Pie", u"pricecheck.gif"},
        {u"Wrap", u"pickuporder.gif"}, {u"Soda", u"barorder.gif"}, {u"Latte", u"cash.gif"},
        {u"Mocha", u"payment.gif"},  {u"Scone", u"deliveryorder.gif"},
    };
    int productId = 100;
    for (const auto& product : products)
        buttons.addButton(product[0], tyxString::fromInt(productId++), images + product[1], black, black);
    buttons.setTitle(u"Products");

    floorPlan.setColumnCount(5);
    floorPlan.setRowCount(3);
    floorPlan.setHorizontalGap(8);
    floorPlan.setVerticalGap(8);
    floorPlan.addIcon(u"t1", u"Table 1", u"T1", 0, 0, 1, 1, u"", freeTable, black);
    floorPlan.addIcon(u"t2", u"Table 2", u"T2", 1, 0, 2, 1, u"", seated, black);
    floorPlan.setIconDetail(u"t2", u"4 guests");
    floorPlan.setIconDetail(u"t2", u"$42.50");
    floorPlan.addIcon(u"t3", u"Booth", u"T3", 4, 0, 1, 3, u"", seated, black);
    floorPlan.setIconDetail(u"t3", u"6 guests");
    floorPlan.addIcon(u"t4", u"Patio", u"T4", 0, 1, 2, 2, u"", freeTable, black);
    floorPlan.addIcon(u"bar", u"Bar", u"BAR", 2, 2, 2, 1, u"", tyxColor(150, 170, 220), black);

    kitchen.setDisplayMode(1);
    kitchen.addItem(u"o17", u"Order 17");
    kitchen.addEntry(u"o17", u"l1", u"Burger", 2);
    kitchen.insertSubEntry(u"o17", u"l1", u"no onions");
    kitchen.addEntry(u"o17", u"l2", u"Fries", 1);
    kitchen.addItem(u"o18", u"Order 18");
    kitchen.addEntry(u"o18", u"l1", u"Soup", 3);
    kitchen.addEntry(u"o18", u"l2", u"Garden salad", 1);
    kitchen.addItem(u"o19", u"Order 19");
    kitchen.addEntry(u"o19", u"l1", u"Pancakes", 2);
    bar.addItem(u"b4", u"Tab 4");
    bar.addEntry(u"b4", u"l1", u"Lemonade", 1);
    bar.addEntry(u"b4", u"l2", u"Iced tea", 1);
    bar.addEntry(u"b4", u"l3", u"Espresso", 1);
    bar.addItem(u"b5", u"Tab 5");
    bar.addEntry(u"b5", u"l1", u"Sparkling water", 2);

    options.setTitle(u"Burger Add-ons");
    options.addGroup(u"Cheese", false);
    options.addOption(u"Cheese", u"Cheddar", u"Cheddar", u"a1", 0.5, true, u"");
    options.addOption(u"Cheese", u"Swiss", u"Swiss", u"a2", 0.75, false, u"");
    options.addGroup(u"Extras", true);
    options.addOption(u"Extras", u"Bacon", u"Bacon", u"a3", 1.25, true, u"");
    options.addOption(u"Extras", u"Avocado", u"Avocado", u"a4", 1.5, false, u"");
    options.setDesignMode(true);
    options.setListener(nullptr, true, false);

    for (const char16_t* day : {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"})
        weekdays.addOption(day, day);

    // Products and the floor plan; the kitchen board counting down and the bar board
    // ticking, with the add-on options beside them; the weekdays at the bottom.
    addColumn(10);
    addColumn(420);
    addColumn(10);
    addColumn(520);
    addColumn(10);
    addColumn(300);
    addColumn(-1);
    addRow(10);
    addRow(280);
    addRow(10);
    addRow(300);
    addRow(10);
    addRow(300);
    addRow(10);
    addRow(36);
    addRow(-1);
    add(&buttons, 1, 1);
    add(&floorPlan, 3, 1);
    add(&kitchen, 1, 3, 3, 1);
    add(&options, 5, 3, 1, 3);
    add(&bar, 1, 5, 3, 1);
    add(&weekdays, 1, 7, 3, 1);
}

TouchPage::~TouchPage() = default;
