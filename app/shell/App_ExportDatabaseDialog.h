#pragma once
#include "framework/ui/tyxLabel.h"
#include "framework/ui/tyxTextField.h"
#include "framework/ui/tyxValueDialog.h"

// Copies the program's database into a new database and offers to make the copy the one
// the program connects to from the next start. Only kind 4 (a new SQLite file) is
// provided; the server kinds are offered greyed by the login panel.
class App_ExportDatabaseDialog : public tyxValueDialog {
public:
    explicit App_ExportDatabaseDialog(int kind);
    ~App_ExportDatabaseDialog() override;

    tyxTextField& getDatabaseNameField() { return databaseNameField; }
    // The OK action: checks, exports, asks about the settings.
    bool exportDatabase();

protected:
    void buildContent(tyxTablePanel* panel) override;
    bool validateInput() override { return exportDatabase(); }

private:
    int kind;
    tyxLabel databaseNameLabel;
    tyxTextField databaseNameField;
    tyxLabel statusLabel;
};

// Points the settings file at the SQLite file: the keys the export writes after "Yes".
// False when the file does not load or cannot be saved.
bool useSqliteFileFromNextStart(const tyxString& settingsPath, const tyxString& databaseFile);
