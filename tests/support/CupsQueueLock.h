#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

// The test queue writes every job into the one file of its output folder, so the tests
// that print to it and read that file back take turns across the suite's processes: each
// holds this lock from its print until it has read the page.
class CupsQueueLock {
public:
    explicit CupsQueueLock(const std::string& outputFolder)
        : fd(::open((outputFolder + "/queue.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
    }
    ~CupsQueueLock()
    {
        if (fd >= 0)
            ::close(fd); // releases the lock
    }
    CupsQueueLock(const CupsQueueLock&) = delete;
    CupsQueueLock& operator=(const CupsQueueLock&) = delete;

private:
    int fd;
};
