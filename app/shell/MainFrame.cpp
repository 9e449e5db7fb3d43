/*
 * Runs the main window: three cards (login, dashboard, administration), the menu bar, and the
 * login and logout that switch between them. Opening the window builds the cards, and its first
 * activation checks the database version. Buttons and menu commands arrive in actionPerformed and
 * Enter in keyEnter; both can lead to login, which has readLogin check the password and set the
 * current user. loggedIn decides what showStartCard displays and guards several commands. Logout
 * and quit ask the dashboard first, and a refusal ends them.
 */
#include "app/shell/MainFrame.h"

#include "app/records/AdminLoginRecord.h"
#include "app/records/CurrentUserRights.h"
#include "app/records/EmployeeRecord.h"
#include "app/records/SchemaCreation.h"
#include "app/shell/AdminScreens.h"
#include "app/shell/App_ChangePassword.h"
#include "app/shell/DatabaseVersionCheck.h"
#include "app/shell/DefaultUserFile.h"
#include "app/shell/StartUp.h"
#include "framework/core/App_Software.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/database/IDatabase.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Window.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxMenu.h"
#include "framework/ui/tyxMenuItem.h"

namespace {

tyxString trimmed(tyxString text)
{
    text.trim();
    return text;
}

// The first edition that matches wins. Cellular shares the wholesale icon, and an edition that no
// test matches gets the retail one.
const char16_t* editionIconFile()
{
    const App_Software& software = *App_Software::instance();
    if (software.isSalon())
        return u"vexasalon.ico";
    if (software.isRestaurant())
        return u"vexarestaurant.ico";
    if (software.isRetail())
        return u"vexaretail.ico";
    if (software.isJewelry())
        return u"vexajewelry.ico";
    if (software.isWholesale())
        return u"vexawholesale.ico";
    if (software.isRental())
        return u"vexarental.ico";
    if (software.isGasStation())
        return u"vexagas.ico";
    if (software.isCellular())
        return u"vexawholesale.ico";
    return u"vexaretail.ico";
}

} // namespace

KeltoPOSMainFrame::KeltoPOSMainFrame() : dashboard(createHomeDashboard())
{
    theApplication().setOnScreenKeyboardEnabled(0);
    const App_Software& software = *App_Software::instance();
    setIconFile(theApplication().getImagesFolder() + u"/" + software.getEdition() + u".gif");
    setMaximized();
    setTitle(software.getEditionName());
    dashboard->setAdminPanelListener(this);
    dashboard->setAppController(this);
    adminPanel.setExitEventListener(this);
}

// The base frame outlives the members, so it must not be left with a pointer to the bar that
// menuBar owns.
KeltoPOSMainFrame::~KeltoPOSMainFrame() { setMenuBar(nullptr); }

void KeltoPOSMainFrame::buildContent()
{
    loginPanel.layoutLoginPanel(programVersion());
    loginPanel.setActionHandler(this);

    mainPage.setInsets(5, 5, 5, 5);
    mainPage.addColumn(-1);
    for (int height : {30, 30, 1, -1, 5, 25})
        mainPage.addRow(height);
    mainPage.add(dashboard->getPanel(), 0, 0, 1, 4);
    mainPage.add(&statusBar, 0, 5);

    cardPanel.addCard(u"Login", &loginPanel);
    cardPanel.addCard(u"Main", &mainPage);
    cardPanel.addCard(u"Admin", &adminPanel);
    tyxTablePanel* content = getContentPanel();
    content->addColumn(-1);
    content->addRow(-1);
    content->add(&cardPanel, 0, 0);
    // Comes last: it picks a card by name, so the cards have to be added by then.
    showStartCard();
}

void KeltoPOSMainFrame::windowOpened(WindowEvent&)
{
    buildContent();
}

void KeltoPOSMainFrame::windowActivated(WindowEvent&)
{
    // A window is activated again whenever it regains the focus. The flag is set before the
    // version check, so the check and shownCallback run once, even when a warning box takes the
    // focus and gives it back.
    if (activated)
        return;
    activated = 1;
    onCreateWindow();
    if (shownCallback)
        shownCallback(*this);
}

void KeltoPOSMainFrame::onCreateWindow()
{
    setIcon(theApplication().getImagesFolder() + u"/" + editionIconFile());
    // 0 comes back only after the outdated warning has been shown, so the rebuild starts without
    // another question here.
    if (checkDatabaseVersion(programVersion()) == 0)
        loginPanel.rebuildDatabase();
}

void KeltoPOSMainFrame::showStartCard()
{
    if (loggedIn) {
        cardPanel.showCard(u"Main");
        setMenuBar(menuBar.get());
    } else {
        cardPanel.showCard(u"Login");
        setMenuBar(nullptr);
        setFocusTo(&loginPanel.getPasswordField());
    }
}

void KeltoPOSMainFrame::buildMenuBar(bool administrator)
{
    // Detached first, because the assignment below destroys the previous bar while the frame would
    // still point to it.
    setMenuBar(nullptr);
    menuBar = std::make_unique<tyxMenuBar>();
    tyxMenu file(u"File", 1021);
    if (administrator) {
        file.addItem(tyxMenuItem(u"Create Missing Tables", createMissingTablesCommand));
        file.addItem(tyxMenuItem(u"Backup Database...", backupCommand));
        file.addItem(tyxMenuItem(u"Restore Database...", restoreNoticeCommand));
    }
    file.addItem(tyxMenuItem(u"Log Out", logoutCommand));
    file.addItem(tyxMenuItem(u"Exit", quitCommand));
    menuBar->addMenu(file);
}

// Returns 1 with the current user set, or 0 without setting one. ADMIN, in any letter case, is
// checked against the administrator password and gets the employee id 0; any other name is looked
// up among the employees.
int KeltoPOSMainFrame::readLogin(const tyxString& userNameTyped, const tyxString& passwordTyped)
{
    const tyxString userName = trimmed(userNameTyped);
    const tyxString password = trimmed(passwordTyped);
    tyxString employeeId;
    if (userName.equalsIgnoreCase(u"ADMIN")) {
        switch (AdminLoginRecord::checkPassword(password)) {
        case AdminLoginRecord::PasswordCheck::Accepted:
            break;
        case AdminLoginRecord::PasswordCheck::NotSet: {
            // No password is built in: the first administrator login sets one.
            App_ChangePassword setPassword(true);
            // Leaving this dialog without a password ends the login but is not counted as a
            // refused attempt.
            if (!setPassword.run(this))
                return 0;
            break;
        }
        case AdminLoginRecord::PasswordCheck::Refused:
            // Counted before the box is shown, so the wait runs from the refusal and not from the
            // moment the box is closed.
            loginPanel.attemptRefused(userName);
            errorBox(this, u"Invalid User/password", tyxString());
            return 0;
        }
        employeeId = u"0";
    } else {
        EmployeeRecord employee;
        // Tested from left to right, so a password is verified only on a record that was found. An
        // empty name, an unknown name and a wrong password share one message, which does not tell
        // whether the user exists.
        if (userName.isEmpty() || !employee.findByUserName(userName) || !employee.verifyPassword(password)) {
            loginPanel.attemptRefused(userName);
            errorBox(this, u"Invalid User/password", tyxString());
            return 0;
        }
        employeeId = employee.getUid().isEmpty() ? tyxString(u"0") : employee.getUid();
    }
    theApplication().setCurrentUser(employeeId, userName, password);
    return 1;
}

int KeltoPOSMainFrame::login()
{
    // An attempt during the throttle's wait is not checked (nor counted).
    if (!loginPanel.attemptAllowed())
        return 0;
    const tyxString typedName = loginPanel.getUserNameField().getText();
    if (!readLogin(typedName, loginPanel.getPasswordField().getText())) {
        loginPanel.getPasswordField().setText(tyxString());
        return 0;
    }
    // Only a full login resets the failure count; the returns above leave it as it is.
    loginPanel.attemptSucceeded();
    tyxApplication& application = theApplication();
    loggedIn = 1;
    // readLogin has already set the current user, so these are the new user's rights, in place
    // before the dashboard's setup check and the after-login hook run.
    reloadCurrentUserRights();
    statusBar.setRightText(u"Logged In as " + typedName + u"  ");
    // The result is not looked at: a name that cannot be stored does not stop the login.
    saveDefaultUser(application.getDataFolder(), application.getCurrentUserName());
    loginPanel.showLastUser(application.getCurrentUserName());
    dashboard->checkInitialSetup();
    if (AfterLoginHook hook = getAfterLoginHook())
        hook();
    // Employee id 0 is what readLogin gives the administrator. The bar has to be built before
    // showStartCard hands it to the frame.
    buildMenuBar(application.getCurrentEmployeeId() == u"0");
    showStartCard();
    repaint();
    return 1;
}

void KeltoPOSMainFrame::openHelpFile()
{
    const tyxString path = theApplication().getDataFolder() + u"/" + App_Software::instance()->getEdition() + u".chm";
    // With no help file for this edition, the help command and F1 do nothing.
    if (tyxFile::exists(path))
        native::shellOpen(path.toUtf8());
}

int KeltoPOSMainFrame::mayClose(WindowEvent&) { return dashboard->canClose(); }

void KeltoPOSMainFrame::keyEnter(KeyEvent& event)
{
    // Before a login Enter acts as the Login button and does not reach the base frame; afterwards
    // the base frame handles it.
    if (!loggedIn) {
        login();
        return;
    }
    tyxFrame::keyEnter(event);
}

void KeltoPOSMainFrame::keyF1(KeyEvent&) { openHelpFile(); }

void KeltoPOSMainFrame::actionPerformed(ActionEvent& event)
{
    switch (event.getId()) {
    case createMissingTablesCommand: {
        // The menu leaves this entry out for other users, but here only a command number arrives,
        // so the login and the employee id are tested again.
        if (!loggedIn || theApplication().getCurrentEmployeeId() != u"0")
            return;
        IDatabase* database = theApplication().getDatabase();
        tyxString reason;
        if (database == nullptr || !createAllTables(database, reason)) {
            // The reason names what is missing, and the database's own text where it refused
            // (the last error alone may be a step the creation passes over); the program goes
            // on with what it has.
            errorBox(this, u"The tables could not be created: " + reason, u"Create Missing Tables");
            return;
        }
        // As in rebuildDatabaseSchema, this step follows the creation of the tables; no version
        // row is written on this path.
        database->afterSchemaCreated();
        infoBox(this, u"The missing tables were created. The program will now close.", u"Create Missing Tables");
        quit();
        return;
    }
    case backupCommand:
        if (loggedIn && theApplication().getCurrentEmployeeId() == u"0")
            backupDatabase(theApplication().getDatabase());
        return;
    case restoreNoticeCommand:
        showManualRestoreMessage();
        return;
    case helpCommand:
        openHelpFile();
        return;
    case productSetupCommand:
        // The same right guards the administration's "Product Setup".
        if (!hasAdminScreenOpener(AdminScreen::ProductSetup))
            return;
        // A missing opener ends the command silently, while a missing right is told to the user.
        if (getCurrentUserRights().EditProducts == 0) {
            errorBox(this, u"You do not have the proper permissions to access this feature", u"Unauthorized");
            return;
        }
        openAdminScreen(AdminScreen::ProductSetup, this);
        return;
    case App_LoginPanel::loginCommand:
        if (!loggedIn)
            login();
        return;
    case 10:
    case quitCommand:
    case App_LoginPanel::exitCommand:
        quit();
        return;
    case logoutCommand:
        logout();
        return;
    default:
        return;
    }
}

void KeltoPOSMainFrame::onExit(int componentId)
{
    if (componentId != adminPanel.getId())
        return;
    // Refreshed before the card is shown, so the dashboard does not come up with what it held
    // before the administration was opened.
    dashboard->refresh();
    cardPanel.showCard(u"Main");
}

void KeltoPOSMainFrame::showAdministration() { cardPanel.showCard(u"Admin"); }

void KeltoPOSMainFrame::logout()
{
    // Asked before anything changes, so a refused logout leaves the user, the rights and the card
    // as they were.
    if (!dashboard->canClose())
        return;
    loggedIn = 0;
    // Nothing on the login card runs as the user who left.
    tyxApplication& application = theApplication();
    // Read before the next statement clears the current user; the login card still needs the name.
    const tyxString lastUser = application.getCurrentUserName();
    application.setCurrentUser(tyxString(), tyxString(), tyxString());
    dropCurrentUserRights();
    statusBar.setRightText(tyxString());
    loginPanel.showLastUser(lastUser);
    // loggedIn is 0 by now, so this shows the login card and takes the menu bar off the frame. The
    // bar object stays in menuBar until the next login replaces it.
    showStartCard();
    repaint();
}

void KeltoPOSMainFrame::quit()
{
    // The dashboard can refuse here as in mayClose, and then no window is closed.
    if (!dashboard->canClose())
        return;
    theApplication().closeAllWindows();
}
