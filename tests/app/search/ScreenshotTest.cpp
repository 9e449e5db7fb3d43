// A picture of the customer search with results, written into the build folder's
// "screenshots" (or $VEXA_SCREENSHOT_DIR) to be looked at.
#include "SearchFixture.h"

#include "app/search/CustomerSearchDialog.h"

namespace {

// Stores nine customers in the fixture's database, opens the customer search on them, filters by
// last name and takes a picture of the dialog while the results are listed. The steps given to run
// act on the dialog while showModal holds the second argument, so the closing Escape is what lets
// the test go on to its checks.
class Screenshot : public SearchFixture {};

TEST_F(Screenshot, CustomerSearchWithResults)
{
    // Three of the nine last names contain "green": Greenberg, Greene and Green. They are stored
    // in another order than the one expected below, so the check covers sorting as well as
    // filtering.
    const char16_t* people[][4] = {
        {u"Maria", u"Gonzalez", u"14 Birch Lane", u"503-555-0142"},
        {u"James", u"Whitfield", u"220 Harbor Road", u"503-555-0187"},
        {u"Priya", u"Natarajan", u"9 Elm Court", u"971-555-0110"},
        {u"Daniel", u"O'Brien", u"77 Summit Ave", u"503-555-0133"},
        {u"Lena", u"Hoffmann", u"3100 River Dr", u"360-555-0164"},
        {u"Samuel", u"Greenberg", u"45 Maple St", u"503-555-0199"},
        {u"Aiko", u"Tanaka", u"810 Cedar Blvd", u"971-555-0121"},
        {u"Grace", u"Greene", u"5 Orchard Way", u"503-555-0175"},
        {u"Tomás", u"Green", u"62 Pine Hollow", u"360-555-0108"},
    };
    for (const auto& person : people)
        addCustomer(person[0], person[1], person[2], person[3]);
    std::vector<std::string> names;
    run({with<SearchDialog>([](SearchDialog& d) {
             // No operator is chosen here, so the result rests on the one the panel starts with.
             d.getPanel().getFilterBy().setSelectedValue(u"lastname");
             d.getPanel().getValueField().setText(u"green");
         }),
         click<SearchDialog>([](SearchDialog& d) -> const tyxComponent& { return d.getPanel().getFindButton(); }),
         with<SearchDialog>([&names](SearchDialog& d) {
             for (std::int64_t row = 0; row < d.getGrid().getRowCount(); ++row) {
                 tyxString text;
                 d.getGrid().getCellText(row, u"LastName", text);
                 names.push_back(text.toUtf8());
             }
         }),
         snapshot("customer-search"), pressKey(native::vk::escape)},
        [](tyxFrame& main) {
            CustomerSearchDialog dialog(1, 1, 0, 0);
            dialog.showModal(&main);
        });
    // Name order: first name, a blank, last name.
    EXPECT_EQ(names, (std::vector<std::string>{"Greene", "Greenberg", "Green"}));
    EXPECT_TRUE(shown.empty());
}

} // namespace
