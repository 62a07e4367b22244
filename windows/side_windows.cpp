// SCAFFOLD: replaced by the real rules and scratchpad windows.
#include "side_windows.h"

SideWindows::SideWindows(const TrainerProfile& profile) : profile_(profile) {}
SideWindows::~SideWindows() = default;
void SideWindows::show_rules() {}
void SideWindows::show_scratchpad() {}
void SideWindows::close_all() {}
QWidget* SideWindows::rules_window() const { return nullptr; }
QWidget* SideWindows::scratchpad_window() const { return nullptr; }
