#include "fontconfig_configuration.h"

FcConfig* load_fontconfig_configuration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    // A null name is the configuration FcInit reads: FONTCONFIG_FILE, else the
    // system's fonts.conf with what it includes. Not complaining here: FcInit
    // says so itself when it has to fall back.
    bool usable = FcConfigParseAndLoad(config, nullptr, FcFalse);
    if (usable) {
        FcStrList* cache_dirs = FcConfigGetCacheDirs(config);
        usable = cache_dirs && FcStrListNext(cache_dirs);
        if (cache_dirs)
            FcStrListDone(cache_dirs);
    }
    if (usable)
        usable = FcConfigBuildFonts(config);
    if (!usable) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool make_fontconfig_configuration_current(FcConfig* loaded)
{
    if (!loaded)
        return false;
    // fontconfig keeps a reference of its own to its current configuration.
    const bool made_current = FcConfigSetCurrent(loaded);
    FcConfigDestroy(loaded);
    return made_current;
}
