/*
 * Queues a scenario on a timer, runs the event loop, and lets a second timer break a hang.
 */
#include "event_loop.h"

#include <QApplication>
#include <QTimer>

int run_in_event_loop(const std::function<void()>& scenario, const std::function<bool()>& program_ended,
                      std::chrono::milliseconds watchdog_after)
{
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        scenario();
        if (!program_ended())
            QCoreApplication::exit(scenario_left_program_running);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(watchdog_fired); });
    watchdog.start(watchdog_after);
    // Zero delay still waits for exec() below, so a quit inside the scenario ends a loop that is
    // already running.
    start.start(0);
    return QApplication::exec();
}
