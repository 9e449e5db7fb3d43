/*
 * Sends a block of bytes to a character device in one open, configure, write, drain and close
 * sequence. writeToPort runs the steps behind one ok flag: the first failure sets the error text
 * and skips the later steps, but the descriptor is closed in every case.
 */
#include "framework/platform/PortWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace native {

namespace {

// Only these rates are accepted; speed is left untouched for others.
bool speedFor(int baudRate, speed_t& speed)
{
    switch (baudRate) {
    case 1200: speed = B1200; return true;
    case 2400: speed = B2400; return true;
    case 4800: speed = B4800; return true;
    case 9600: speed = B9600; return true;
    case 19200: speed = B19200; return true;
    case 38400: speed = B38400; return true;
    case 57600: speed = B57600; return true;
    case 115200: speed = B115200; return true;
    default: return false;
    }
}

// Reads errno, so it must be called directly after the call that failed.
std::string reason(const std::string& path, const char* what)
{
    return path + ": " + what + ": " + std::strerror(errno);
}

bool makeRaw(int fd, int baudRate, const std::string& path, std::string& error)
{
    speed_t speed = B9600;
    if (!speedFor(baudRate, speed)) {
        error = path + ": unsupported baud rate " + std::to_string(baudRate);
        return false;
    }
    termios settings {};
    if (::tcgetattr(fd, &settings) != 0) {
        error = reason(path, "cannot read the line settings");
        return false;
    }
    ::cfmakeraw(&settings);
    // Clears the size bits before CS8 is set, and turns off parity, the second stop bit and
    // hardware flow control. CLOCAL then makes the line ignore modem signals, so writing does not
    // wait for a carrier.
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    if (::cfsetispeed(&settings, speed) != 0 || ::cfsetospeed(&settings, speed) != 0
        || ::tcsetattr(fd, TCSANOW, &settings) != 0) {
        error = reason(path, "cannot set the line to raw mode");
        return false;
    }
    return true;
}

bool writeAll(int fd, const unsigned char* data, std::size_t count, const std::string& path,
              std::string& error)
{
    // write may take part of the data: of 1000 bytes it may accept 600, and the next round offers
    // the remaining 400. An interrupted call is repeated, and a count of 0 succeeds without
    // writing.
    std::size_t done = 0;
    while (done < count) {
        const ssize_t written = ::write(fd, data + done, count - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? reason(path, "write failed") : path + ": short write";
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool writeToPort(const std::string& devicePath, int baudRate, const unsigned char* data,
                 std::size_t count, std::string& error)
{
    if (devicePath.empty() || devicePath[0] != '/') {
        error = "\"" + devicePath + "\" is not an absolute device path";
        return false;
    }
    // No O_CREAT: a missing device must never turn into a new file. O_NOCTTY keeps the
    // port from becoming our controlling terminal; O_NONBLOCK keeps open from waiting for
    // a carrier line, and is cleared again before writing.
    const int fd = ::open(devicePath.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = reason(devicePath, "cannot open");
        return false;
    }
    bool ok = true;
    struct stat status {};
    // Examines the open descriptor rather than the path, so the thing checked is the thing written
    // to.
    if (::fstat(fd, &status) != 0) {
        error = reason(devicePath, "cannot examine");
        ok = false;
    } else if (!S_ISCHR(status.st_mode)) {
        error = devicePath + ": not a character device";
        ok = false;
    }
    if (ok) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            error = reason(devicePath, "cannot set blocking mode");
            ok = false;
        }
    }
    // baudRate matters for terminals alone; another character device accepts any value here.
    if (ok && ::isatty(fd) == 1)
        ok = makeRaw(fd, baudRate, devicePath, error);
    if (ok)
        ok = writeAll(fd, data, count, devicePath, error);
    // Waits until the line has sent what write merely queued.
    if (ok && ::isatty(fd) == 1 && ::tcdrain(fd) != 0 && errno != EINTR) {
        error = reason(devicePath, "cannot drain");
        ok = false;
    }
    // A close failure is reported only when no earlier error would be overwritten.
    if (::close(fd) != 0 && ok) {
        error = reason(devicePath, "close failed");
        ok = false;
    }
    return ok;
}

} // namespace native
