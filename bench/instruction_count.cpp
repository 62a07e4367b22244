/*
 * Runs a command under callgrind until its main window is painted, ends it and reads the total
 * from the profile file. The order matters: the program must end before its profile is complete,
 * and the file is deleted only after it is read.
 */
#include "instruction_count.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "process.h"
#include "trainer_profile.h"
#include "trial.h"

namespace {

// The "totals:" line of a callgrind profile with the one event Ir.
double totals_in(const std::filesystem::path& profile)
{
    std::ifstream in(profile);
    std::string line;
    // Skipping the seven characters of "totals:" leaves the number, whose leading blanks stod
    // ignores: "totals: 1234" gives 1234.
    while (std::getline(in, line))
        if (line.rfind("totals:", 0) == 0)
            return std::stod(line.substr(7));
    throw std::runtime_error("callgrind wrote no totals to " + profile.string());
}

}  // namespace

double count_instructions_until_painted(XScreen& screen, const std::vector<std::string>& command,
                                        const TrainerProfile& layout_of)
{
    // With the process id, this counter gives each run its own file name.
    static int runs = 0;
    const std::filesystem::path profile = std::filesystem::temp_directory_path()
                                          / ("radix-bench-" + std::to_string(getpid()) + "-"
                                             + std::to_string(++runs) + ".callgrind");
    std::vector<std::string> counted{"valgrind", "--tool=callgrind", "--quiet",
                                     "--callgrind-out-file=" + profile.string()};
    counted.insert(counted.end(), command.begin(), command.end());
    {
        Process process(counted);
        // Under callgrind a start takes some fifty times as long.
        wait_for_painted_main_window(screen, *layout_of.main_window, command.front(),
                                     BenchClock::now() + std::chrono::seconds(120));
        process.terminate();  // callgrind writes its profile as the program ends
    }
    // The process is already reaped here, but its windows may linger on the screen and could be
    // taken for the next program's.
    if (!screen.wait_until_screen_is_empty(BenchClock::now() + std::chrono::seconds(20)))
        throw std::runtime_error("windows of " + command.front() + " stayed on the screen after it ended");
    const double instructions = totals_in(profile);
    std::filesystem::remove(profile);
    return instructions / 1e6;
}
