#include "app/shell/App_ExportDatabaseDialog.h"

#include "framework/core/tyxApplication.h"
#include "framework/core/tyxIniFile.h"
#include "framework/database/IDatabase.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/tyxTablePanel.h"

App_ExportDatabaseDialog::App_ExportDatabaseDialog(int targetKind) : tyxValueDialog(true), kind(targetKind)
{
    setTitle(u"SQLITE Connection Parameters...");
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
    panel->add(&okButton, 2, 7);
    panel->add(&cancelButton, 3, 7);
    panel->add(&statusLabel, 0, 8, 4, 1);
    setFocusTo(&databaseNameField);
}

bool App_ExportDatabaseDialog::exportDatabase()
{
    tyxString name = databaseNameField.getText();
    name.trim();
    if (name.isEmpty()) {
        errorBox(this, u"Please enter the destination database name!", u"Error");
        return false;
    }
    IDatabase* database = theApplication().getDatabase();
    if (kind != 4 || database == nullptr) {
        errorBox(this, u"The program exports only to a SQLite file.", u"Error");
        return false;
    }
    statusLabel.setVisible(1);
    repaint();
    const int exported = database->exportToSqliteFile(name);
    statusLabel.setVisible(0);
    repaint();
    if (exported != 1) {
        tyxString reason;
        database->getLastError(reason);
        errorBox(this, u"The database could not be exported: " + reason, u"Error");
        return false;
    }
    if (questionBox(this,
                    u"Would you like to make this Server database the default database this program will connect "
                    u"to in the future?",
                    u"Change database connection?", 5) == 1) {
        useSqliteFileFromNextStart(theApplication().getSettingsPath(), name);
        infoBox(this, u"You must restart the application in order for the new connection to take effect",
                u"Connection Changed");
    }
    return true;
}

bool useSqliteFileFromNextStart(const tyxString& settingsPath, const tyxString& databaseFile)
{
    tyxIniFile settings;
    if (!settings.load(settingsPath))
        return false;
    settings.setValue(u"CONNECTIONTYPE", u"SqlDb", u"Y");
    settings.setValue(u"CONNECTIONTYPE", u"Multiuser", u"Y");
    tyxString old = settings.getValue(u"Connection", u"ConnectionString");
    old.trim();
    if (old.length() >= 4 && old.substring(old.length() - 4).equalsIgnoreCase(u".tdb"))
        settings.setValue(u"Connection", u"TYXDBConnectionString", settings.getValue(u"Connection", u"ConnectionString"));
    settings.setValue(u"CONNECTIONTYPE", u"Multiuser", u"N");
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"Connection", u"SQLITEConnectionString", databaseFile);
    settings.setValue(u"Connection", u"ConnectionString", databaseFile);
    // What start-up reads.
    settings.setValue(u"Connection", u"DatabaseName", databaseFile);
    return settings.saveAs(settingsPath, true);
}
