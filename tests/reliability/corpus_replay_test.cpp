// Replays the fuzzer's seed corpus through the same driver, so that every
// build, not only the clang fuzz build, runs those inputs.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "session_driver.h"

namespace {

TEST(FuzzCorpus, EveryInputKeepsTheSessionSound)
{
    std::vector<std::filesystem::path> inputs;
    for (const auto& file : std::filesystem::directory_iterator(RADIX_QUIZ_FUZZ_CORPUS))
        if (file.is_regular_file())
            inputs.push_back(file.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no corpus in " << RADIX_QUIZ_FUZZ_CORPUS;

    long events = 0;
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const DriveTally tally = drive_from_bytes(bytes.data(), bytes.size());
        events += tally.events;
        EXPECT_EQ(tally.failing_events, 0) << path.filename() << ": "
                                           << (tally.first_failures.empty() ? "" : tally.first_failures.front());
    }
    EXPECT_GT(events, 0);
}

}  // namespace
