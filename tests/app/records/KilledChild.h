#pragma once
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A forked child that runs body until the parent kills it with SIGKILL, as a till is
// switched off in the middle of its work. The child never returns into the test runner.
// body gets a function to call once it is set up; waitReady lets the parent wait for it,
// so the time to the kill is spent working whatever the start-up costs.
class KilledChild {
public:
    template <class Body>
    explicit KilledChild(Body body)
    {
        int ends[2] = {-1, -1};
        if (pipe(ends) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ends[0]);
            const int ready = ends[1];
            body([ready] {
                const char byte = 1;
                (void)!write(ready, &byte, 1);
                close(ready);
            });
            _exit(0);
        }
        close(ends[1]);
        m_ready = ends[0];
    }
    ~KilledChild()
    {
        kill();
        if (m_ready >= 0)
            close(m_ready);
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    bool started() const { return m_pid > 0; }
    // True once the child said it is ready; false when it ended before.
    bool waitReady()
    {
        char byte = 0;
        return m_ready >= 0 && read(m_ready, &byte, 1) == 1;
    }
    // SIGKILL and reap; true when the child was still running and died of it.
    bool kill()
    {
        if (m_pid <= 0)
            return false;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        const pid_t reaped = waitpid(m_pid, &status, 0);
        m_pid = -1;
        return reaped > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid = -1;
    int m_ready = -1;
};
