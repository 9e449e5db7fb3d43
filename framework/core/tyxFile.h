#pragma once
#include "framework/core/tyxFileEntry.h"
#include "framework/core/tyxString.h"

#include <cstdint>
#include <memory>
#include <vector>

class Win32File;
class tyxComponent;

// Access to files. An instance reads and writes one binary file by position; the static
// operations cover small whole files, path texts, folders and listings.
//
// Paths: "/" separates folders (pathSeparator); parsing also accepts "\". Paths are
// handed to the system as UTF-8. A failed open writes "path: reason" to the diagnostic log.
class tyxFile {
public:
    tyxFile();
    tyxFile(const tyxFile&) = delete;
    tyxFile& operator=(const tyxFile&) = delete;
    virtual ~tyxFile(); // closes a file left open

    // Each opens for reading and writing at position 0, closing a file open before.
    // create: a new file (false when it exists and failIfExists is set) or an emptied one.
    bool create(const tyxString& path, bool failIfExists);
    // open: an existing file; a missing one is created only with createIfMissing.
    bool open(const tyxString& path, bool createIfMissing);
    // As open, but nobody else may open the file while it is open here.
    bool openExclusive(const tyxString& path, bool createIfMissing);
    bool close(); // false when no file is open

    std::int64_t size() const; // -1 on failure
    bool seek(std::int64_t position);
    bool rewind();
    // True only when every byte was written.
    bool write(const void* data, std::int64_t count);
    // Zero-fills the buffer first; true only when every byte was read.
    bool read(void* buffer, std::int64_t count);

    // Whole files.
    static bool exists(const tyxString& path); // a file that opens for reading (not a folder)
    static bool deleteFile(const tyxString& path);
    static bool copyFile(const tyxString& source, const tyxString& target, bool failIfExists);
    // Replace the target whole: the bytes (or the source's bytes) go to a new file in the
    // target's folder, which is then renamed over the target, so a failure at any step
    // leaves the old target as it was and no half-written file behind. The new file keeps
    // the mode of the one it replaces. On failure reason holds the system's explanation.
    static bool writeWhole(const tyxString& target, const void* data, std::int64_t count, tyxString& reason);
    // The same for a target that must not exist: an existing file, even one that appears
    // while the bytes are written, is kept and the call fails.
    static bool createWhole(const tyxString& target, const void* data, std::int64_t count, tyxString& reason);
    // The same for a file of secrets: the new file is readable by its owner alone (0600).
    static bool writeWholePrivate(const tyxString& target, const void* data, std::int64_t count, tyxString& reason);
    static bool copyWhole(const tyxString& source, const tyxString& target, tyxString& reason);
    // Writes the text as UTF-8, creating or emptying the file.
    static bool writeText(const tyxString& path, const tyxString& text);
    // Zero-fills the buffer once the file is open, then reads from its start; true only
    // when every byte was read. A file that does not open leaves the buffer untouched.
    static bool readBytes(const tyxString& path, void* buffer, std::int64_t count);
    static bool writeBytes(const tyxString& path, const void* data, std::int64_t count);

    // Path texts.
    // After the last "/" or "\"; the whole path without one; "" when it ends with one.
    static tyxString fileNameOf(const tyxString& path);
    // After the last "." of the whole path; "" when there is none or it is last.
    static tyxString extensionOf(const tyxString& path);
    // The path up to and including the last "/" or "\"; "" when there is none.
    static tyxString folderOf(const tyxString& path);

    // Creates every folder along the path. A last name holding a "." is taken for a file
    // name and not created. Existing folders and failures are ignored; always true.
    static bool createFolders(const tyxString& path);

    // The folder above the data folder, ending in "/": where the data folder lives.
    static tyxString getSystemDriveRoot();
    // The private temporary folder of this user, ending in "/", made when missing.
    static tyxString getTempFolder();

    // "/" and the mount points under /media and /mnt, then the home folder; always true.
    static bool listDrives(std::vector<tyxFileEntry>& entries);
    // The entries of folder whose names match "*." + extension ("" or "*" for all),
    // ignoring case; "." and ".." never appear. False when the folder cannot be read.
    static bool listFolder(std::vector<tyxFileEntry>& entries, const tyxString& folder,
                           const tyxString& extension);

    // The open-file dialog, owned by owner's window (the main frame when null), with no
    // file-type filter; the title defaults to "Please select or enter a file name" and the
    // initial name is cut to the 260-character name box. A typed name without an extension
    // gets the default one; a name without a folder is taken in the initial folder. The
    // folder must exist, and with mustExist the file too. True with the path as the only
    // entry of the cleared list; false when cancelled, refused or no dialog can be shown.
    static bool chooseFileToOpen(tyxComponent* owner, std::vector<tyxString>& paths, bool mustExist,
                                 const tyxString& title, const tyxString& initialName,
                                 const tyxString& defaultExtension, const tyxString& initialFolder);

private:
    bool openWith(const tyxString& path, int disposition, int sharing);

    std::unique_ptr<Win32File> file;
};

// The separator that joins a folder and a name: "/".
tyxString pathSeparator();
char16_t pathSeparatorChar();
