#pragma once

#include <functional>
#include <span>
#include <string>

#include <sys/types.h>

namespace proof {

/// A copy of this process that does one piece of work. Whatever becomes of it, we live to tell; and as it ends like any
/// program, the leak checker has its say. Start none while a game is running here.
class Child {
public:
    /// Of the processor, so that a busy machine is not taken for a hang.
    static constexpr int kMOST_SECONDS = 240;

    explicit Child(const std::function<void()>& work);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits until one of them has written something or ended, and takes that in.
    static void Listen(std::span<Child* const> children);
    bool HasEnded() const { return m_Id == 0; }
    void Wait();
    /// With SIGKILL.
    void Kill();

    /// Its standard output and standard error so far, as one text.
    const std::string& Output() const { return m_Output; }
    /// What went wrong with one that has ended; empty if nothing did.
    std::string Mishap() const;
    bool WasKilled() const;

private:
    void Read();

    pid_t m_Id = 0;
    int m_Pipe = -1;
    int m_Status = 0;
    std::string m_Output;
};

}  // namespace proof
