#include "app/dashboards/App_SMSCarrierSetupDialog.h"

#include "app/records/SMSCarrierRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int fill = -1;
constexpr int leftAligned = 0;
constexpr int plainText = 1;
constexpr int wholeRow = -1;

} // namespace

App_SMSCarrierSetupDialog::App_SMSCarrierSetupDialog() { createControls(); }

App_SMSCarrierSetupDialog::~App_SMSCarrierSetupDialog() = default;

const char16_t* App_SMSCarrierSetupDialog::nameLabel() { return u"Carrier Name: (ATT, Verizon, Sprint, T-mobile, etc)"; }

const char16_t* App_SMSCarrierSetupDialog::prefixLabel()
{
    return u"Prefix: (In case the carrier requires a specific prefix to be pre-pended to the cell phone number)";
}

const char16_t* App_SMSCarrierSetupDialog::domainLabel()
{
    return u"Email Domain: (txt.att.net, vtext.com, messaging.sprintpcs.com, tmomail.net, etc)";
}

void App_SMSCarrierSetupDialog::createControls()
{
    setUpButtons(
        {
            {&addButton, u"Add", u"add.gif"},
            {&editButton, u"Edit", u"edit.gif"},
            {&deleteButton, u"Delete", u"delete.gif"},
            {&closeButton, u"Close", u"close.gif"},
        },
        this);
    grid.setCaption(u"SMS Carriers");
    grid.setRowNumbersVisible(false);
    const tyxColor white(255, 255, 255), black(0, 0, 0);
    grid.addColumn(u"CarrierName", u"Carrier Name", 30, leftAligned, false, plainText, tyxString(), 9, 2, white, black);
    grid.addColumn(u"Prefix", u"Prefix", 20, leftAligned, false, plainText, tyxString(), 9, 2, white, black);
    grid.addColumn(u"EmailDomain", u"Email Domain", 50, leftAligned, false, plainText, tyxString(), 9, 2, white,
                   black);
    grid.addColumn(u"itemid", u"itemid", 1, leftAligned, false, plainText, tyxString(), 9, 2, white, black, false);
    std::vector<SMSCarrierRecord> carriers;
    SMSCarrierRecord::listActive(carriers);
    for (const SMSCarrierRecord& carrier : carriers) {
        const std::int64_t row = grid.addRow();
        if (row >= 0)
            fillRow(row, carrier.getUid(), carrier.CarrierName, carrier.Prefix, carrier.EmailDomain);
    }
}

void App_SMSCarrierSetupDialog::fillRow(std::int64_t row, const tyxString& key, const tyxString& name,
                                        const tyxString& prefix, const tyxString& domain)
{
    if (!key.isEmpty())
        grid.setCellText(row, u"itemid", key);
    grid.setCellText(row, u"CarrierName", name);
    grid.setCellText(row, u"Prefix", prefix);
    grid.setCellText(row, u"EmailDomain", domain);
    grid.repaint();
}

void App_SMSCarrierSetupDialog::windowOpened(WindowEvent&)
{
    setSize(700, 500);
    setTitle(u"SMS Carrier Setup");
    setCentered(1);
    tyxTablePanel* content = getContentPanel();
    if (content != nullptr && !built) {
        built = 1;
        content->setInsets(20, 20, 20, 20);
        for (int width : {100, 100, 100, fill, 100})
            content->addColumn(width);
        for (int height : {fill, 10, 30})
            content->addRow(height);
        content->add(&grid, 0, 0, 5, 1);
        content->add(&addButton, 0, 2);
        content->add(&editButton, 1, 2);
        content->add(&deleteButton, 2, 2);
        content->add(&closeButton, 4, 2);
    }
    grid.setMouseHandler(this);
}

bool App_SMSCarrierSetupDialog::carrierTextsAccepted(const tyxString& name, const tyxString& domain)
{
    if (name.isEmpty()) {
        showErrorMessage(u"Invalid carrier name", tyxString());
        return false;
    }
    if (domain.isEmpty()) {
        showErrorMessage(u"Invalid domain name", tyxString());
        return false;
    }
    return true;
}

void App_SMSCarrierSetupDialog::addCarrier()
{
    tyxString name, prefix, domain;
    if (!askThreeStrings(this, nameLabel(), name, prefixLabel(), prefix, domainLabel(), domain, u"New Carrier", 3, 2,
                         wholeRow))
        return;
    if (!carrierTextsAccepted(name, domain))
        return;
    SMSCarrierRecord carrier;
    carrier.CarrierName = name;
    carrier.Prefix = prefix;
    carrier.EmailDomain = domain;
    tyxString error;
    if (carrier.save(error) != 1) {
        showErrorMessage(error, tyxString());
        return;
    }
    const std::int64_t row = grid.addRow();
    if (row >= 0)
        fillRow(row, carrier.getUid(), name, prefix, domain);
}

void App_SMSCarrierSetupDialog::editSelectedCarrier()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select a carrier", u"Nothing selected");
        return;
    }
    tyxString key;
    SMSCarrierRecord carrier;
    if (!grid.getCellText(row, u"itemid", key) || key.isEmpty() || carrier.findByUid(key) != 1) {
        showErrorMessage(u"Error retrieving the selected carrier information", tyxString());
        return;
    }
    tyxString name = carrier.CarrierName, prefix = carrier.Prefix, domain = carrier.EmailDomain;
    if (!askThreeStrings(this, nameLabel(), name, prefixLabel(), prefix, domainLabel(), domain, u"New Carrier", 3, 2,
                         wholeRow))
        return;
    if (!carrierTextsAccepted(name, domain))
        return;
    carrier.CarrierName = name;
    carrier.Prefix = prefix;
    carrier.EmailDomain = domain;
    tyxString error;
    if (carrier.save(error) != 1) {
        showErrorMessage(error, tyxString());
        return;
    }
    fillRow(row, tyxString(), name, prefix, domain);
}

void App_SMSCarrierSetupDialog::deleteSelectedCarrier()
{
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the carrier you wish to delete", u"Nothing selected");
        return;
    }
    tyxString key;
    if (!grid.getCellText(row, u"itemid", key) || key.isEmpty()) {
        showErrorMessage(u"Error deleting the selected carrier information", tyxString());
        return;
    }
    if (askQuestion(u"Are you sure you wish to delete the selected record?", u"Confirm Deletion", 5) != AnswerYes)
        return;
    if (SMSCarrierRecord::deactivate(key) != 1) {
        showErrorMessage(u"Error deleting the selected carrier information", tyxString());
        return;
    }
    grid.deleteRow(row);
    grid.repaint();
}

void App_SMSCarrierSetupDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == closeButton.getId())
        close();
    else if (event.sourceId == addButton.getId())
        addCarrier();
    else if (event.sourceId == editButton.getId())
        editSelectedCarrier();
    else if (event.sourceId == deleteButton.getId())
        deleteSelectedCarrier();
}

void App_SMSCarrierSetupDialog::mouseEvent(MouseEvent& event)
{
    if (event.sourceId == grid.getId() && event.clickCount > 1)
        editSelectedCarrier();
}
