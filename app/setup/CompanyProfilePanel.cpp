/*
 * Shows nine texts of the company block and writes them back. One table ties each text field to
 * its member of the block, that member's width and the text as loaded; the length limits, loading,
 * the change test and saving all loop over it. Another field therefore needs a row in the table
 * and a place in the layout, but no new code in load or save.
 */
#include "app/setup/CompanyProfilePanel.h"

#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxWindow.h"

#include <iterator>

namespace {

constexpr int fill = tyxFormLayout::fill;

// A company field's width, its terminator included, and the characters it keeps: two less
// (setCompanyField's rule), so a field never takes more than the record keeps.
template <std::size_t Width>
constexpr int widthOf(const char16_t (&)[Width])
{
    return static_cast<int>(Width);
}
// A member of 32 characters gives a field that takes 30.
constexpr int keptOf(int width) { return width - 2; }

} // namespace

CompanyProfilePanel::CompanyProfilePanel()
{
    // load walks the table that createControls fills; in the other order it would find no rows and
    // leave the fields blank.
    createControls();
    load();
}

CompanyProfilePanel::~CompanyProfilePanel() = default;

void CompanyProfilePanel::createControls()
{
    separator.setText(u"You can edit the information below");
    separator.setForeground(tyxColor(0, 0, 255));
    using Block = CompanyInformation;
    // Needed only for the array sizes of its members; its contents are not used.
    const Block shape{};
    // The member is found by a function and not by a stored address, because load and save each
    // work on a local block of their own.
    edited = {
        {&nameField, [](Block& b) { return &b.companyName[0]; }, widthOf(shape.companyName), true, {}},
        {&addressField, [](Block& b) { return &b.address1[0]; }, widthOf(shape.address1), true, {}},
        {&secondAddressField, [](Block& b) { return &b.address2[0]; }, widthOf(shape.address2), true, {}},
        {&cityField, [](Block& b) { return &b.city[0]; }, widthOf(shape.city), true, {}},
        {&stateField, [](Block& b) { return &b.state[0]; }, widthOf(shape.state), true, {}},
        {&zipField, [](Block& b) { return &b.postalCode[0]; }, widthOf(shape.postalCode), true, {}},
        {&telephoneField, [](Block& b) { return &b.telephone[0]; }, widthOf(shape.telephone), false, {}},
        {&faxField, [](Block& b) { return &b.fax[0]; }, widthOf(shape.fax), false, {}},
        {&emailField, [](Block& b) { return &b.email[0]; }, widthOf(shape.email), false, {}},
    };
    for (const Edited& each : edited)
        each.field->setMaxLength(keptOf(each.width));
    setUpButtons({{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);

    layout.insets(20)
        .columns({180, 100, 100, fill, 100, 100})
        .rows({25, 25, 25, 25, 25, 20, 25, 25, 25, 20, 30, fill})
        .cells({{&separator, 0, 5, 6}, {&saveButton, 4, 10}, {&cancelButton, 5, 10}})
        .fields({{0, u"Company Name:", &nameField, 5},
                 {1, u"Address:", &addressField, 5},
                 {2, u"Address Line 2:", &secondAddressField, 5},
                 {3, u"City:", &cityField, 5},
                 {4, u"State:", &stateField, 1},
                 {4, u"Zip Code:", &zipField, 2, 2},
                 {6, u"Telephone:", &telephoneField, 2},
                 {7, u"Fax:", &faxField, 2},
                 {8, u"Email Address:", &emailField, 5}})
        .applyTo(*this);
}

void CompanyProfilePanel::load()
{
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    for (Edited& each : edited) {
        each.loaded = companyField(each.block(company));
        each.field->setText(each.loaded);
    }
}

void CompanyProfilePanel::save()
{
    bool changed = false;
    for (const Edited& each : edited) {
        const tyxString typed = each.field->getText();
        // With the flag true, "leeds" to "Leeds" is a change; with it false, "Info" to "info" is
        // not.
        changed = changed || (each.caseCounts ? typed != each.loaded : !typed.equalsIgnoreCase(each.loaded));
    }
    // With nothing changed there is no write, and the window stays open.
    if (!changed)
        return;
    IDatabase* database = theApplication().getDatabase();
    CompanyInformation company{};
    // The block is read again so that members without a field here are written back as stored, not
    // as zeros.
    loadCompanyInformation(database, &company);
    // All fields are copied, not just the changed ones, so a new letter case in the e-mail is
    // stored along with another change.
    for (const Edited& each : edited)
        setCompanyField(each.block(company), each.width, each.field->getText());
    if (saveCompanyInformation(database, &company) != 1) {
        showWarningMessage(u"Error saving the information to the database", u"Database error");
        return;
    }
    // Done only after a successful write. After a failed one the old texts remain, so the next
    // Save still sees the change and tries again.
    for (Edited& each : edited)
        each.loaded = each.field->getText();
    closeWindow();
}

void CompanyProfilePanel::closeWindow()
{
    // A panel that is in no window has nothing to close.
    if (tyxWindow* owner = getWindow())
        owner->close();
}

void CompanyProfilePanel::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == saveButton.getId())
        save();
    else if (event.sourceId == cancelButton.getId())
        closeWindow();
}
