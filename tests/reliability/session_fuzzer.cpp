// libFuzzer entry: the input's bytes decide the program, the events and the
// texts typed; any broken invariant or disagreement with the model aborts.
#include <cstdio>
#include <cstdlib>

#include "session_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const DriveTally tally = drive_from_bytes(data, size);
    if (tally.failing_events > 0) {
        for (const std::string& failure : tally.first_failures)
            std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
