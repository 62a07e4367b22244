#pragma once

#include <fontconfig/fontconfig.h>

// Loads fontconfig's configuration as FcInit() would (FONTCONFIG_FILE and
// FONTCONFIG_PATH, the distribution's and the user's rules, the cached font
// lists) and builds its fonts, but leaves out FcInit's extra pass over every
// template in conf.avail, which reads them only for their descriptions.
// Returns nullptr where FcInit would go further than this: a configuration
// that cannot be loaded (FcInit then falls back to a default one of its own,
// with its warning) or that names no cache directory (FcInit adds one).
// The caller owns the result.
FcConfig* load_fontconfig_configuration();

// Makes a configuration from load_fontconfig_configuration() fontconfig's
// current one, so that the first FcInit() finds it and loads nothing.
// Returns false, and leaves everything to FcInit, where there was none.
bool make_fontconfig_configuration_current(FcConfig* loaded);
