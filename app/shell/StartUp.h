#pragma once
#include "framework/core/tyxString.h"

#include <functional>
#include <string>

class IDatabase;
class KeltoPOSMainFrame;

// How the program is started: main fills these from the real program, tests from their
// fixture.
struct StartUpOptions {
    // The platform backend: the one the environment names, or headless for tests.
    bool headless = false;
    // The shipped pictures copied into a new data folder; empty: found from the program's
    // own path.
    std::string shippedImagesFolder;
    // Called right after the platform started (tests set their box handler here).
    std::function<void()> platformStarted;
    // Called once the frame's window is up and its start-up checks have run (tests act
    // here and close the frame).
    std::function<void(KeltoPOSMainFrame& frame)> frameShown;
    // Told each step of the shut-down, in order (tests check the order).
    std::function<void(const char* step)> shutDownStep;
};

// The whole program: platform, hooks, edition, first run, settings, rebuild, connection,
// the main frame's loop, then shut-down. The exit code: 0 after the frame's loop; 1 when
// the platform, the settings, the database file, its build, the cipher key or the
// connection fail, and after a request to end (SIGTERM, SIGINT); 2 for an unknown edition
// text in VEXAPOS_EDITION.
int runVexaPos(const StartUpOptions& options);

// Sets the edition from VEXAPOS_EDITION (unset or empty: the wholesale edition). False with
// the message listing the eight editions for any other text.
bool selectEditionFromEnvironment(tyxString& message);

// First run: a missing settings file is written for a SQLite file in the data folder,
// "RebuildDatabase" "Y", mode 0600; a missing images folder is filled from shippedImages.
// False with the reason when the settings file could not be written.
bool prepareFirstRun(const tyxString& settingsPath, const tyxString& dataFolder, const std::string& shippedImages,
                     tyxString& reason);

// Reads "AppTheme.ini" of the data folder or writes it with the defaults; stores the colour.
void loadThemeSettings(const tyxString& dataFolder);

// 1 when connected; 0 after the ownerless "Connection Error" box (or for a null database).
// The box and the log line name the database file; a file that cannot be found or opened
// gets the advice about the settings file.
int connectDatabaseFromSettings(IDatabase* database, const tyxString& settingsPath);
// What a shop can act on for a SQLite file that opened but cannot be used (damaged,
// read-only, on a full disk); "" for any other failure.
tyxString databaseFileFailureText(const tyxString& path, const tyxString& sqliteText);

// The main frame's backup command: asks a folder and writes a copy of a SQLite database
// into it; a server database is not backed up here. The outcome is shown.
void backupDatabase(IDatabase* database);
// The folder question is the drive dialog; tests answer it through this seam instead.
void setBackupFolderQuestion(std::function<bool(tyxString& folder)> question);

void showManualRestoreMessage();
