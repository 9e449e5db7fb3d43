#pragma once
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxValueDialog.h"

// Copies the program's database into a new database and offers to make the copy the one
// the program connects to from the next start. Kind 2 (a new database on a MariaDB server)
// and kind 4 (a new SQLite file) are provided; SQL Server and DB2 are offered greyed by the
// login panel.
class App_ExportDatabaseDialog : public tyxValueDialog {
public:
    explicit App_ExportDatabaseDialog(int kind);
    ~App_ExportDatabaseDialog() override;

    tyxTextField& getDatabaseNameField() { return databaseNameField; }
    tyxTextField& getHostField() { return hostField; }
    tyxTextField& getPortField() { return portField; }
    tyxTextField& getUserField() { return userField; }
    tyxTextField& getPasswordField() { return passwordField; }
    // The OK action: checks, exports, asks about the settings.
    bool exportDatabase();

protected:
    void buildContent(tyxTablePanel* panel) override;
    bool validateInput() override { return exportDatabase(); }

private:
    int kind;
    tyxLabel databaseNameLabel;
    tyxTextField databaseNameField;
    // The MariaDB target's server, port, user and password.
    tyxLabel hostLabel;
    tyxTextField hostField;
    tyxLabel portLabel;
    tyxTextField portField;
    tyxLabel userLabel;
    tyxTextField userField;
    tyxLabel passwordLabel;
    tyxTextField passwordField;
    tyxLabel statusLabel;
    bool fieldsFilled = false;
};

// Points the settings file at the MariaDB database: the keys the export writes after
// "Yes", the dialog's own and those start-up reads (DatabaseName, Server, Port, Provider,
// SqlDialect), the password enciphered. False when the file does not load, the password
// cannot be enciphered, or the file cannot be saved.
bool useMariaDbFromNextStart(const tyxString& settingsPath, const tyxString& host, const tyxString& port,
                             const tyxString& databaseName, const tyxString& userName, const tyxString& password);

// Points the settings file at the SQLite file: the keys the export writes after "Yes".
// False when the file does not load or cannot be saved.
bool useSqliteFileFromNextStart(const tyxString& settingsPath, const tyxString& databaseFile);
