#pragma once
#include <cstdint>
#include <string>

// The native file behind a tyxFile: one POSIX file descriptor, or none. Windows' sharing
// modes become advisory locks (flock): a shared open takes a shared lock, an exclusive open
// an exclusive one, and either fails at once when the other kind is held. Every open of
// this program goes through here, so the rule holds among its own openers.
//
// A failed open leaves no descriptor; reading, writing, seeking and closing then fail.
class Win32File {
public:
    enum class Disposition {
        CreateNew,     // fails when the file exists
        CreateAlways,  // creates or empties
        OpenExisting,  // fails when the file is missing
        OpenAlways,    // opens, creating when missing; never empties
    };
    enum class Sharing { Shared, Exclusive };

    Win32File() = default;
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;
    virtual ~Win32File();

    // Opens for reading and writing. path is UTF-8. On failure errorText() tells why.
    bool open(const std::string& path, Disposition disposition, Sharing sharing);
    // Opens an existing file for reading only (shared).
    bool openForReading(const std::string& path);
    // Opens for writing at the end only, creating the file (mode 0600 by umask rules).
    bool openForAppend(const std::string& path);
    bool close();
    bool isOpen() const { return descriptor >= 0; }

    std::int64_t size() const; // -1 on failure
    bool seek(std::int64_t position);
    // Bytes moved; less than count at the end of the file or on failure (-1 when nothing
    // could be done at all).
    std::int64_t read(void* buffer, std::int64_t count);
    std::int64_t write(const void* data, std::int64_t count);

    // The system's message for the latest failed call.
    const std::string& errorText() const { return lastError; }

private:
    void fail(int error);
    bool openWithFlags(const std::string& path, int flags, Disposition disposition, Sharing sharing);

    int descriptor = -1;
    std::string lastError;
};
