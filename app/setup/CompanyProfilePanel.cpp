#include "app/setup/CompanyProfilePanel.h"

#include "app/shell/CompanyInformation.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxFont.h"
#include "framework/ui/tyxWindow.h"

#include <iterator>

namespace {

constexpr int fill = tyxFormLayout::fill;
constexpr int leftAligned = 0;

// A company field's width, its terminator included, and the characters it keeps: two less
// (setCompanyField's rule), so a field never takes more than the record keeps.
template <std::size_t Width>
constexpr int widthOf(const char16_t (&)[Width])
{
    return static_cast<int>(Width);
}
constexpr int keptOf(int width) { return width - 2; }

} // namespace

CompanyProfilePanel::CompanyProfilePanel()
{
    createControls();
    load();
}

CompanyProfilePanel::~CompanyProfilePanel() = default;

void CompanyProfilePanel::createControls()
{
    for (tyxLabel* line : {&nameLabel, &addressLabel, &secondAddressLabel}) {
        line->setAlignment(leftAligned);
        line->setFont(defaultFontName(), defaultFontSize() + 1, 1, 0);
    }
    separator.setText(u"You can edit the information below");
    separator.setForeground(tyxColor(0, 0, 255));
    const CompanyInformation shape{};
    telephoneField.setMaxLength(keptOf(widthOf(shape.telephone)));
    faxField.setMaxLength(keptOf(widthOf(shape.fax)));
    emailField.setMaxLength(keptOf(widthOf(shape.email)));
    setUpButtons({{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}}, this);

    layout.insets(20)
        .columns({180, 100, 100, fill, 100, 100})
        .rows({25, 23, 23, 20, 25, 25, 25, 20, 30, fill})
        .cells({{&nameLabel, 1, 0, 5},
                {&addressLabel, 1, 1, 5},
                {&secondAddressLabel, 1, 2, 5},
                {&separator, 0, 3, 6},
                {&saveButton, 4, 8},
                {&cancelButton, 5, 8}})
        .fields({{4, u"Telephone:", &telephoneField, 2},
                 {5, u"Fax:", &faxField, 2},
                 {6, u"Email Address:", &emailField, 5}})
        .applyTo(*this);
}

void CompanyProfilePanel::load()
{
    CompanyInformation company{};
    loadCompanyInformation(theApplication().getDatabase(), &company);
    nameLabel.setText(companyField(company.companyName));
    addressLabel.setText(companyField(company.address1));
    secondAddressLabel.setText(companyField(company.address2));
    loadedTelephone = companyField(company.telephone);
    loadedFax = companyField(company.fax);
    loadedEmail = companyField(company.email);
    telephoneField.setText(loadedTelephone);
    faxField.setText(loadedFax);
    emailField.setText(loadedEmail);
}

void CompanyProfilePanel::save()
{
    const tyxString telephone = telephoneField.getText();
    const tyxString fax = faxField.getText();
    const tyxString email = emailField.getText();
    if (telephone.equalsIgnoreCase(loadedTelephone) && fax.equalsIgnoreCase(loadedFax) &&
        email.equalsIgnoreCase(loadedEmail))
        return;
    IDatabase* database = theApplication().getDatabase();
    CompanyInformation company{};
    loadCompanyInformation(database, &company);
    setCompanyField(company.telephone, widthOf(company.telephone), telephone);
    setCompanyField(company.fax, widthOf(company.fax), fax);
    setCompanyField(company.email, widthOf(company.email), email);
    if (saveCompanyInformation(database, &company) != 1) {
        showWarningMessage(u"Error saving the information to the database", u"Database error");
        return;
    }
    closeWindow();
}

void CompanyProfilePanel::closeWindow()
{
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
