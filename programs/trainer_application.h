#pragma once

struct TrainerProfile;
class QApplication;

// What every trainer sets up before its first window: Qt's own texts in
// Russian, the Fusion style, the icon.
void prepare_trainer_application(QApplication& application);

// The whole life of a trainer: the application, the main window at its
// place, the event loop. desktop_id names the program's desktop entry
// without ".desktop". Returns the process's exit status.
int run_trainer(int argc, char** argv, const TrainerProfile& profile, const char* desktop_id);
