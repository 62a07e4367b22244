#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own while the
// QApplication is being made, so that the first text laid out finds it
// ready; where the platform has no such step, it does nothing. wait() must be
// called after the QApplication exists and before any font is used.
class FontConfigurationLoading {
public:
    FontConfigurationLoading();
    ~FontConfigurationLoading();
    FontConfigurationLoading(const FontConfigurationLoading&) = delete;
    FontConfigurationLoading& operator=(const FontConfigurationLoading&) = delete;

    void wait();

private:
    std::thread thread_;
};
