#include "font_configuration_loading.h"

#include "fontconfig_configuration.h"

// Nothing in the QApplication's constructor asks fontconfig for anything (Qt
// fills its font database on the first font used), so the thread has it to
// itself. Should something still call FcInit meanwhile, fontconfig settles it:
// the later of the two configurations, loaded from the same files, stays.
FontConfigurationLoading::FontConfigurationLoading()
    : thread_([] { make_fontconfig_configuration_current(load_fontconfig_configuration()); })
{
}

FontConfigurationLoading::~FontConfigurationLoading() { wait(); }

void FontConfigurationLoading::wait()
{
    if (thread_.joinable())
        thread_.join();
}
