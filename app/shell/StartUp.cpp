#include "app/shell/StartUp.h"

#include "app/shell/App_ExportDatabaseDialog.h"
#include "app/shell/ConnectionSettings.h"
#include "app/shell/MainFrame.h"
#include "app/shell/RebuildPath.h"
#include "framework/core/App_Software.h"
#include "framework/core/ColorScheme.h"
#include "framework/core/DataFolders.h"
#include "framework/core/FieldCipher.h"
#include "framework/core/GlobalObjects.h"
#include "framework/core/tyxApplication.h"
#include "framework/core/tyxFile.h"
#include "framework/core/tyxIniFile.h"
#include "framework/database/DatabaseFactory.h"
#include "framework/database/IDatabase.h"
#include "framework/platform/Platform.h"
#include "framework/ui/ExportScreenOpener.h"
#include "framework/ui/LanguageService.h"
#include "framework/ui/MessageBoxes.h"
#include "framework/ui/SettingDialogs.h"
#include "framework/ui/TerminationSignals.h"
#include "framework/ui/ValueDialogs.h"
#include "framework/ui/tyxFileDialog.h"
#include "framework/ui/tyxToolBar.h"
#include "framework/widgets/OnScreenKeyboard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

const char16_t* const themeSection = u"Theme";
const char16_t* const defaultColors = u"silver|gold|244,250,210|197,188,142|214,225,199|60,98,143";

std::function<bool(tyxString&)>& backupFolderQuestion()
{
    static std::function<bool(tyxString&)> question;
    return question;
}

// Beside the installed program ("images" next to it) or in the build tree (the program
// lies in <build>/app/shell, the pictures in <build>/images).
std::string shippedImagesFromProgramPath()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string();
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& candidate : {folder / "images", folder / ".." / ".." / "images"})
        if (std::filesystem::is_directory(candidate, error))
            return candidate.lexically_normal().string();
    return std::string();
}

// The program's pictures, told by their first bytes: the build's picture folder also holds
// CMake's own files, which have no place in a shop's data folder.
bool isPictureFile(const std::filesystem::path& path)
{
    static const std::string kinds[] = {".gif", ".ico", ".png", ".jpg", ".jpeg", ".bmp"};
    std::string extension = path.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (std::find(std::begin(kinds), std::end(kinds), extension) == std::end(kinds))
        return false;
    char head[8] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(head, sizeof head);
    const std::string bytes(head, static_cast<std::size_t>(in.gcount()));
    const auto startsWith = [&bytes](std::string_view prefix) { return bytes.compare(0, prefix.size(), prefix) == 0; };
    return startsWith("GIF87a") || startsWith("GIF89a") || startsWith("\x89PNG\r\n\x1a\n") ||
           startsWith("\xff\xd8\xff") || startsWith(std::string_view("\0\0\1\0", 4)) || startsWith("BM");
}

// A picture a kill or a full disk cut short: empty, or the first bytes of the shipped one.
bool isCutCopy(const std::filesystem::path& copy, const std::filesystem::path& shipped)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(copy, error);
    if (error)
        return false;
    if (size == 0)
        return true;
    const std::uintmax_t whole = std::filesystem::file_size(shipped, error);
    if (error || size >= whole)
        return false;
    std::ifstream a(copy, std::ios::binary);
    std::ifstream b(shipped, std::ios::binary);
    std::string have(static_cast<std::size_t>(size), '\0');
    std::string want(static_cast<std::size_t>(size), '\0');
    a.read(have.data(), static_cast<std::streamsize>(size));
    b.read(want.data(), static_cast<std::streamsize>(size));
    return a && b && have == want;
}

// Each picture is written whole (a temporary file renamed over the name), so a kill or a
// full disk never leaves one cut. A new folder is filled under another name and takes its
// own only once every picture is in it: a first run that could not write them all tries
// again at the next start. In an existing folder the pictures an older run left empty or
// cut are written again; the shop's own are left alone.
bool copyShippedImages(const std::string& from, const std::string& to, bool newFolder)
{
    std::error_code error;
    if (from.empty() || !std::filesystem::is_directory(from, error))
        return false;
    const std::string folder = newFolder ? to + ".new" : to;
    if (newFolder)
        std::filesystem::remove_all(folder, error);
    tyxFile::createFolders(utf8ToWide(folder + "/"));
    if (!std::filesystem::is_directory(folder, error))
        return false;
    bool whole = true;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from, error)) {
        if (!entry.is_regular_file(error) || !isPictureFile(entry.path()))
            continue;
        const std::filesystem::path copy = std::filesystem::path(folder) / entry.path().filename();
        if (!newFolder && !isCutCopy(copy, entry.path()))
            continue;
        tyxString reason;
        if (!tyxFile::copyWhole(utf8ToWide(entry.path().string()), utf8ToWide(copy.string()), reason)) {
            theApplication().writeLog(u"The picture " + utf8ToWide(copy.string()) + u" cannot be written: " + reason);
            whole = false;
            continue;
        }
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, error);
    }
    if (!newFolder)
        return whole;
    if (whole)
        std::filesystem::rename(folder, to, error);
    if (!whole || error)
        std::filesystem::remove_all(folder, error);
    return whole;
}

// The box goes away with the program: the log keeps what it said.
void stopProgram(const tyxString& text, const tyxString& caption)
{
    theApplication().writeLog(caption + u": " + text);
    warningBox(nullptr, text, caption);
}

// A name a settings file of ours could hold: an absolute path without control characters
// or undecodable bytes (a garbled file would otherwise make a database in the working
// folder under a name of random bytes).
bool isUsableDatabasePath(const tyxString& name)
{
    if (name.isEmpty() || name.charAt(0) != u'/')
        return false;
    for (int i = 0; i < name.length(); ++i) {
        const char16_t c = name.charAt(i);
        if (c < 0x20 || c == 0x7f || c == 0xfffd)
            return false;
    }
    return true;
}

bool folderIsWritable(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The SQLite file a settings file names must be the shop's own: a file that is gone (moved,
// renamed, on a disk not mounted) is never answered by a new empty database, which would
// split the shop's history in two. Only a first start, or settings asking for a build,
// make one. False with the message then.
bool databaseFileIsThere(const tyxString& settingsPath, bool settingsExisted, tyxString& problem)
{
    tyxIniFile settings;
    if (!settings.load(settingsPath) ||
        tyxApplication::databaseKindFor(settings.getValue(u"CONNECTIONTYPE", u"SqlDialect")) !=
            tyxApplication::sqliteDatabaseKind)
        return true;
    tyxString name = settings.getValue(u"Connection", u"DatabaseName");
    name.trim();
    tyxString rebuild = settings.getValue(u"CONNECTIONTYPE", u"RebuildDatabase");
    rebuild.trim();
    const bool buildAsked = rebuild.equalsIgnoreCase(u"Y") || rebuild.equalsIgnoreCase(u"true");
    const std::string path = name.toUtf8();
    if (!isUsableDatabasePath(name) || (buildAsked && !std::filesystem::exists(path) && !folderIsWritable(path))) {
        problem = u"The database name \"" + name + u"\" in " + settingsPath +
                  u" is not an absolute path of a folder this user can write. Correct \"DatabaseName\" of section "
                  u"\"Connection\", or remove the settings file to start a new shop.";
        return false;
    }
    std::error_code error;
    if (!settingsExisted || buildAsked || std::filesystem::exists(path, error) || error.value() == EACCES)
        return true;
    problem = u"The database file " + name + u" named in " + settingsPath +
              u" was not found. Restore it, or remove the settings file to start a new shop.";
    return false;
}

// A database build that failed leaves no half-made file to be taken for the shop's
// database at the next start: a SQLite file that was not there (or empty) before goes,
// with its log files.
void removeHalfMadeDatabase(const tyxString& name)
{
    const std::string path = name.toUtf8();
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(path + suffix, error);
}

// The six characters mkstemp put after "<settings>.": letters and digits, told from a word a
// person would give a copy ("backup", "Backup", "BACKUP") by a digit or by mixed letter case.
bool isTemporarySuffix(std::string_view suffix)
{
    if (suffix.size() != 6 || !std::all_of(suffix.begin(), suffix.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
        }))
        return false;
    const auto any = [suffix](int (*test)(int), std::size_t from) {
        return std::any_of(suffix.begin() + static_cast<std::ptrdiff_t>(from), suffix.end(),
                           [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
    };
    return any(&::isdigit, 0) || (any(&::islower, 0) && any(&::isupper, 1));
}

// What a kill in the middle of a settings save left beside the file (its temporary copy,
// "<settings>.XXXXXX") goes at the next start. A copy younger than a minute may be another
// program's save in progress on this data folder and is left to it.
void removeLeftoverSettingsCopies(const tyxString& settingsPath)
{
    const std::filesystem::path settings(settingsPath.toUtf8());
    const std::string prefix = settings.filename().string() + ".";
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(settings.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0 ||
            !isTemporarySuffix(std::string_view(name).substr(std::min(prefix.size(), name.size()))))
            continue;
        std::error_code ignored;
        if (!entry.is_regular_file(ignored) || now - entry.last_write_time(ignored) < std::chrono::minutes(1))
            continue;
        if (std::filesystem::remove(entry.path(), ignored))
            theApplication().writeLog(u"The unfinished settings copy " + utf8ToWide(entry.path().string()) +
                                      u" was removed.");
    }
}

// Every settings file the program writes names its database: "DatabaseName" of section
// "Connection", and for a server kind also the "Server" it lies on. A file that lost them
// (cut short by a crash in the middle of a write) would otherwise be answered by a new empty
// database at the default place and a rewritten settings file. False with the message then;
// a file that is missing or cannot be read is left to the steps that follow.
bool settingsNameTheDatabase(const tyxString& settingsPath, tyxString& problem)
{
    const std::string path = settingsPath.toUtf8();
    tyxIniFile settings;
    if (!settings.load(settingsPath))
        return true;
    std::error_code error;
    if (settings.isEmpty() && std::filesystem::file_size(path, error) != 0)
        return true; // not a file of ours (another encoding): start-up names that problem
    const auto has = [&settings](const char16_t* key) {
        tyxString value = settings.getValue(u"Connection", key);
        return !value.trim().isEmpty();
    };
    const bool server = tyxApplication::databaseKindFor(settings.getValue(u"CONNECTIONTYPE", u"SqlDialect")) !=
                        tyxApplication::sqliteDatabaseKind;
    if (has(u"DatabaseName") && (!server || has(u"Server")))
        return true;
    problem = u"The settings file " + settingsPath + u" does not name its database (section \"Connection\", " +
              (server ? tyxString(u"keys \"DatabaseName\" and \"Server\"") : tyxString(u"key \"DatabaseName\"")) +
              u"); it may have been cut short. Restore the file from a backup or write the keys into it, then start "
              u"the program again. No new database is made in place of the one it named.";
    return false;
}

int runFromSettings(const StartUpOptions& options)
{
    tyxString problem;
    if (!selectEditionFromEnvironment(problem)) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().c_str());
        return 2;
    }
    App_Software& software = *App_Software::instance();
    software.setApplicationName(u"VexaPointOfSale");
    // Only the wholesale edition ships its orders through the fulfilment screens; every
    // other edition hands the goods over at the counter, so its sales move stock at once.
    software.setFulfilmentEnabled(software.isWholesale() ? 1 : 0);

    const tyxString dataFolder = utf8ToWide(dataFolderPath());
    tyxFile::createFolders(dataFolder);
    const tyxString settingsPath = dataFolder + u"/" + software.getEdition() + u".ini";
    const tyxString imagesFolder = dataFolder + u"/images";
    settingsFilePath() = settingsPath;
    tyxApplication& application = theApplication();
    // The log first: whatever stops the start-up below is written to it as well as shown.
    application.initFolders(dataFolder, imagesFolder, settingsPath);
    removeLeftoverSettingsCopies(settingsPath);

    tyxString reason;
    const std::string shipped =
        options.shippedImagesFolder.empty() ? shippedImagesFromProgramPath() : options.shippedImagesFolder;
    std::error_code missing;
    const bool settingsExisted = std::filesystem::exists(settingsPath.toUtf8(), missing);
    if (!prepareFirstRun(settingsPath, dataFolder, shipped, reason)) {
        stopProgram(reason, u"Settings Error");
        return 1;
    }
    if (!settingsNameTheDatabase(settingsPath, reason)) {
        stopProgram(reason, u"Settings Error");
        return 1;
    }
    if (!databaseFileIsThere(settingsPath, settingsExisted, reason)) {
        stopProgram(reason, u"Database Error");
        return 1;
    }
    loadThemeSettings(dataFolder);

    application.openDatabase(settingsPath);

    if (!fieldCipherReady(reason)) {
        stopProgram(u"The key of the enciphered values cannot be used: " + reason +
                        u"\nRestore the file field.key of this data folder from the backup it was saved with.",
                    u"Key Error");
        return 1;
    }

    ConnectionSettings settings;
    if (application.readConnectionSettings(settingsPath, settings.databaseName, settings.provider, settings.server,
                                           settings.port, settings.userName, settings.password,
                                           settings.windowsAuthentication, settings.sqlDialect,
                                           settings.rebuildDatabase, &problem) != 1) {
        stopProgram(u"The settings file cannot be read: " + problem, u"Settings Error");
        return 1;
    }
    // A database file of 0 bytes (made before the first rebuild got to it) is a new one to
    // build, not an outdated one.
    if (!settings.rebuildDatabase && application.getDatabase() != nullptr &&
        application.getDatabase()->getDatabaseType() == tyxApplication::sqliteDatabaseKind) {
        std::error_code error;
        settings.rebuildDatabase = std::filesystem::file_size(settings.databaseName.toUtf8(), error) == 0 && !error;
    }
    if (settings.rebuildDatabase) {
        const bool sqlite = tyxApplication::databaseKindFor(settings.sqlDialect) == tyxApplication::sqliteDatabaseKind;
        std::error_code error;
        const bool fileWasThere =
            sqlite && std::filesystem::file_size(settings.databaseName.toUtf8(), error) > 0 && !error;
        if (!runRebuildPath(settings, settingsPath, &reason)) {
            // Nothing half made stays to be taken for the shop's database; the settings still
            // ask for the build, so the next start makes it anew.
            if (sqlite && !fileWasThere)
                removeHalfMadeDatabase(settings.databaseName);
            stopProgram(u"The database " + settings.databaseName + u" could not be made: " + reason +
                            u"\nThe program ends; start it again once this is put right.",
                        u"Database Error");
            return 1;
        }
        if (ConnectionSettings::read(settingsPath).rebuildDatabase) {
            // Every later start would rebuild again.
            stopProgram(u"The setting RebuildDatabase of " + settingsPath +
                            u" could not be set back to N. Make sure the file can be written.",
                        u"Settings Error");
            return 1;
        }
    }
    if (!connectDatabaseFromSettings(application.getDatabase(), settingsPath))
        return 1;
    loadLanguageSettings();
    if (startUpEndRequested()) {
        // Asked to end while a box of the start-up was open: no frame is opened after it.
        application.writeLog(u"The program was asked to end during its start-up.");
        return 1;
    }

    {
        KeltoPOSMainFrame frame;
        frame.setShownCallback(options.frameShown);
        frame.run();
        if (options.shutDownStep)
            options.shutDownStep("frame loop ended");
        if (IDatabase* database = application.getDatabase())
            database->disconnect();
        if (options.shutDownStep)
            options.shutDownStep("database disconnected");
    }
    if (options.shutDownStep)
        options.shutDownStep("frame destroyed");
    // Ended by a signal, not by the user's choice.
    return endingOnRequest() ? 1 : 0;
}

} // namespace

bool selectEditionFromEnvironment(tyxString& message)
{
    App_Software& software = *App_Software::instance();
    const char* chosen = std::getenv("VEXAPOS_EDITION");
    if (chosen == nullptr || *chosen == '\0') {
        software.setWholesaleEdition();
        return true;
    }
    if (software.selectEdition(utf8ToWide(chosen)))
        return true;
    int count = 0;
    const char16_t* const* texts = App_Software::editionTexts(count);
    message = u"VEXAPOS_EDITION \"" + utf8ToWide(chosen) + u"\" is not an edition. Use one of:";
    for (int i = 0; i < count; ++i)
        message += tyxString(u" ") + texts[i];
    return false;
}

bool prepareFirstRun(const tyxString& settingsPath, const tyxString& dataFolder, const std::string& shippedImages,
                     tyxString& reason)
{
    const std::string images = (dataFolder + u"/images").toUtf8();
    std::error_code error;
    copyShippedImages(shippedImages, images, !std::filesystem::exists(images, error));

    const std::string path = settingsPath.toUtf8();
    if (std::filesystem::exists(path, error))
        return true;
    tyxIniFile settings;
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", u"Y");
    settings.setValue(u"Connection", u"DatabaseName", theApplication().defaultDatabasePath());
    // Made 0600 before anything is written: the file will hold the database password.
    const mode_t previous = ::umask(077);
    const bool saved = settings.saveAs(settingsPath, false);
    ::umask(previous);
    ::chmod(path.c_str(), 0600);
    if (!saved) {
        reason = u"The settings file " + settingsPath + u" cannot be written: " + settings.getSaveError();
        return false;
    }
    return true;
}

void loadThemeSettings(const tyxString& dataFolder)
{
    const tyxString path = dataFolder + u"/AppTheme.ini";
    tyxString colorName = u"silver";
    tyxIniFile theme;
    if (theme.load(path)) {
        colorName = theme.getValue(themeSection, u"DefaultColor");
        setTheme(colorName);
    } else {
        theme.setValue(themeSection, u"AvailableColors", defaultColors);
        theme.setValue(themeSection, u"DefaultColor", u"silver");
        theme.saveAs(path, true); // a theme file that cannot be written changes nothing
    }
    toolBarColorName() = colorName;
    setThemeColorName(colorName);
}

int connectDatabaseFromSettings(IDatabase* database, const tyxString& settingsPath)
{
    if (database == nullptr)
        return 0;
    const ConnectionSettings settings = ConnectionSettings::read(settingsPath);
    if (database->connect(settings.databaseName, settings.provider, settings.server, settings.port,
                          settings.userName, settings.password, settings.windowsAuthentication) == 1)
        return 1;
    tyxString error;
    database->getLastError(error);
    const tyxString text = database->getDatabaseType() == tyxApplication::sqliteDatabaseKind
                               ? databaseFileFailureText(settings.databaseName, error)
                               : tyxString();
    if (!text.isEmpty()) {
        theApplication().writeLog(text);
        warningBox(nullptr, text, u"Connection Error");
        return 0;
    }
    theApplication().writeLog(u"The database " + settings.databaseName + u" cannot be opened: " + error);
    warningBox(nullptr,
               error + u"\nMake sure the application settings file " + settingsPath +
                   u" is configured with the correct database path/name",
               u"Connection Error");
    return 0;
}

tyxString databaseFileFailureText(const tyxString& path, const tyxString& sqliteText)
{
    const std::string said = sqliteText.toUtf8();
    const auto says = [&said](const char* words) { return said.find(words) != std::string::npos; };
    if (says("malformed") || says("not a database"))
        return u"The database file " + path + u" is damaged (" + sqliteText + u"). Restore it from a backup.";
    if (says("readonly") || says("read-only"))
        return u"The database file " + path + u" is read-only (" + sqliteText +
               u"). Let this user write the file and its folder, then start the program again.";
    if (says("disk is full") || says("database or disk is full"))
        return u"The disk holding " + path + u" is full (" + sqliteText +
               u"). Make room on it, then start the program again.";
    return tyxString();
}

void setBackupFolderQuestion(std::function<bool(tyxString& folder)> question)
{
    backupFolderQuestion() = std::move(question);
}

void backupDatabase(IDatabase* database)
{
    if (database == nullptr)
        return;
    if (database->getDatabaseType() != tyxApplication::sqliteDatabaseKind) {
        infoBox(nullptr,
                u"A server database is not backed up by this program. Use the database server's own backup "
                u"tools.",
                u"Backup Database");
        return;
    }
    tyxString folder = theApplication().getDataFolder();
    const std::function<bool(tyxString&)>& question = backupFolderQuestion();
    const bool chosen = question ? question(folder) : askDrive(nullptr, folder, u"Backup Database");
    folder.trim();
    if (!chosen || folder.isEmpty())
        return;
    if (database->backupTo(folder) == 1) {
        infoBox(nullptr,
                u"The database was copied into " + folder +
                    u".\nKeep the file field.key of the data folder with every backup: without it the enciphered "
                    u"values of the copy cannot be read.",
                u"Backup Database");
        return;
    }
    tyxString error;
    database->getLastError(error);
    errorBox(nullptr, u"The database could not be backed up: " + error, u"Backup Database");
}

void showManualRestoreMessage()
{
    theApplication().showMessage(u"Please copy the backup file manually over the current file. Make sure your "
                                 u"application is shut down before you do that.",
                                 u"Manual Restore.");
}

int runVexaPos(const StartUpOptions& options)
{
    if (!native::initialize(options.headless ? native::BackendKind::headless : native::backendFromEnvironment())) {
        std::fprintf(stderr, "vexapos: %s\n", native::getLastErrorText().c_str());
        return 1;
    }
    if (options.platformStarted)
        options.platformStarted();
    installDatabaseFactory();
    installMessageBoxHook();
    installTerminationHandlers();
    // A write past the file size limit fails and is reported like a full disk instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    installFileChooserHook();
    installOnScreenKeyboard();
    // Ctrl+Shift+F12 opens the export screen (the opener runs it for the administrator only).
    setExportScreenOpener([](tyxWindow& parent) {
        App_ExportDatabaseDialog dialog(4);
        dialog.showModal(&parent);
    });
    const int result = runFromSettings(options);
    shutDownLanguageService();
    if (options.shutDownStep)
        options.shutDownStep("language service shut down");
    shutDownGlobalObjects();
    if (options.shutDownStep)
        options.shutDownStep("global objects shut down");
    native::shutdown();
    return result;
}
