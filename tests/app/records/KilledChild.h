#pragma once
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A forked child that runs body until the parent kills it with SIGKILL, as a till is
// switched off in the middle of its work. The child never returns into the test runner.
class KilledChild {
public:
    template <class Body>
    explicit KilledChild(Body body)
    {
        m_pid = fork();
        if (m_pid == 0) {
            body();
            _exit(0);
        }
    }
    ~KilledChild() { kill(); }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    bool started() const { return m_pid > 0; }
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
};
