/*
 * Edits the cash drawer settings and can open the drawer to try them. The constructor fills in
 * captions and choices; the first opening places the controls and loads the stored settings
 * through buildUi() and loadSettings(). OK and Test Connection both check the codes first and then
 * store all the settings in one write, after which OK closes the window and the test opens the
 * drawer. The printer box decides whether the other settings can be edited, so applyEnablingRule()
 * has to follow a change to it.
 */
#include "app/sales/App_CashDrawerSetupDialog.h"

#include "app/sales/CashDrawer.h"
#include "framework/core/tyxApplication.h"
#include "framework/ui/tyxTablePanel.h"

#include <vector>

namespace {

constexpr int leftAligned = 0;
constexpr int rightAligned = 2;

} // namespace

App_CashDrawerSetupDialog::App_CashDrawerSetupDialog()
{
    okButton.setText(u"OK");
    okButton.setImage(theApplication().getImagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(theApplication().getImagePath(u"cancel.gif"), 0);
    testButton.setText(u"Test Connection");
    testButton.setImage(theApplication().getImagePath(u"testconnection.gif"), 0);
    for (tyxButton* button : {&okButton, &cancelButton, &testButton})
        button->setActionHandler(this);
    printerBox.setText(u"Check this box if your cash drawer is directly connected to your receipt printer (If so, "
                       u"no additional configuration will be required)");
    printerBox.setActionHandler(this);
    openOnPaidBox.setText(u"Open the cash drawer when an invoice is fully paid and saved");
    drawerButtonBox.setText(u"Show [Open Drawer] button on invoice screen");
    portTypeGroup.setHorizontal(true);
    portTypeGroup.addOption(u"Serial Port", 0);
    portTypeGroup.addOption(u"USB Port", 1);
    portTypeGroup.setSelectedText(u"Serial Port");
    // loadSettings() looks the stored port up among these names, so a port missing from this list
    // cannot be selected again after it was stored.
    for (const char16_t* port : {u"COM1", u"COM2", u"COM3", u"COM4", u"USB1", u"USB2", u"USB3", u"USB4"})
        portList.addItem(port, u"", 1);
    codesCaption.setText(
        u"Comma-delimited codes to open the cash drawer (Consult your cash drawer manual or manufacturer)");
    codesCaption.setAlignment(leftAligned);
    exampleLabel.setText(u"Comma-separated list of numbers (ex. 27,112,231,...)");
    exampleLabel.setAlignment(leftAligned);
    exampleLabel.setForeground(tyxColor(0, 0, 255));
    portCaption.setText(u"Port: ");
    portCaption.setAlignment(rightAligned);
    portTypeCaption.setText(u"Port Type: ");
    portTypeCaption.setAlignment(rightAligned);
    portSeparator.setText(u"Configure the cash drawer if it is connected directly to the computer");
    // The record keeps at most this many characters of the codes.
    codesField.setMaxLength(cashDrawerCodesLimit);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

void App_CashDrawerSetupDialog::windowOpened(WindowEvent&) { buildUi(); }

void App_CashDrawerSetupDialog::buildUi()
{
    setTitle(u"Cash Drawer Setup");
    setSize(1000, 400);
    setCentered(1);
    tyxTablePanel* panel = getContentPanel();
    // The title and size are set at every opening, but the controls are added only once. The
    // settings are loaded behind the same guard, so a dialog object opened a second time still
    // shows what its controls held.
    if (panel == nullptr || built)
        return;
    built = 1;
    panel->setInsets(20, 20, 40, 20);
    for (int width : {140, 150, 150, -1, 10, 90})
        panel->addColumn(width);
    for (int height : {25, 25, 25, 25, 25, 25, 25, 30, 15, 30, 30})
        panel->addRow(height);
    panel->add(&printerBox, 0, 0, 5, 1);
    panel->add(&portSeparator, 0, 2, 6, 1);
    panel->add(&codesCaption, 1, 3, 5, 1);
    panel->add(&codesField, 1, 4, 5, 1);
    panel->add(&exampleLabel, 1, 5, 5, 1);
    panel->add(&portCaption, 0, 6);
    panel->add(&portList, 1, 6);
    panel->add(&portTypeCaption, 2, 6);
    panel->add(&portTypeGroup, 3, 6, 4, 1);
    panel->add(&testButton, 1, 7);
    panel->add(&plainSeparator, 0, 8, 6, 1);
    // A span of 5 covers columns 0 to 4 and leaves column 5 of the same row free for the OK
    // button.
    panel->add(&openOnPaidBox, 0, 9, 5, 1);
    panel->add(&okButton, 5, 9);
    panel->add(&cancelButton, 5, 10);
    loadSettings();
}

void App_CashDrawerSetupDialog::loadSettings()
{
    bool printerConnected = false, openOnPaid = false, drawerButton = false;
    tyxString port, portType, codes, reserved;
    // If the settings cannot be read, the controls keep what the constructor gave them, such as
    // Serial Port as the port type, and all stay enabled.
    if (!loadCashDrawerSettings(printerConnected, port, portType, codes, reserved, openOnPaid, drawerButton))
        return;
    printerBox.setChecked(printerConnected);
    portTypeGroup.setSelectedText(portType);
    if (port.isEmpty()) {
        portList.setSelectedText(tyxString());
    } else {
        for (int i = 0; i < static_cast<int>(portList.getItemCount()); ++i) {
            tyxString text, value;
            // Case is ignored, so a stored "com2" selects entry 1, "COM2". Without a match the
            // selection is left as it was.
            if (portList.getItem(i, text, value) && text.equalsIgnoreCase(port)) {
                portList.setSelectedIndex(i);
                break;
            }
        }
    }
    codesField.setText(codes);
    openOnPaidBox.setChecked(openOnPaid);
    drawerButtonBox.setChecked(drawerButton);
    // Comes after the boxes are set because the rule reads printerBox.
    applyEnablingRule();
}

// With the printer box ticked, portControls is 0 and the five other settings are locked; unticked,
// it is 1 and they open again. Only the enabled state changes here: saveCashDrawerSettings() reads
// these controls whether they are locked or not.
void App_CashDrawerSetupDialog::applyEnablingRule()
{
    const int portControls = printerBox.isChecked() ? 0 : 1;
    codesField.setEnabled(portControls);
    portList.setEnabled(portControls);
    portTypeGroup.setEnabled(portControls);
    openOnPaidBox.setEnabled(portControls);
    drawerButtonBox.setEnabled(portControls);
}

bool App_CashDrawerSetupDialog::saveCashDrawerSettings()
{
    // The arguments follow the order in which loadSettings() receives them. The empty text takes
    // the place of the value called reserved there, so each save writes that one empty.
    return writeCashDrawerSettings(printerBox.isChecked() != 0, portList.getSelectedText(),
                                   portTypeGroup.getSelectedText(), codesField.getText(), tyxString(),
                                   openOnPaidBox.isChecked() != 0, drawerButtonBox.isChecked() != 0);
}

// The parsed bytes are dropped: parsing serves only as a check, and the text itself is what gets
// stored. The printer box plays no part, so text left in a locked codes field must still parse.
bool App_CashDrawerSetupDialog::codesAccepted()
{
    std::vector<unsigned char> bytes;
    tyxString badPiece;
    if (parseCashDrawerCodes(codesField.getText(), bytes, badPiece))
        return true;
    showWarningMessage(cashDrawerCodeRefusal(badPiece), u"Invalid codes.");
    return false;
}

void App_CashDrawerSetupDialog::onOk()
{
    // Checked before the save, so refused codes are never stored. After a refusal or a failed save
    // the dialog stays open with the entries as they were.
    if (!codesAccepted())
        return;
    if (!saveCashDrawerSettings()) {
        showWarningMessage(u"Error saving the settings.", u"Database Error");
        return;
    }
    close();
}

// The settings are stored before the drawer is opened, since the call is given none of them. A
// test therefore changes the stored settings for good: Cancel afterwards closes the window but
// does not bring the old ones back.
void App_CashDrawerSetupDialog::onTest()
{
    if (!codesAccepted() || !saveCashDrawerSettings())
        return;
    openCashDrawer(tyxString(), tyxString());
}

// Accepting without the button goes through the same check and save as clicking OK.
void App_CashDrawerSetupDialog::onAccept() { onOk(); }

void App_CashDrawerSetupDialog::onCancel() { close(); }

void App_CashDrawerSetupDialog::actionPerformed(ActionEvent& event)
{
    if (event.sourceId == printerBox.getId()) {
        applyEnablingRule();
        // The rule above runs for ticking and unticking alike; the reminder is for ticking only.
        if (printerBox.isChecked())
            showWarningMessage(u"Make sure your receipt printer is configured to automatically open the cash drawer. "
                               u"Consult your printer manual on how to do that.",
                               tyxString());
    } else if (event.sourceId == okButton.getId()) {
        onOk();
    } else if (event.sourceId == cancelButton.getId()) {
        onCancel();
    } else if (event.sourceId == testButton.getId()) {
        onTest();
    }
}
