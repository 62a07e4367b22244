// Starts each trainer and a bare Qt window of the same size and place (the
// floor) in turn on the X server of $DISPLAY, and prints what the screen
// showed: start-up time, peak memory, and the time to open each side window.
//
// With --instructions it counts instead, under callgrind, the instructions each
// program executes until its window is painted.
//
// Usage: radix-bench --programs DIR --floor PATH [--rounds N] [--warm-up N] [--settle-ms N]
//                    [--only radix-quiz-N] [--instructions] [--launcher PATH] [--suffix .exe]
//
// With --launcher every program, the floor too, is started through that
// launcher (wine for the Windows build, whose windows map override-redirect),
// and --suffix ends the trainers' file names.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "instruction_count.h"
#include "trainer_programs.h"
#include "summary.h"
#include "trial.h"
#include "x_screen.h"

namespace {

struct Options {
    std::string programs;
    std::string floor;
    bool instructions = false;
    // Unless given: 15 rounds after 1 warm-up round, or 1 round and none for
    // the instruction count, which hardly varies.
    int rounds = -1;
    int warm_up = -1;
    int settle_ms = 300;
    std::string only;  // one trainer, e.g. radix-quiz-3; all three when empty
    std::string launcher;
    std::string suffix;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: radix-bench --programs DIR --floor PATH [--rounds N] [--warm-up N] [--settle-ms N]"
                         " [--only radix-quiz-N] [--instructions] [--launcher PATH] [--suffix .exe]\n");
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--instructions") {
            options.instructions = true;
            continue;
        }
        if (i + 1 >= argc)
            usage();
        const std::string value = argv[++i];
        if (flag == "--programs")
            options.programs = value;
        else if (flag == "--floor")
            options.floor = value;
        else if (flag == "--rounds")
            options.rounds = std::atoi(value.c_str());
        else if (flag == "--warm-up")
            options.warm_up = std::atoi(value.c_str());
        else if (flag == "--settle-ms")
            options.settle_ms = std::atoi(value.c_str());
        else if (flag == "--only")
            options.only = value;
        else if (flag == "--launcher")
            options.launcher = value;
        else if (flag == "--suffix")
            options.suffix = value;
        else
            usage();
    }
    if (options.rounds < 0)
        options.rounds = options.instructions ? 1 : 15;
    if (options.warm_up < 0)
        options.warm_up = options.instructions ? 0 : 1;
    if (options.programs.empty() || options.floor.empty() || options.rounds < 1)
        usage();
    return options;
}

struct Trainer {
    std::string name;
    const TrainerProfile* profile;
};

// A program with its arguments, through the launcher when there is one.
std::vector<std::string> launched(const Options& options, std::vector<std::string> command)
{
    if (!options.launcher.empty())
        command.insert(command.begin(), options.launcher);
    return command;
}

// The floor takes the trainer's place and size, so both map the same window.
std::vector<std::string> floor_command(const Options& options, const TrainerProfile& profile)
{
    const TwipRect& place = profile.main_window->place;
    return launched(options, {options.floor, std::to_string(twips_to_pixels(place.left)),
                              std::to_string(twips_to_pixels(place.top)), std::to_string(twips_to_pixels(place.width)),
                              std::to_string(twips_to_pixels(place.height))});
}

std::vector<std::string> trainer_command(const Options& options, const Trainer& trainer)
{
    return launched(options, {options.programs + "/" + trainer.name + options.suffix});
}

// The rounds of a run, after the warm-up ones whose results are dropped:
// interleaved, the floor and then the trainer for each trainer in turn, so
// that a change of the machine's load hits both alike. measure(command,
// profile, is_trainer) takes one figure or set of figures; keep(trainer,
// floor's, trainer's) takes those of a counted round.
template <typename Measure, typename Keep>
void run_rounds(const Options& options, const std::vector<Trainer>& trainers, Measure measure, Keep keep)
{
    for (int round = -options.warm_up; round < options.rounds; ++round) {
        for (const Trainer& trainer : trainers) {
            const auto floor = measure(floor_command(options, *trainer.profile), *trainer.profile, false);
            const auto own = measure(trainer_command(options, trainer), *trainer.profile, true);
            if (round >= 0)
                keep(trainer, floor, own);
        }
        if (round >= 0)
            std::fprintf(stderr, "round %d of %d done\n", round + 1, options.rounds);
    }
}

struct Samples {
    std::vector<double> start_up_ms, start_up_cpu_ms, peak_mib, rules_ms, scratchpad_ms;

    void add(const TrialResult& result)
    {
        start_up_ms.push_back(result.start_up_ms);
        start_up_cpu_ms.push_back(result.start_up_cpu_ms);
        peak_mib.push_back(result.peak_resident_mib);
        if (result.rules_ms)
            rules_ms.push_back(*result.rules_ms);
        if (result.scratchpad_ms)
            scratchpad_ms.push_back(*result.scratchpad_ms);
    }
};

// "median (lower–upper quartile; min–max)", or a dash for no values.
std::string cell(const std::vector<double>& values)
{
    const Summary s = summarise(values);
    if (s.count == 0)
        return "–";
    char text[128];
    std::snprintf(text, sizeof text, "%.1f (%.1f–%.1f; %.1f–%.1f)", s.median, s.lower_quartile, s.upper_quartile,
                  s.minimum, s.maximum);
    return text;
}

// The median of the rounds' ratios, each the trainer's figure over that of the
// floor started just before it, and their interquartile range; blank for the
// floor's own row. Pairing the two of a round cancels most of a change in the
// machine's load; the range shows what it leaves.
std::string ratio(const std::vector<double>& trainer, const std::vector<double>* floor)
{
    if (!floor || floor->size() != trainer.size())
        return "";
    std::vector<double> ratios;
    for (std::size_t i = 0; i < trainer.size(); ++i)
        ratios.push_back(trainer[i] / (*floor)[i]);
    const Summary s = summarise(ratios);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f (%.2f–%.2f)", s.median, s.lower_quartile, s.upper_quartile);
    return text;
}

void print_row(const std::string& name, const Samples& own, const Samples* floor)
{
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", name.c_str(), cell(own.start_up_ms).c_str(),
                ratio(own.start_up_ms, floor ? &floor->start_up_ms : nullptr).c_str(),
                cell(own.start_up_cpu_ms).c_str(),
                ratio(own.start_up_cpu_ms, floor ? &floor->start_up_cpu_ms : nullptr).c_str(),
                cell(own.peak_mib).c_str(), ratio(own.peak_mib, floor ? &floor->peak_mib : nullptr).c_str(),
                cell(own.rules_ms).c_str(), cell(own.scratchpad_ms).c_str());
}

// The instruction counts, in the same rounds as the clock's figures.
void report_instructions(XScreen& screen, const Options& options, const std::vector<Trainer>& trainers)
{
    std::map<std::string, std::vector<double>> own, floor;
    run_rounds(
        options, trainers,
        [&](const std::vector<std::string>& command, const TrainerProfile& profile, bool) {
            return count_instructions_until_painted(screen, command, profile);
        },
        [&](const Trainer& trainer, double floor_count, double own_count) {
            floor[trainer.name].push_back(floor_count);
            own[trainer.name].push_back(own_count);
        });
    std::printf("%d rounds under callgrind; each cell: median (interquartile range; min–max); each ratio: the median"
                " of the rounds' ratios to the floor (interquartile range)\n\n",
                options.rounds);
    std::printf("| program | instructions until painted, millions | ratio |\n|---|---|---|\n");
    for (const Trainer& trainer : trainers) {
        std::printf("| floor beside %s | %s |  |\n", trainer.name.c_str(), cell(floor[trainer.name]).c_str());
        std::printf("| %s | %s | %s |\n", trainer.name.c_str(), cell(own[trainer.name]).c_str(),
                    ratio(own[trainer.name], &floor[trainer.name]).c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    std::vector<Trainer> trainers;
    for (const TrainerProgram& program : trainer_programs())
        if (options.only.empty() || options.only == program.program)
            trainers.push_back(Trainer{program.program, &program.profile()});
    if (trainers.empty())
        usage();
    TrialSettings settings;
    settings.settle = std::chrono::milliseconds(options.settle_ms);

    std::map<std::string, Samples> trainer_samples, floor_samples;
    try {
        XScreen screen;
        screen.count_override_redirect(!options.launcher.empty());
        if (options.instructions) {
            report_instructions(screen, options, trainers);
            return 0;
        }
        run_rounds(
            options, trainers,
            [&](const std::vector<std::string>& command, const TrainerProfile& profile, bool is_trainer) {
                // Only the trainer has the buttons that open the side windows.
                return run_trial(screen, command, profile, is_trainer, settings);
            },
            [&](const Trainer& trainer, const TrialResult& floor, const TrialResult& own) {
                floor_samples[trainer.name].add(floor);
                trainer_samples[trainer.name].add(own);
            });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "radix-bench: %s\n", error.what());
        return 1;
    }

    std::printf("%d interleaved rounds; each cell: median (interquartile range; min–max); each ratio: the median"
                " of the rounds' ratios to the floor (interquartile range)\n\n",
                options.rounds);
    std::printf("| program | start-up, ms | ratio | CPU until painted, ms | ratio | peak memory, MiB | ratio"
                " | «Правила», ms | «Черновик», ms |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const Trainer& trainer : trainers) {
        print_row("floor beside " + trainer.name, floor_samples[trainer.name], nullptr);
        print_row(trainer.name, trainer_samples[trainer.name], &floor_samples[trainer.name]);
    }
    return 0;
}
