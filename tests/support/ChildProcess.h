#pragma once
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A forked child that runs body and never returns into the test runner: it ends when body
// calls _exit, with 0 when body returns, or when the parent kills it (as a till is
// switched off in the middle of its work). body gets tell(char), which sends one byte up
// a pipe to the parent (a failed send ends the child with 102); nextReport reads them, so
// a parent can wait until the child is set up and spend the time to a kill working,
// whatever the start-up costs. A child still running when the object goes is killed and
// reaped.
class ChildProcess {
public:
    template <class Body>
    explicit ChildProcess(Body body)
    {
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0)
            return;
        m_pid = ::fork();
        m_started = m_pid > 0;
        if (m_pid == 0) {
            ::close(ends[0]);
            const int report = ends[1];
            body([report](char what) {
                if (::write(report, &what, 1) != 1)
                    ::_exit(102);
            });
            ::_exit(0);
        }
        ::close(ends[1]);
        if (m_pid < 0)
            ::close(ends[0]);
        else
            m_reports = ends[0];
    }
    ~ChildProcess()
    {
        kill();
        if (m_reports >= 0)
            ::close(m_reports);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_started; }
    // The next byte the child told; 0 when it ended before telling one.
    char nextReport()
    {
        char byte = 0;
        return m_reports >= 0 && ::read(m_reports, &byte, 1) == 1 ? byte : 0;
    }
    // True once the child told anything; false when it ended before.
    bool waitReady() { return nextReport() != 0; }
    // SIGKILL, then wait; true when the child was still running and died of it.
    bool kill()
    {
        if (m_pid <= 0)
            return false;
        ::kill(m_pid, SIGKILL);
        return wait() && WIFSIGNALED(m_status) && WTERMSIG(m_status) == SIGKILL;
    }
    // kill after a pause drawn evenly from least to most (counted in Duration's unit).
    template <class Duration>
    bool killAfterRandomPause(std::mt19937& random, Duration least, Duration most)
    {
        const int pause = std::uniform_int_distribution<int>(static_cast<int>(least.count()),
                                                             static_cast<int>(most.count()))(random);
        std::this_thread::sleep_for(Duration(pause));
        return kill();
    }
    // Waits for the child to end; false when there is none to wait for.
    bool wait()
    {
        if (m_pid <= 0)
            return false;
        int status = 0;
        const pid_t reaped = ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        if (reaped <= 0)
            return false;
        m_status = status;
        return true;
    }
    // How the child ended, as waitpid gives it; -1 before it was reaped.
    int status() const { return m_status; }

private:
    pid_t m_pid = -1;
    bool m_started = false;
    int m_reports = -1;
    int m_status = -1;
};
