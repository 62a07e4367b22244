#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A program started by the bench, ended by it with SIGTERM at the latest when
// the object goes. Its output goes where the bench's own goes.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);  // throws std::runtime_error
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    // The peak resident memory so far (VmHWM), in KiB; 0 once it has gone.
    long peak_resident_kib() const;
    // The CPU time its threads have run so far, in nanoseconds (schedstat):
    // less sensitive than the wall clock to other work on the machine.
    long long cpu_time_ns() const;
    void terminate();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};
