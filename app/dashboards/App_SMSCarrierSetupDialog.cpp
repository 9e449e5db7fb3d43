#include "app/dashboards/App_SMSCarrierSetupDialog.h"

#include "app/records/SMSCarrierRecord.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"

#include <vector>

namespace {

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
    grid.setCaption(u"SMS Carriers");
    addTextColumn(u"CarrierName", u"Carrier Name", 30);
    addTextColumn(u"Prefix", u"Prefix", 20);
    addTextColumn(u"EmailDomain", u"Email Domain", 50);
    addTextColumn(u"itemid", u"itemid", 1, false);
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
    layOutList();
}

// The close box and Close keep no result.
void App_SMSCarrierSetupDialog::onCancel() { close(); }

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

void App_SMSCarrierSetupDialog::addItem()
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

void App_SMSCarrierSetupDialog::editItem()
{
    const std::int64_t row = selectedRow(u"Please select a carrier");
    if (row < 0)
        return;
    const tyxString key = rowKey(row);
    SMSCarrierRecord carrier;
    if (key.isEmpty() || carrier.findByUid(key) != 1) {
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

void App_SMSCarrierSetupDialog::deleteItem()
{
    const std::int64_t row = selectedRow(u"Please select the carrier you wish to delete");
    if (row < 0)
        return;
    const tyxString key = rowKey(row);
    if (key.isEmpty()) {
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
