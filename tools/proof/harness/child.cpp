/*
 * Runs a piece of work in a forked copy of this process and brings back its text and its fate. The
 * copy writes into a pipe until it exits or dies; the parent gathers that through Listen or Wait,
 * and takes the end of the pipe as the end of the copy. Mishap and WasKilled read a status that is
 * there once HasEnded is true.
 */
#include "proof/harness/child.h"

#include <csignal>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace proof {
namespace {

/// By the clock: for a hang that uses no processor.
constexpr unsigned kLONGEST_LIFE = 30 * 60;

[[noreturn]] void Live(const std::function<void()>& work, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    // The soft limit sends SIGXCPU at 240 seconds, which Mishap calls hung; the hard one kills a
    // second later.
    const rlimit processorTime{Child::kMOST_SECONDS, Child::kMOST_SECONDS + 1};
    setrlimit(RLIMIT_CPU, &processorTime);
    alarm(kLONGEST_LIFE);

    int status = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "failed: {}\n", failure.what());
        status = EXIT_FAILURE;
    }
    // Unlike _exit, this flushes stdout and runs the handlers registered for the end.
    std::exit(status);
}

}  // namespace

Child::Child(const std::function<void()>& work) {
    std::fflush(nullptr);  // or the copy would write it again
    int ends[2];
    if (pipe(ends) != 0 || (m_Id = fork()) < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (m_Id == 0) {
        close(ends[0]);
        Live(work, ends[1]);
    }
    // While this end stayed open here, read could not report the end of the pipe.
    close(ends[1]);
    m_Pipe = ends[0];
}

Child::~Child() {
    Kill();
}

void Child::Listen(std::span<Child* const> children) {
    std::vector<pollfd> pipes;
    for (const Child* child : children) pipes.push_back({child->m_Pipe, POLLIN, 0});
    poll(pipes.data(), pipes.size(), -1);
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        if (pipes[i].revents != 0) children[i]->Read();
    }
}

void Child::Wait() {
    while (!HasEnded()) Read();
}

void Child::Kill() {
    if (!HasEnded()) kill(m_Id, SIGKILL);
    // Drains the pipe and reaps the process, so that no zombie is left.
    Wait();
}

void Child::Read() {
    char chunk[1 << 14];
    if (const ssize_t count = read(m_Pipe, chunk, sizeof chunk); count > 0) {
        m_Output.append(chunk, static_cast<std::size_t>(count));
    } else {
        close(std::exchange(m_Pipe, -1));
        waitpid(std::exchange(m_Id, 0), &m_Status, 0);
    }
}

std::string Child::Mishap() const {
    if (WIFEXITED(m_Status)) return WEXITSTATUS(m_Status) == EXIT_SUCCESS ? "" : "failed";
    const int signal = WTERMSIG(m_Status);
    return signal == SIGXCPU || signal == SIGALRM ? "hung" : fmt::format("crashed ({})", strsignal(signal));
}

bool Child::WasKilled() const {
    return WIFSIGNALED(m_Status) && WTERMSIG(m_Status) == SIGKILL;
}

}  // namespace proof
