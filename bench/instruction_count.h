#pragma once

#include <string>
#include <vector>

#include "x_screen.h"

struct TrainerProfile;

// The instructions `command` executes from exec until its main window is
// painted, in millions, counted by valgrind's callgrind: the same on a busy
// machine as on an idle one, unlike the clock. The count ends when the bench
// has seen the paint and ended the program, so it takes in the few
// instructions of an idle event loop in between. Throws std::runtime_error.
double count_instructions_until_painted(XScreen& screen, const std::vector<std::string>& command,
                                        const TrainerProfile& layout_of);
