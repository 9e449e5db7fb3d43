#pragma once
#include "framework/core/tyxPrinterRecord.h"
#include "framework/core/tyxString.h"
#include "framework/platform/Message.h"

#include <cstdint>
#include <vector>

class IDatabase;
class tyxFrame;
class tyxPaymentGatewayHelper;

// The one application object: the main frame, the program's database object, the folder
// paths, the logged-in user, component numbering, the keyboard focus and the diagnostic
// log. Everything reaches it through theApplication(); it is not passed around.
//
// Paths are tyxString (UTF-8 on the way to the system), with "/" between folder and name.
class tyxApplication {
public:
    // Database kinds chosen from the settings' "SqlDialect".
    static constexpr int sqliteDatabaseKind = 1001;
    static constexpr int mariaDbDatabaseKind = 1002;
    static constexpr int odbcDatabaseKind = 1003;

    // Kinds of the printer settings records.
    static constexpr int reportPrinterKind = 10;
    static constexpr int receiptPrinterKind = 11;
    static constexpr int kitchenPrinterKind = 12;

    tyxApplication();
    tyxApplication(const tyxApplication&) = delete;
    tyxApplication& operator=(const tyxApplication&) = delete;
    virtual ~tyxApplication();

    // Main frame: set once by the frame's constructor; null before it exists. Not owned.
    void setMainWindow(tyxFrame* frame) { mainFrame = frame; }
    tyxFrame* getMainFrame() const { return mainFrame; }

    // The program's database object; null until start-up (or a test fixture) sets it.
    IDatabase* getDatabase() const { return database; }
    // Installs a database object made elsewhere (a test, or start-up). With owned set, this
    // object deletes it through the installed factory when it is replaced and at destruction.
    void setDatabase(IDatabase* db, bool owned);

    // How this object makes and deletes a database object without seeing its class: the
    // database layer supplies it, and main and every test fixture install it by an explicit
    // call. create makes a database object of the given kind (1001, 1002, 1003).
    struct DatabaseFactory {
        IDatabase* (*create)(int kind) = nullptr;
        void (*destroy)(IDatabase* db) = nullptr;
    };
    static void setDatabaseFactory(DatabaseFactory factory);
    static DatabaseFactory getDatabaseFactory();

    // Settings file (see readConnectionSettings): the values read into the out texts.
    // A file that does not exist leaves the texts as passed and both flags 0, and gives 1.
    // 0 when the settings cannot be used as read, with the reason in problem (when given)
    // and in the log: a file that yields no section at all (saved as UTF-16, indented
    // headers), or an enciphered password without its key.
    int readConnectionSettings(const tyxString& path, tyxString& databaseName, tyxString& provider,
                               tyxString& server, tyxString& port, tyxString& userName,
                               tyxString& password, int& windowsAuthentication, tyxString& sqlDialect,
                               int& rebuildDatabase, tyxString* problem = nullptr);
    // The password of the server login that a server database creation adds: "Connection",
    // "DatabaseLoginPassword", stored enciphered like "Password" (a value typed in by hand
    // is taken as it is). It has no default: empty when the file or the key lacks it; a
    // cipher text that cannot be deciphered gives "" and a log line, never itself.
    tyxString readDatabaseLoginPassword(const tyxString& path) const;
    // Stores it enciphered; false when the file does not load (or yields no section) or
    // cannot be saved.
    bool writeDatabaseLoginPassword(const tyxString& path, const tyxString& password) const;
    // "RebuildDatabase" in "CONNECTIONTYPE" set to "Y" or "N". False (and a log line) when
    // the file does not load, yields no section or cannot be saved (a read-only folder):
    // the flag then stays as it was.
    bool writeRebuildDatabaseFlag(const tyxString& path, int rebuild);
    // The database kind for a "SqlDialect" text.
    static int databaseKindFor(const tyxString& sqlDialect);
    // The database file used when the settings name none: data folder + "/" + edition + ".db".
    tyxString defaultDatabasePath() const;

    // Replaces the database object (deleting an owned one) with a new, unconnected one of
    // the kind the settings' "SqlDialect" names (through the installed factory). The other
    // settings are read and not used: start-up reads them again and connects. 1 when an
    // object was made; 0 without a factory.
    int openDatabase(const tyxString& settingsFile);

    // The gateway dispatch: null until the sales code installs it. This object owns it
    // and deletes it through destroy when it is replaced and at destruction.
    tyxPaymentGatewayHelper* getPaymentGatewayHelper() const { return paymentGatewayHelper; }
    void installPaymentGatewayHelper(tyxPaymentGatewayHelper* helper, void (*destroy)(tyxPaymentGatewayHelper*));

    // Printers. Each getter starts out from the defaults (active, "Arial" 10, margins 5;
    // name, kind and port as passed), then copies the first record of its kind from the
    // printer settings file; false when there is none (or no file).
    bool getReportPrinterSettings(tyxPrinterRecord& out) const;
    bool getReceiptPrinterSettings(tyxPrinterRecord& out) const;
    bool getKitchenPrinterSettings(tyxPrinterRecord& out) const;
    bool getPrinterSettings(int kind, tyxPrinterRecord& out) const;
    // Empties the list and fills it with the installed printers; true.
    bool getInstalledPrinters(std::vector<tyxString>& out) const;

    // The PEM file of extra certificate authorities that every TLS connection trusts
    // besides the system's: the settings file's "Security" "CAFile", empty by default.
    tyxString getTrustedCaFile() const;

    // An error box with an OK button and no owner (through the core message hook).
    void showMessage(const tyxString& text, const tyxString& caption);

    // The native window of the main frame, which the frame sets when its window exists.
    void setMainFrameWindow(native::WindowHandle window) { mainFrameWindow = window; }
    native::WindowHandle getMainFrameWindow() const { return mainFrameWindow; }
    // Asks every other window of the program to close (newest first, each handled before
    // the next), then posts the close of the main frame. Nothing without a main frame.
    void closeAllWindows();

    // Folders. initFolders stores the paths (without a trailing "/") and empties the log.
    void initFolders(const tyxString& dataFolderPath, const tyxString& imagesFolderPath,
                     const tyxString& settingsFilePath);
    // The three paths from dataFolderPath() and the edition, then initFolders.
    void initDefaultFolders();
    void getFolders(tyxString& dataFolderPath, tyxString& imagesFolderPath, tyxString& settingsFilePath) const;
    tyxString getDataFolder() const { return dataFolder; }
    tyxString getImagesFolder() const { return imagesFolder; }
    // A picture file of the images folder, by its file name.
    tyxString getImagePath(const tyxString& file) const { return imagesFolder + u"/" + file; }
    tyxString getSettingsPath() const { return settingsPath; }
    tyxString getPrinterSettingsPath() const;
    // data folder + "/" + edition + "Log.txt"
    tyxString getLogPath() const;

    // Appends "YYYYMMDDHHMMSS: text" (UTF-8) to the diagnostic log. The text is trimmed of
    // blanks, then of trailing line ends; line breaks left inside become blanks. Nothing is
    // written when that leaves it empty, or when the log cannot be opened.
    void writeLog(const tyxString& text) const;

    // Logged-in user; the password is not kept.
    void setCurrentUser(const tyxString& employeeId, const tyxString& userName, const tyxString& password);
    tyxString getCurrentEmployeeId() const { return currentEmployeeId; }
    tyxString getCurrentUserName() const { return currentUserName; }

    // Components: ids start at 1 and are never reused within a run.
    int nextComponentId() { return ++componentIdCounter; }
    // The one keyboard focus of the program; -1 for none.
    std::int32_t getFocusedComponentId() const { return focusedComponentId; }
    void setFocusedComponentId(std::int32_t id) { focusedComponentId = id; }

    void setOnScreenKeyboardEnabled(int enabled) { onScreenKeyboardEnabled = enabled; }
    std::int32_t isOnScreenKeyboardEnabled() const { return onScreenKeyboardEnabled; }

    // Screen size; the main frame's window replaces the defaults with the real size.
    std::int32_t getDisplayWidth() const { return displayWidth; }
    std::int32_t getDisplayHeight() const { return displayHeight; }
    void setDisplaySize(std::int32_t width, std::int32_t height);

    // Fixed texts; each returns true.
    bool getDatePartOrder(tyxString& first, tyxString& second, tyxString& third) const;
    bool getPhoneMask(tyxString& mask) const;
    bool getWalkInCustomerId(tyxString& id) const;

private:
    void deleteOwnedDatabase();
    void deletePaymentGatewayHelper();

    tyxFrame* mainFrame = nullptr;
    IDatabase* database = nullptr;
    int ownsDatabase = 0;
    // Owned once installed; deleted through destroyPaymentGatewayHelper.
    tyxPaymentGatewayHelper* paymentGatewayHelper = nullptr;
    void (*destroyPaymentGatewayHelper)(tyxPaymentGatewayHelper*) = nullptr;
    // The main frame's native window; noWindow until the frame has one.
    native::WindowHandle mainFrameWindow = native::noWindow;
    tyxString dataFolder;
    tyxString imagesFolder;
    tyxString settingsPath;
    tyxString currentEmployeeId;
    tyxString currentUserName;
    std::int32_t componentIdCounter = 0;
    std::int32_t focusedComponentId = -1;
    std::int32_t onScreenKeyboardEnabled = 1;
    std::int32_t displayWidth = 800;
    std::int32_t displayHeight = 600;
};

// The log line and problem text of a settings file that yields no section.
tyxString emptySettingsText(const tyxString& path);

// The application object, built on first use (a global object, see GlobalObjects.h).
tyxApplication& theApplication();
// Destroys it (deleting an owned database); the next theApplication() builds a fresh one.
// shutDownGlobalObjects calls it in its turn; test fixtures may call it on their own.
void destroyTheApplication();
