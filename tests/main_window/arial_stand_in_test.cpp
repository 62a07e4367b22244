// Which family the windows write in when "Arial" is asked for, from the
// families a machine has: never a serif, even where the font matcher of the
// platform would take one (Wine without Arial takes C059).
#include <ostream>

#include <QStringList>

#include <gtest/gtest.h>

#include "window_font.h"

namespace {

struct FontMachine {
    const char* what;
    QStringList installed;
    QString system_font;
    QString expected;
};

void PrintTo(const FontMachine& machine, std::ostream* out) { *out << machine.what; }

class ArialStandIn : public testing::TestWithParam<FontMachine> {};

TEST_P(ArialStandIn, IsArialOrASansSerifFace)
{
    const FontMachine& machine = GetParam();
    EXPECT_EQ(arial_stand_in(machine.installed, machine.system_font), machine.expected) << machine.what;
}

INSTANTIATE_TEST_SUITE_P(
    Machines, ArialStandIn,
    testing::Values(
        FontMachine{"Windows: Arial, wherever it is listed", {"Times New Roman", "Liberation Sans", "Arial"},
                    "Segoe UI", "Arial"},
        FontMachine{"Linux: Arial's metrics, spelt as the database has it", {"C059", "liberation sans"},
                    "DejaVu Sans", "liberation sans"},
        FontMachine{"Wine without Liberation: the serifs are passed over", {"C059", "Times New Roman", "Tahoma"},
                    "MS Shell Dlg 2", "Tahoma"},
        FontMachine{"nothing known: the system's interface font", {"C059", "Nimbus Roman"}, "Segoe UI",
                    "Segoe UI"},
        FontMachine{"a name that only begins with Arial is another face", {"Arial Black", "Arial Narrow"},
                    "MS Shell Dlg 2", "MS Shell Dlg 2"}),
    [](const testing::TestParamInfo<FontMachine>& info) { return "machine" + std::to_string(info.index); });

}  // namespace
