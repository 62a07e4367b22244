#pragma once

#include <chrono>
#include <functional>

// Runs a scenario inside the application's event loop, as a trainer runs.
// Returns the loop's exit code when the program ended during the scenario,
// scenario_left_program_running if it had not, and watchdog_fired if the loop
// hung (a message box nobody answered). The watchdog only guards against a
// hang: a scenario that passes ends long before it.
constexpr int scenario_left_program_running = 77;
constexpr int watchdog_fired = 99;
int run_in_event_loop(const std::function<void()>& scenario, const std::function<bool()>& program_ended,
                      std::chrono::milliseconds watchdog = std::chrono::minutes(1));
