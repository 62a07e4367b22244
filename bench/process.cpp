/*
 * Starts a child program, reads its memory and CPU figures from Linux's /proc, and ends it with
 * SIGTERM. All of this goes through the stored pid, so readings are meaningful only until
 * terminate() has reaped the child.
 */
#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

Process::Process(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    // These pointers borrow the text of command, which outlives the spawn call.
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // posix_spawnp rather than fork: the bench's address space is not copied,
    // so the start of every program costs the same.
    const int error = posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(error));
}

Process::~Process() { terminate(); }

long Process::peak_resident_kib() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Drops the rest of the line, so the next key read is a line's first word.
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

long long Process::cpu_time_ns() const
{
    long long total = 0;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty range and a total of
    // 0.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long on_cpu = 0;
        if (schedstat >> on_cpu)
            total += on_cpu;
    }
    return total;
}

void Process::terminate()
{
    // Makes the destructor harmless after an explicit call: a reaped pid may be reused by another
    // process.
    if (reaped_)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
}
