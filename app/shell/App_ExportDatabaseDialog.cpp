#include "app/shell/App_ExportDatabaseDialog.h"

#include "framework/core/FieldCipher.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"
#include "framework/widgets/GridRowSource.h"

App_ExportDatabaseDialog::App_ExportDatabaseDialog(int targetKind) : tyxValueDialog(true), kind(targetKind)
{
    setTitle(kind == 2 ? u"MariaDB Connection Parameters..." : u"SQLITE Connection Parameters...");
}

App_ExportDatabaseDialog::~App_ExportDatabaseDialog() = default;

void App_ExportDatabaseDialog::buildContent(tyxTablePanel* panel)
{
    layOut(600, 300, {180, -1, 90, 90}, {25, 25, 25, 25, 25, 25, 15, 30, 50});
    panel->setInsets(20, 20, 20, 20);
    databaseNameLabel.setText(u"Database Name:");
    databaseNameLabel.setAlignment(2);
    statusLabel.setText(u"Attempting to export the database ... Please Wait");
    statusLabel.setAlignment(1);
    statusLabel.setForeground(tyxColor(0, 0, 255));
    statusLabel.setFont(u"Arial", 12, 1, 0);
    statusLabel.setVisible(0);
    panel->add(&databaseNameLabel, 0, 2);
    panel->add(&databaseNameField, 1, 2, 3, 1);
    if (kind == 2) {
        struct Row {
            tyxLabel* label;
            const char16_t* caption;
            tyxTextField* field;
            int row;
        };
        for (const Row& row : {Row{&hostLabel, u"Host Name:", &hostField, 1}, Row{&portLabel, u"Port:", &portField, 3},
                               Row{&userLabel, u"User Name:", &userField, 4},
                               Row{&passwordLabel, u"Password:", &passwordField, 5}}) {
            row.label->setText(row.caption);
            row.label->setAlignment(2);
            panel->add(row.label, 0, row.row);
            panel->add(row.field, 1, row.row, 3, 1);
        }
        passwordField.setPasswordMode();
        if (!fieldsFilled) {
            hostField.setText(u"localhost");
            portField.setText(u"3306");
            userField.setText(u"root");
            fieldsFilled = true;
        }
    }
    panel->add(&okButton, 2, 7);
    panel->add(&cancelButton, 3, 7);
    panel->add(&statusLabel, 0, 8, 4, 1);
    setFocusTo(&databaseNameField);
}

bool App_ExportDatabaseDialog::exportDatabase()
{
    tyxString name = databaseNameField.getTrimmedText();
    if (name.isEmpty()) {
        errorBox(this, u"Please enter the destination database name!", u"Error");
        return false;
    }
    tyxString host = hostField.getTrimmedText();
    if (kind == 2 && host.isEmpty()) {
        errorBox(this, u"Please enter the server name!", u"Error");
        return false;
    }
    tyxString port = portField.getTrimmedText();
    if (kind == 2 && !port.isEmpty() && (port.toInt() <= 0 || port.toInt() > 65535 ||
                                         tyxString::fromInt(port.toInt()) != port)) {
        errorBox(this, u"The port must be a number from 1 to 65535.", u"Error");
        return false;
    }
    const tyxString user = userField.getText();
    const tyxString password = passwordField.getText();
    IDatabase* database = theApplication().getDatabase();
    if ((kind != 4 && kind != 2) || database == nullptr) {
        errorBox(this, u"The program exports only to a MariaDB server or a SQLite file.", u"Error");
        return false;
    }
    // A SQLite copy is a file "<name>.db" in the folder the user chooses.
    tyxString target = name;
    if (kind == 4) {
        if (name.indexOf(u"/", 0, 1) >= 0) {
            errorBox(this, u"Please enter the file name only: the folder is chosen next.", u"Error");
            return false;
        }
        if (!name.endsWith(u".db", 0))
            name += u".db";
        tyxString folder;
        if (!chooseExportFolder(*this, folder, theApplication().getDataFolder()))
            return false;
        target = folder + name;
    }
    statusLabel.setVisible(1);
    repaint();
    const int exported =
        kind == 2 ? database->exportToMariaDb(host, port, name, user, password) : database->exportToSqliteFile(target);
    statusLabel.setVisible(0);
    repaint();
    if (exported != 1) {
        tyxString reason;
        database->getLastError(reason);
        errorBox(this, u"The database could not be exported: " + reason, u"Error");
        return false;
    }
    const tyxString question =
        kind == 4 ? u"The database was exported to " + target +
                        u".\nWould you like to make this database the default database this program will connect "
                        u"to in the future?"
                  : tyxString(u"Would you like to make this Server database the default database this program will "
                              u"connect to in the future?");
    if (questionBox(this, question, u"Change database connection?", 5) == 1) {
        const tyxString settingsPath = theApplication().getSettingsPath();
        if (kind == 2 && !useMariaDbFromNextStart(settingsPath, host, port, name, user, password)) {
            errorBox(this, u"The settings file " + settingsPath + u" could not be changed; the program keeps its "
                           u"database.", u"Error");
            return true;
        }
        if (kind == 4 && !useSqliteFileFromNextStart(settingsPath, target)) {
            errorBox(this, u"The settings file " + settingsPath + u" could not be changed; the program keeps its "
                           u"database.", u"Error");
            return true;
        }
        infoBox(this, u"You must restart the application in order for the new connection to take effect",
                u"Connection Changed");
    }
    return true;
}

namespace {

// The keys every target writes first; an old ".tdb" connection is kept aside.
void markServerConnection(tyxIniFile& settings)
{
    settings.setValue(u"CONNECTIONTYPE", u"SqlDb", u"Y");
    settings.setValue(u"CONNECTIONTYPE", u"Multiuser", u"Y");
    tyxString old = settings.getValue(u"Connection", u"ConnectionString");
    old.trim();
    if (old.length() >= 4 && old.substring(old.length() - 4).equalsIgnoreCase(u".tdb"))
        settings.setValue(u"Connection", u"TYXDBConnectionString", settings.getValue(u"Connection", u"ConnectionString"));
}

} // namespace

bool useSqliteFileFromNextStart(const tyxString& settingsPath, const tyxString& databaseFile)
{
    tyxIniFile settings;
    if (!settings.load(settingsPath))
        return false;
    markServerConnection(settings);
    settings.setValue(u"CONNECTIONTYPE", u"Multiuser", u"N");
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"Connection", u"SQLITEConnectionString", databaseFile);
    settings.setValue(u"Connection", u"ConnectionString", databaseFile);
    // What start-up reads.
    settings.setValue(u"Connection", u"DatabaseName", databaseFile);
    return settings.saveAs(settingsPath, true);
}

bool useMariaDbFromNextStart(const tyxString& settingsPath, const tyxString& host, const tyxString& port,
                             const tyxString& databaseName, const tyxString& userName, const tyxString& password)
{
    // Enciphered before the file is read: a key made now records its check value in the
    // file. Without a key the password is never written in the clear.
    tyxString storedPassword;
    encryptString(storedPassword, password);
    if (storedPassword.isEmpty() && !password.isEmpty())
        return false;
    tyxIniFile settings;
    if (!settings.load(settingsPath))
        return false;
    markServerConnection(settings);
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"MARIADB");
    settings.setValue(u"Connection", u"ConnectionString", databaseName);
    settings.setValue(u"Connection", u"ServerIPAddress", host);
    settings.setValue(u"Connection", u"ServerPort", port);
    settings.setValue(u"Connection", u"UserName", userName);
    settings.setValue(u"Connection", u"Password", storedPassword);
    settings.setValue(u"Connection", u"MARIADBConnectionString", databaseName);
    // What start-up reads; the driver is the one the export used.
    settings.setValue(u"Connection", u"DatabaseName", databaseName);
    settings.setValue(u"Connection", u"Server", host);
    settings.setValue(u"Connection", u"Port", port);
    tyxString driver = settings.getValue(u"Connection", u"MariaDBDriver");
    driver.trim();
    settings.setValue(u"Connection", u"Provider", driver.isEmpty() ? tyxString(u"MariaDB Unicode") : driver);
    return settings.saveAs(settingsPath, true);
}
