#include "font_configuration_loading.h"

// The platform's own font system needs no loading ahead of the application.
FontConfigurationLoading::FontConfigurationLoading() = default;

FontConfigurationLoading::~FontConfigurationLoading() = default;

void FontConfigurationLoading::wait() {}
