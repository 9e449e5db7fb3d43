#pragma once
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

// A pseudo-terminal pair for port tests: the device path of the terminal end, which the
// code under test opens, and what arrived at the other end. The test keeps the terminal
// end open itself too, so bytes written by a writer that has closed it stay readable.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        controller = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
            return;
        const char* name = ::ptsname(controller);
        if (name == nullptr)
            return;
        path = name;
        terminal = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal()
    {
        if (terminal >= 0)
            ::close(terminal);
        if (controller >= 0)
            ::close(controller);
    }

    bool ready() const { return controller >= 0 && terminal >= 0 && !path.empty(); }
    const std::string& devicePath() const { return path; }

    // Every byte that is waiting now (waits briefly for the first one).
    std::vector<unsigned char> received()
    {
        std::vector<unsigned char> bytes;
        pollfd waiting {controller, POLLIN, 0};
        int timeout = 200;
        while (::poll(&waiting, 1, timeout) > 0 && (waiting.revents & POLLIN) != 0) {
            unsigned char buffer[256];
            const ssize_t got = ::read(controller, buffer, sizeof buffer);
            if (got <= 0)
                break;
            bytes.insert(bytes.end(), buffer, buffer + got);
            timeout = 20;
        }
        return bytes;
    }

    // The line settings of the terminal end as they stand now.
    bool lineSettings(termios& out) const { return ::tcgetattr(terminal, &out) == 0; }

private:
    int controller = -1;
    int terminal = -1;
    std::string path;
};
