// The configuration loaded ahead of the application is fontconfig's own: the
// same fonts, matches and fallback order as FcInit's, under the system's
// rules, the user's and a FONTCONFIG_FILE alike.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "fontconfig_configuration.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

std::string text_of(FcPattern* pattern)
{
    FcChar8* text = FcNameUnparse(pattern);
    std::string result = text ? reinterpret_cast<const char*>(text) : "";
    FcStrFree(text);
    return result;
}

std::string file_of(FcPattern* pattern)
{
    FcChar8* file = nullptr;
    return FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file)
                                                                           : "";
}

std::vector<std::string> font_files(FcConfig* config)
{
    std::vector<std::string> files;
    if (FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem))
        for (int i = 0; i < fonts->nfont; ++i)
            files.push_back(file_of(fonts->fonts[i]));
    std::sort(files.begin(), files.end());
    return files;
}

// A query as Qt makes it: the rules run over the pattern, then the best font.
FcPattern* substituted(FcConfig* config, const char* query)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

std::string best_match(FcConfig* config, const char* query)
{
    FcPattern* pattern = substituted(config, query);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    const std::string text = match ? text_of(match) : "no match";
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return text;
}

// The fonts Qt falls back on for a family, in their order.
std::vector<std::string> fallback_order(FcConfig* config, const char* query)
{
    FcPattern* pattern = substituted(config, query);
    FcResult result;
    std::vector<std::string> files;
    if (FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont; ++i)
            files.push_back(file_of(sorted->fonts[i]));
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return files;
}

// What the trainers ask for, the scripts a pupil may type, and the kinds of
// rule the system has: aliases, generic families, size-dependent hinting.
const char* const queries[] = {
    "Liberation Sans:pixelsize=11:weight=200",
    "Liberation Sans:pixelsize=27:weight=200",
    "Arial:pixelsize=16:weight=200",
    "Sans Serif:pixelsize=12",
    "sans-serif:lang=el",
    "sans-serif:lang=he",
    "sans-serif:lang=zh-cn",
    "emoji",
    "monospace",
    "serif:pixelsize=9",
    "DejaVu Sans:pixelsize=7",
    "Pupil Sans:pixelsize=20",
};

void expect_as_fcinit_loads_it()
{
    Config loaded(load_fontconfig_configuration());
    ASSERT_TRUE(loaded) << "no configuration loaded";
    Config reference(FcInitLoadConfigAndFonts());
    ASSERT_TRUE(reference);
    EXPECT_EQ(font_files(loaded.get()), font_files(reference.get()));
    EXPECT_FALSE(font_files(loaded.get()).empty());
    for (const char* query : queries) {
        SCOPED_TRACE(query);
        EXPECT_EQ(best_match(loaded.get(), query), best_match(reference.get(), query));
        EXPECT_EQ(fallback_order(loaded.get(), query), fallback_order(reference.get(), query));
    }
}

class FontconfigConfiguration : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("fontconfig-test-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "fonts");
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                               "<fontconfig>\n"
                            << text << "</fontconfig>\n";
    }

    // The system's Liberation Sans, as a private font directory's only font.
    void give_private_font()
    {
        Config system(FcInitLoadConfigAndFonts());
        FcPattern* pattern = substituted(system.get(), "Liberation Sans");
        FcResult result;
        FcPattern* match = FcFontMatch(system.get(), pattern, &result);
        ASSERT_TRUE(match);
        fs::create_symlink(file_of(match), dir / "fonts" / "private.ttf");
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }

    fs::path dir;
};

TEST_F(FontconfigConfiguration, IsTheSystemsAsFcInitLoadsIt)
{
    expect_as_fcinit_loads_it();
}

// A user's rule in ~/.config/fontconfig: an alias of their own, and full
// hinting for Liberation Sans from 20 pixels up only.
TEST_F(FontconfigConfiguration, KeepsTheUsersRules)
{
    write(dir / "config" / "fontconfig" / "fonts.conf",
          "<alias binding=\"same\"><family>Pupil Sans</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
          "<match target=\"font\"><test name=\"family\"><string>Liberation Sans</string></test>"
          "<test name=\"pixelsize\" compare=\"more_eq\"><double>20</double></test>"
          "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit></match>\n");
    const ScopedVariable config_home("XDG_CONFIG_HOME", (dir / "config").string());
    expect_as_fcinit_loads_it();

    Config loaded(load_fontconfig_configuration());
    ASSERT_TRUE(loaded);
    EXPECT_NE(best_match(loaded.get(), "Pupil Sans").find("DejaVu Serif"), std::string::npos);
    EXPECT_NE(best_match(loaded.get(), "Liberation Sans:pixelsize=27").find("hintstyle=3"), std::string::npos);
    EXPECT_EQ(best_match(loaded.get(), "Liberation Sans:pixelsize=11").find("hintstyle=3"), std::string::npos);
}

TEST_F(FontconfigConfiguration, HonoursFontconfigFile)
{
    give_private_font();
    write(dir / "fonts.conf", "<dir>" + (dir / "fonts").string() + "</dir>\n<cachedir>" + (dir / "cache").string() +
                                  "</cachedir>\n");
    const ScopedVariable file("FONTCONFIG_FILE", (dir / "fonts.conf").string());
    expect_as_fcinit_loads_it();

    Config loaded(load_fontconfig_configuration());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(font_files(loaded.get()), std::vector<std::string>{(dir / "fonts" / "private.ttf").string()});
}

// Where FcInit would do more than load the file (a default configuration of its
// own when the file cannot be read, a cache directory when it names none),
// nothing is loaded ahead and FcInit is left to do it.
TEST_F(FontconfigConfiguration, LeavesToFcInitWhatItDoesMore)
{
    {
        const ScopedVariable file("FONTCONFIG_FILE", (dir / "missing.conf").string());
        EXPECT_EQ(load_fontconfig_configuration(), nullptr) << "a file that is not there";
    }
    give_private_font();
    write(dir / "no-cache.conf", "<dir>" + (dir / "fonts").string() + "</dir>\n");
    const ScopedVariable file("FONTCONFIG_FILE", (dir / "no-cache.conf").string());
    EXPECT_EQ(load_fontconfig_configuration(), nullptr) << "a file without <cachedir>";
    EXPECT_FALSE(make_fontconfig_configuration_current(nullptr));
}

// The loaded configuration becomes the one FcInit and every later query use.
TEST_F(FontconfigConfiguration, BecomesTheOneFcInitFinds)
{
    FcConfig* loaded = load_fontconfig_configuration();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(make_fontconfig_configuration_current(loaded));
    ASSERT_TRUE(FcInit());
    EXPECT_EQ(FcConfigGetCurrent(), loaded);
    FcConfigSetCurrent(nullptr);
}

}  // namespace
