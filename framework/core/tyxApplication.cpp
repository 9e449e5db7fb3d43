/*
 * Holds the state the whole program shares: the database and payment helper, the folder paths, the
 * current user and the display size. It also reads and writes the settings file and keeps the log.
 * theApplication() builds the object on first use and registers its teardown. initFolders must run
 * before log lines can be written, and a database factory must be installed before openDatabase
 * can succeed. The settings functions that use loadSettings share its distinction between a
 * missing file and one without sections.
 */
#include "framework/core/tyxApplication.h"

#include "framework/core/App_Software.h"
#include "framework/core/DataFolders.h"
#include "framework/core/DateTimeText.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/MessageHook.h"
#include "framework/core/tyxPrinterRecordManager.h"
#include "framework/core/Win32File.h"
#include "framework/core/tyxFile.h"
#include "framework/core/tyxIniFile.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/MessageQueue.h"
#include "framework/platform/Window.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace {

// Kept outside the application object, so the factory is still installed when that object is torn
// down and built again.
tyxApplication::DatabaseFactory& installedFactory()
{
    static tyxApplication::DatabaseFactory factory;
    return factory;
}

std::unique_ptr<tyxApplication>& applicationSlot()
{
    static std::unique_ptr<tyxApplication> application;
    return application;
}

// Y and true count in any letter case; other text, such as "1" or "yes", reads as off.
bool isSettingsFlag(const tyxString& value) { return value.equalsIgnoreCase(u"Y") || value.equalsIgnoreCase(u"true"); }

} // namespace

tyxApplication& theApplication()
{
    // The teardown is registered at the moment of building, so an object built after a shut-down
    // is registered again. References obtained before the shut-down must not be used after it.
    std::unique_ptr<tyxApplication>& slot = applicationSlot();
    if (!slot) {
        slot = std::make_unique<tyxApplication>();
        registerGlobalTeardown(GlobalObject::theApplication, &destroyTheApplication);
    }
    return *slot;
}

void destroyTheApplication() { applicationSlot().reset(); }

tyxApplication::tyxApplication() = default;

tyxApplication::~tyxApplication()
{
    // By now applicationSlot() is already empty when the object goes through
    // destroyTheApplication, so a deleter that called theApplication() would build a second
    // object.
    deleteOwnedDatabase();
    deletePaymentGatewayHelper();
}

void tyxApplication::setDatabase(IDatabase* db, bool owned)
{
    // Passing the current pointer again changes just the ownership. Without this test the object
    // would be deleted and then kept as a dangling pointer.
    if (db != database)
        deleteOwnedDatabase();
    database = db;
    ownsDatabase = (db && owned) ? 1 : 0;
}

void tyxApplication::setDatabaseFactory(DatabaseFactory factory) { installedFactory() = factory; }

tyxApplication::DatabaseFactory tyxApplication::getDatabaseFactory() { return installedFactory(); }

void tyxApplication::deleteOwnedDatabase()
{
    // A database that is not owned is merely forgotten here; whoever passed it in still has to
    // free it.
    if (ownsDatabase && database) {
        // Without a deleter the object is leaked rather than freed through the wrong type.
        if (installedFactory().destroy)
            installedFactory().destroy(database);
    }
    database = nullptr;
    ownsDatabase = 0;
}

int tyxApplication::openDatabase(const tyxString& settingsFile)
{
    // The old database goes before the settings are read, so a failed call leaves no database at
    // all rather than the previous one.
    deleteOwnedDatabase();
    tyxString databaseName, provider, server, port, userName, password, sqlDialect;
    int windowsAuthentication = 0;
    int rebuildDatabase = 0;
    readConnectionSettings(settingsFile, databaseName, provider, server, port, userName, password,
                           windowsAuthentication, sqlDialect, rebuildDatabase);
    const DatabaseFactory factory = installedFactory();
    if (!factory.create) {
        writeLog(u"openDatabase: no database factory is installed");
        return 0;
    }
    // With a missing settings file or one without sections sqlDialect stays empty, and
    // databaseKindFor answers with the ODBC kind.
    IDatabase* created = factory.create(databaseKindFor(sqlDialect));
    if (!created)
        return 0;
    database = created;
    // The object came from the factory, so it is handed back to the factory's destroy later.
    ownsDatabase = 1;
    return 1;
}

void tyxApplication::installPaymentGatewayHelper(tyxPaymentGatewayHelper* helper,
                                                 void (*destroy)(tyxPaymentGatewayHelper*))
{
    // Installing the same helper again keeps the object and replaces just its deleter.
    if (helper != paymentGatewayHelper)
        deletePaymentGatewayHelper();
    paymentGatewayHelper = helper;
    destroyPaymentGatewayHelper = helper ? destroy : nullptr;
}

void tyxApplication::deletePaymentGatewayHelper()
{
    // Without a deleter the object is left to its installer rather than freed wrongly.
    if (paymentGatewayHelper && destroyPaymentGatewayHelper)
        destroyPaymentGatewayHelper(paymentGatewayHelper);
    paymentGatewayHelper = nullptr;
    destroyPaymentGatewayHelper = nullptr;
}

bool tyxApplication::getPrinterSettings(int kind, tyxPrinterRecord& out) const
{
    // Defaults are set first, so the caller has a usable record even when the result is false.
    out.resetToDefaults();
    std::vector<tyxPrinterRecord> records;
    // The file is loaded on every call, so saved changes show up without a restart. When several
    // records have the same kind, the first one wins.
    tyxPrinterRecordManager(getPrinterSettingsPath()).loadPrinters(records);
    for (const tyxPrinterRecord& record : records) {
        if (record.kind == kind) {
            out = record;
            return true;
        }
    }
    return false;
}

bool tyxApplication::getReportPrinterSettings(tyxPrinterRecord& out) const
{
    return getPrinterSettings(reportPrinterKind, out);
}

bool tyxApplication::getReceiptPrinterSettings(tyxPrinterRecord& out) const
{
    return getPrinterSettings(receiptPrinterKind, out);
}

bool tyxApplication::getKitchenPrinterSettings(tyxPrinterRecord& out) const
{
    return getPrinterSettings(kitchenPrinterKind, out);
}

bool tyxApplication::getInstalledPrinters(std::vector<tyxString>& out) const
{
    out.clear();
    for (const std::string& name : native::listPrinters())
        out.push_back(utf8ToWide(name));
    return true;
}

// An empty result covers an unset path and a file that cannot be loaded alike. The file is read on
// each call.
tyxString tyxApplication::getTrustedCaFile() const
{
    tyxIniFile settings;
    if (settingsPath.isEmpty() || !settings.load(settingsPath))
        return tyxString();
    tyxString file = settings.getValue(u"Security", u"CAFile");
    return file.trim();
}

void tyxApplication::showMessage(const tyxString& text, const tyxString& caption)
{
    // The parameters come in as text, caption but go on as caption, text; keep the swap when
    // changing either signature.
    showCoreMessage(caption, text, MessageBoxKind::Error);
}

void tyxApplication::closeAllWindows()
{
    if (!mainFrame)
        return;
    // Without the frame's window every window would be closed at once, the frame's
    // included, instead of the frame last.
    if (mainFrameWindow == native::noWindow) {
        writeLog(u"closeAllWindows: the main frame has no window yet");
        return;
    }
    // The list is taken once, before closing starts, because closing windows changes the set of
    // open ones; handles that have gone stale are skipped below.
    const std::vector<native::WindowHandle> windows = native::listWindows();
    // Newest first, so nested dialogs close from the inside out; each close is handled
    // before the next window is asked.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // A window closed before may have taken the windows it owned along.
        if (*it == mainFrameWindow || !native::isWindow(*it))
            continue;
        native::Message close;
        close.code = native::MessageCode::close;
        // The loop does not look at the outcome: a window that stays open does not stop the others
        // from being asked.
        native::sendMessage(*it, close);
    }
    // Posted rather than sent, so this function returns before the frame handles its own close.
    if (native::isWindow(mainFrameWindow))
        native::postMessage(mainFrameWindow, native::MessageCode::close);
}

int tyxApplication::databaseKindFor(const tyxString& sqlDialect)
{
    if (sqlDialect.equalsIgnoreCase(u"SQLITE"))
        return sqliteDatabaseKind;
    if (sqlDialect.equalsIgnoreCase(u"MARIADB"))
        return mariaDbDatabaseKind;
    // Every other dialect, the empty one included, means ODBC.
    return odbcDatabaseKind;
}

tyxString tyxApplication::defaultDatabasePath() const
{
    return utf8ToWide(dataFolderPath()) + pathSeparator() + App_Software::instance()->getEdition() + u".db";
}

namespace {

// Loads a settings file that holds at least one section. A file that loads but yields
// none is named in the log: its settings would silently be the defaults.
enum class SettingsLoad { missing, empty, loaded };

// A file that cannot be read and one that does not exist both count as missing, and neither is
// logged here; callers that care must report it themselves.
SettingsLoad loadSettings(tyxIniFile& settings, const tyxString& path, const tyxApplication& application)
{
    if (!settings.load(path))
        return SettingsLoad::missing;
    if (!settings.isEmpty())
        return SettingsLoad::loaded;
    application.writeLog(emptySettingsText(path));
    return SettingsLoad::empty;
}

} // namespace

// One wording serves both the log and the problem text that readConnectionSettings hands back.
tyxString emptySettingsText(const tyxString& path)
{
    return u"The settings file " + path
        + u" holds no section that can be read (it may be saved as UTF-16 rather than UTF-8, or its "
          u"section headers may be indented); its settings are not used.";
}

int tyxApplication::readConnectionSettings(const tyxString& path, tyxString& databaseName, tyxString& provider,
                                           tyxString& server, tyxString& port, tyxString& userName,
                                           tyxString& password, int& windowsAuthentication,
                                           tyxString& sqlDialect, int& rebuildDatabase, tyxString* problem)
{
    const tyxString defaultDatabase = defaultDatabasePath();
    tyxIniFile settings;
    const SettingsLoad loaded = loadSettings(settings, path, *this);
    if (loaded != SettingsLoad::loaded) {
        // On this path just the two numbers are reset; the text arguments keep what the caller put
        // in them, so defaults can be passed in beforehand.
        windowsAuthentication = 0;
        rebuildDatabase = 0;
        // No settings file is an accepted state and counts as success, while a file without
        // sections returns 0 because its settings would be ignored unnoticed.
        if (loaded == SettingsLoad::missing)
            return 1;
        if (problem)
            *problem = emptySettingsText(path);
        return 0;
    }
    // The dialect, port and user name get no fallback and may come back empty, unlike the database
    // name, provider and server.
    sqlDialect = settings.getValue(u"CONNECTIONTYPE", u"SqlDialect");
    rebuildDatabase = isSettingsFlag(settings.getValue(u"CONNECTIONTYPE", u"RebuildDatabase")) ? 1 : 0;
    databaseName = settings.getValue(u"Connection", u"DatabaseName");
    if (databaseName.isEmpty())
        databaseName = defaultDatabase;
    provider = settings.getValue(u"Connection", u"Provider");
    if (provider.isEmpty())
        provider = u"{SQL Server}";
    server = settings.getValue(u"Connection", u"Server");
    if (server.isEmpty())
        server = u"127.0.0.1";
    port = settings.getValue(u"Connection", u"Port");
    windowsAuthentication = isSettingsFlag(settings.getValue(u"Connection", u"WindowsAuthentication")) ? 1 : 0;
    userName = settings.getValue(u"Connection", u"UserName");
    // A password typed into the file by hand is not a cipher text and is taken as it is.
    const tyxString stored = settings.getValue(u"Connection", u"Password");
    password = decryptIfEnciphered(stored);
    // An empty result from a non-empty entry is how a failed decipherment shows. An entry that is
    // itself empty simply means no password and still returns 1. On failure the other arguments
    // are already filled, so the caller must look at the result.
    if (password.isEmpty() && !stored.isEmpty()) {
        const tyxString reason = u"The password of " + path + u" cannot be deciphered: " + fieldCipherError();
        writeLog(reason);
        if (problem)
            *problem = reason;
        return 0;
    }
    return 1;
}

tyxString tyxApplication::readDatabaseLoginPassword(const tyxString& path) const
{
    tyxIniFile settings;
    if (loadSettings(settings, path, *this) != SettingsLoad::loaded)
        return tyxString();
    const tyxString stored = settings.getValue(u"Connection", u"DatabaseLoginPassword");
    const tyxString password = decryptIfEnciphered(stored);
    // The caller gets an empty text for a missing file, an empty entry and a failed decipherment
    // alike; the log line tells the last one apart.
    if (password.isEmpty() && !stored.isEmpty())
        writeLog(u"The database login password of " + path + u" cannot be deciphered: " + fieldCipherError());
    return password;
}

bool tyxApplication::writeDatabaseLoginPassword(const tyxString& path, const tyxString& password) const
{
    // Enciphered before the file is read: a key made now records its check value in the
    // file, which the save below must keep.
    tyxString stored;
    encryptString(stored, password);
    // Without a key the cipher gives nothing: the secret is never stored in the clear.
    if (stored.isEmpty() && !password.isEmpty())
        return false;
    tyxIniFile settings;
    if (loadSettings(settings, path, *this) != SettingsLoad::loaded)
        return false;
    // An empty password gets past the check above even when its stored text is empty, so this call
    // can also clear the entry.
    settings.setValue(u"Connection", u"DatabaseLoginPassword", stored);
    return settings.save();
}

bool tyxApplication::writeRebuildDatabaseFlag(const tyxString& path, int rebuild)
{
    tyxIniFile settings;
    const SettingsLoad loaded = loadSettings(settings, path, *this);
    if (loaded == SettingsLoad::loaded) {
        // Written as Y or N, the form isSettingsFlag reads back.
        settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", rebuild ? u"Y" : u"N");
        if (settings.save())
            return true;
    }
    // loadSettings has already logged a file without sections, so a second line is written just
    // for a missing file or a failed save.
    if (loaded != SettingsLoad::empty)
        writeLog(u"\"RebuildDatabase\" cannot be set in the settings file " + path
                 + (loaded == SettingsLoad::missing ? tyxString(u": the file cannot be read.")
                                                     : u": the file cannot be written: " + settings.getSaveError()));
    return false;
}

void tyxApplication::initFolders(const tyxString& dataFolderPathText, const tyxString& imagesFolderPath,
                                 const tyxString& settingsFilePath)
{
    // Set before anything below runs, because getLogPath builds the log's path from dataFolder.
    dataFolder = dataFolderPathText;
    imagesFolder = imagesFolderPath;
    settingsPath = settingsFilePath;
    // The log holds the lines of this run; the last run's, which may hold the trace of a
    // crash, is kept beside it as "<log>.1" (an empty one does not replace an older trace).
    if (dataFolder.isEmpty())
        return;
    const std::string path = getLogPath().toUtf8();
    struct stat info {};
    // Only a regular file with content is moved aside; rename replaces an older ".1", so one
    // earlier run is kept.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        std::rename(path.c_str(), (path + ".1").c_str());
    Win32File log;
    // CreateAlways leaves an empty log in place from the start; if it cannot be opened, start-up
    // goes on without a message.
    if (log.open(path, Win32File::Disposition::CreateAlways, Win32File::Sharing::Shared))
        log.close();
}

void tyxApplication::initDefaultFolders()
{
    const tyxString folder = utf8ToWide(dataFolderPath());
    // The folder has to exist first, since initFolders creates the log inside it.
    tyxFile::createFolders(folder);
    // With an edition of "X" the paths end in "images" and "X.ini", and the log becomes "XLog.txt"
    // in the same folder.
    initFolders(folder, folder + pathSeparator() + u"images",
                folder + pathSeparator() + App_Software::instance()->getEdition() + u".ini");
}

void tyxApplication::getFolders(tyxString& dataFolderPathText, tyxString& imagesFolderPath,
                                tyxString& settingsFilePath) const
{
    dataFolderPathText = dataFolder;
    imagesFolderPath = imagesFolder;
    settingsFilePath = settingsPath;
}

tyxString tyxApplication::getPrinterSettingsPath() const { return dataFolder + pathSeparator() + u"tyxPrinters.dat"; }

tyxString tyxApplication::getLogPath() const
{
    // With an empty dataFolder the path would start at the separator, so initFolders and writeLog
    // test for that before using it.
    return dataFolder + pathSeparator() + App_Software::instance()->getEdition() + u"Log.txt";
}

void tyxApplication::writeLog(const tyxString& text) const
{
    if (text.isEmpty())
        return;
    // Trim before the line end goes, so blanks in front of it stay.
    tyxString line = text;
    line.trim();
    // Line ends at the tail are cut off rather than turned into blanks by the loop below.
    int end = line.length();
    while (end > 0 && (line.charAt(end - 1) == u'\r' || line.charAt(end - 1) == u'\n'))
        --end;
    line = line.left(end);
    // One entry is one line: a line break inside (outside text) could forge a stamped line.
    std::u16string flat(line.view());
    // Each break character becomes one blank, so "a\r\nb" is logged as "a", two blanks and "b".
    // The Unicode separators are included because some viewers break lines at them too.
    for (char16_t& c : flat)
        if (c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' ||
            c == u'\u2029')
            c = u' ';
    line = tyxString(std::u16string_view(flat));
    // Before the folders are known there is no log (never the root folder).
    if (line.isEmpty() || dataFolder.isEmpty())
        return;
    // Not through tyxFile: its open failures are logged here.
    Win32File log;
    // The log is opened and closed for every entry, so earlier lines are already in the file if
    // the program crashes. A failure is dropped silently, because this function is itself the
    // place where failures are reported.
    if (!log.openForAppend(getLogPath().toUtf8()))
        return;
    const std::string bytes = (nowStamp() + u": " + line).toUtf8() + "\n";
    // Stamp, text and line end go out in a single call, which keeps an entry together when another
    // writer appends to the same log.
    log.write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    log.close();
}

// The third argument is accepted but not kept.
void tyxApplication::setCurrentUser(const tyxString& employeeId, const tyxString& userName, const tyxString&)
{
    currentEmployeeId = employeeId;
    currentUserName = userName;
}

void tyxApplication::setDisplaySize(std::int32_t width, std::int32_t height)
{
    displayWidth = width;
    displayHeight = height;
}

bool tyxApplication::getDatePartOrder(tyxString& first, tyxString& second, tyxString& third) const
{
    // A fixed order, not read from the settings or the system's locale; the result is always true.
    first = u"MONTH";
    second = u"DAY";
    third = u"YEAR";
    return true;
}

bool tyxApplication::getPhoneMask(tyxString& mask) const
{
    // Also a fixed value, with ten digit places.
    mask = u"(###) ###-####";
    return true;
}

bool tyxApplication::getWalkInCustomerId(tyxString& id) const
{
    // The same id for every database; it is not looked up, so a true result does not show that
    // such a customer exists.
    id = u"99999999";
    return true;
}
