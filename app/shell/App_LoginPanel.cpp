#include "app/shell/App_LoginPanel.h"

#include "app/records/AdminLoginRecord.h"
#include "app/shell/App_ExportDatabaseDialog.h"
#include "app/shell/DatabaseRebuild.h"
#include "app/shell/DefaultUserFile.h"
#include "framework/core/App_Software.h"
#include "framework/core/tyxApplication.h"
#include "framework/platform/MessageQueue.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxPopupMenu.h"
#include "framework/ui/tyxWindow.h"

namespace {

// Often enough that the seconds shown never lag by more than a quarter of one.
constexpr int countdownTickMs = 250;

} // namespace

App_LoginPanel::App_LoginPanel() = default;
App_LoginPanel::~App_LoginPanel() = default;

void App_LoginPanel::layoutLoginPanel(const tyxString& version)
{
    versionText = version;
    const App_Software& software = *App_Software::instance();
    const tyxColor white(255, 255, 255);
    editionLabel.setText(software.getEditionName());
    editionLabel.setFont(u"Arial", 24, 1, 0);
    editionLabel.setForeground(tyxColor(51, 102, 151));
    editionLabel.setAlignment(1);
    versionLabel.setText(u"VERSION " + versionText);
    versionLabel.setFont(u"Arial", 9, 1, 0);
    versionLabel.setAlignment(1);
    userNameCaption.setText(u"U S E R N A M E");
    passwordCaption.setText(u"P A S S W O R D");
    for (tyxLabel* caption : {&userNameCaption, &passwordCaption})
        caption->setFont(u"Arial", 10, 1, 0);
    userNameCaption.setAlignment(0);
    passwordCaption.setAlignment(0);
    hintLabel.setAlignment(1);
    hintLabel.setForeground(tyxColor(97, 97, 97));
    messageLabel.setFont(u"Arial", 12, 1, 0);
    messageLabel.setForeground(tyxColor(0, 0, 255));
    messageLabel.setAlignment(2);
    loginButton.setText(u"Login");
    loginButton.setImage(theApplication().getImagePath(u"login.gif"), 0);
    exitButton.setText(u"Exit");
    exitButton.setImage(theApplication().getImagePath(u"exit.gif"), 0);
    loginButton.setActionHandler(this);
    exitButton.setActionHandler(this);

    // The password is never pre-filled.
    userNameField.setText(loadDefaultUser(theApplication().getDataFolder()));
    passwordField.setPasswordMode();
    passwordField.setText(tyxString());

    setBackground(white);
    addColumn(-1);
    addColumn(600);
    addColumn(-1);
    addRow(-1);
    addRow(600);
    addRow(-1);
    addRow(30);
    addRow(50);
    add(&formPanel, 1, 1);
    add(&messageLabel, 0, 3, 3, 1);
    add(&toolBar, 0, 4, 3, 1);

    formPanel.setFormStyle();
    for (int width : {-1, 100, 10, 100, -1})
        formPanel.addColumn(width);
    formPanel.addRow(50);
    for (int i = 0; i < 5; ++i)
        formPanel.addRow(30);
    formPanel.addRow(15);
    for (int i = 0; i < 9; ++i)
        formPanel.addRow(30);
    formPanel.addRow(-1);
    formPanel.add(&userNameCaption, 1, 1, 3, 1);
    formPanel.add(&userNameField, 1, 2, 3, 1);
    formPanel.add(&passwordCaption, 1, 3, 3, 1);
    formPanel.add(&passwordField, 1, 4, 3, 1);
    formPanel.add(&hintLabel, 1, 5, 3, 1);
    formPanel.add(&loginButton, 1, 7, 1, 1);
    formPanel.add(&exitButton, 3, 7, 1, 1);
    formPanel.add(&editionLabel, 0, 9, 5, 1);
    formPanel.add(&versionLabel, 0, 10, 5, 1);

    toolBar.addButton(u"Rebuild Database", rebuildCommand, theApplication().getImagePath(u"rebuilddatabase.gif"), 1, 2, 0);
    toolBar.addButton(u"Export Database", exportCommand, theApplication().getImagePath(u"exportdatabase.gif"), 1, 2, 0);
    toolBar.setTitle(software.getWebAddress() + u" (" + software.getSupportEmail() + u")");
    toolBar.setActionHandler(this);
}

void App_LoginPanel::showLastUser(const tyxString& userName)
{
    if (!userName.isEmpty())
        userNameField.setText(userName);
    passwordField.setText(tyxString());
}

void App_LoginPanel::actionPerformed(ActionEvent& event)
{
    if (throttle.remainingWaitMs(native::tickCount()) == 0)
        messageLabel.setText(tyxString());
    if (event.sourceId == loginButton.getId() || event.sourceId == exitButton.getId()) {
        tyxActionHandler* handler = getActionHandler();
        if (handler == nullptr)
            return;
        ActionEvent forwarded;
        forwarded.setId(event.sourceId == loginButton.getId() ? loginCommand : exitCommand);
        forwarded.setSourceId(getId());
        handler->actionPerformed(forwarded);
        return;
    }
    if (event.getId() == rebuildCommand) {
        if (administratorConfirmed())
            rebuildDatabase();
    } else if (event.getId() == exportCommand) {
        if (administratorConfirmed())
            openExportMenu(event);
    }
}

bool App_LoginPanel::attemptAllowed()
{
    if (throttle.remainingWaitMs(native::tickCount()) == 0)
        return true;
    showCountdown();
    return false;
}

void App_LoginPanel::attemptRefused(const tyxString& userName)
{
    throttle.failed(native::tickCount());
    // The name only: a mistyped password is often the real one of another login.
    theApplication().writeLog(u"Login refused for the user \"" + userName + u"\" (" +
                              tyxString::fromInt(throttle.failures()) + u" in a row)");
    if (throttle.remainingWaitMs(native::tickCount()) == 0)
        return;
    countdown.start(this, countdownTickMs, 0);
    showCountdown();
}

void App_LoginPanel::timerFired(std::int64_t) { showCountdown(); }

void App_LoginPanel::showCountdown()
{
    const std::uint64_t remaining = throttle.remainingWaitMs(native::tickCount());
    if (remaining == 0) {
        countdown.stop();
        loginButton.setEnabled(1);
        messageLabel.setText(tyxString());
    } else {
        const std::uint64_t seconds = (remaining + 999) / 1000;
        loginButton.setEnabled(0);
        messageLabel.setText(u"Too many failed attempts. Try again in " +
                             tyxString::fromInt(static_cast<int>(seconds)) +
                             (seconds == 1 ? tyxString(u" second.") : tyxString(u" seconds.")));
    }
    messageLabel.repaint();
}

bool App_LoginPanel::administratorConfirmed()
{
    if (!attemptAllowed())
        return false;
    tyxString password;
    const int passwordMode = 1;
    if (!askString(this, u"Administrator password:", password, passwordMode, u"Administrator Password", 5))
        return false;
    switch (AdminLoginRecord::checkPassword(password)) {
    case AdminLoginRecord::PasswordCheck::Accepted:
        attemptSucceeded();
        return true;
    case AdminLoginRecord::PasswordCheck::NotSet:
        errorBox(this, u"No administrator password is set yet. Log in as ADMIN to set it first.", tyxString());
        return false;
    case AdminLoginRecord::PasswordCheck::Refused:
        break;
    }
    attemptRefused(u"ADMIN");
    errorBox(this, u"Invalid User/password", tyxString());
    return false;
}

void App_LoginPanel::openExportMenu(const ActionEvent& event)
{
    tyxPopupMenu menu;
    // A MariaDB server or a SQLite file: SQL Server and DB2 cannot be written to here.
    menu.addItem(u"Export to SQL Server", 1, false);
    menu.addItem(u"Export to MariaDB", 2, true);
    menu.addItem(u"Export to DB2", 3, false);
    menu.addItem(u"Export to Sqlite", 4, true);
    menu.addItem(u"Export to SQL Script", 5, false);
    tyxPoint point(event.x, event.y);
    if (tyxWindow* owner = getWindow())
        owner->clientToScreen(point);
    const int chosen = menu.show(point.x, point.y, getWindow());
    if (chosen == 2 || chosen == 4) {
        App_ExportDatabaseDialog dialog(chosen);
        dialog.showModal(this);
    }
}

void App_LoginPanel::rebuildDatabase()
{
    rebuildDatabaseSchema(theApplication().getDatabase(), [this](const tyxString& text) {
        messageLabel.setText(text);
        messageLabel.repaint();
    });
}
