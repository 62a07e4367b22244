// At QT_SCALE_FACTOR=2 each window of the trainers must look like the one at
// scale 1, only twice as large: window_geometry_report describes the windows
// at each scale in its own process (the factor is read once, at start-up),
// and the tests compare the two descriptions.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

namespace {

struct Rect {
    int x, y, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Gives gtest a readable size and position, such as 100x50+10+20 for x 10, y 20, width 100, height
// 50.
std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << r.width << 'x' << r.height << '+' << r.x << '+' << r.y;
}

struct Report {
    std::map<std::string, Rect> places;  // "radix-quiz-1 Form1" or "radix-quiz-1 Form1 Label6"
    std::map<std::string, bool> texts;   // "radix-quiz-1 Label1 <text>" -> shown whole
    std::string error;
};

Report report_at_scale(const char* factor)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    // These bear on Qt's scaling too; one inherited from the desktop would make the result depend
    // on more than the factor under test.
    for (const char* other : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_USE_PHYSICAL_DPI",
                              "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        environment.remove(QString::fromLatin1(other));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WINDOW_GEOMETRY_REPORT), QStringList());
    Report report;
    // The order matters: exitCode means something only after a normal exit. A program that cannot
    // start or runs past 120 seconds ends up here too, with places and texts left empty.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        report.error = "window_geometry_report failed at scale " + std::string(factor) + ": " +
                       process.readAllStandardError().toStdString();
        return report;
    }
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split('\t');
        // The field count is tested before any field past the first is read. A text key takes
        // fields 1, 2 and 4 and leaves out the flag in field 3, so both scales give the same key
        // even where the flag differs.
        if (f[0] == QLatin1String("window") && f.size() == 7)
            report.places[(f[1] + ' ' + f[2]).toStdString()] = {f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt()};
        else if (f[0] == QLatin1String("control") && f.size() == 8)
            report.places[(f[1] + ' ' + f[2] + ' ' + f[3]).toStdString()] = {f[4].toInt(), f[5].toInt(), f[6].toInt(),
                                                                             f[7].toInt()};
        else if (f[0] == QLatin1String("text") && f.size() == 5)
            report.texts[(f[1] + ' ' + f[2] + ' ' + f[4]).toStdString()] = f[3] == QLatin1String("1");
        else
            report.error = "unreadable line: " + line.toStdString();
    }
    return report;
}

// Both reports are made once for the suite and shared by its tests, which only read them. SetUp
// stops a test before its body if a report carries an error, so a failed run is named as such
// instead of showing up as missing windows.
class HighDpi : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        at_scale_1 = new Report(report_at_scale("1"));
        at_scale_2 = new Report(report_at_scale("2"));
    }
    static void TearDownTestSuite()
    {
        delete at_scale_1;
        delete at_scale_2;
    }
    void SetUp() override
    {
        ASSERT_EQ(at_scale_1->error, "");
        ASSERT_EQ(at_scale_2->error, "");
    }

    static Report* at_scale_1;
    static Report* at_scale_2;
};

Report* HighDpi::at_scale_1 = nullptr;
Report* HighDpi::at_scale_2 = nullptr;

TEST_F(HighDpi, EveryWindowAndControlDoublesInDevicePixels)
{
    // Three programs, each with its main window, rules window and scratchpad.
    int windows = 0;
    // A window key has one space and a control key two, so this counts windows; it relies on names
    // without spaces.
    for (const auto& [key, place] : at_scale_1->places)
        windows += std::count(key.begin(), key.end(), ' ') == 1;
    EXPECT_EQ(windows, 9);
    // Equal sizes plus a lookup of each scale 1 key mean the same set of keys; without this check
    // an extra control at scale 2 would go unseen.
    EXPECT_EQ(at_scale_2->places.size(), at_scale_1->places.size());
    for (const auto& [key, place] : at_scale_1->places) {
        SCOPED_TRACE(key);
        auto doubled = at_scale_2->places.find(key);
        ASSERT_NE(doubled, at_scale_2->places.end());
        // There is no tolerance: 10, 20, 100, 50 must become exactly 20, 40, 200, 100. The outer
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        EXPECT_EQ(doubled->second, (Rect{2 * place.x, 2 * place.y, 2 * place.width, 2 * place.height}));
    }
}

TEST_F(HighDpi, TextShownWholeAtScale1IsWholeAtScale2)
{
    ASSERT_EQ(at_scale_2->texts.size(), at_scale_1->texts.size());
    int whole = 0;
    for (const auto& [key, fits] : at_scale_1->texts) {
        // A text already cut off at scale 1 puts no demand on scale 2 and does not add to whole.
        if (!fits)
            continue;
        ++whole;
        auto scaled = at_scale_2->texts.find(key);
        ASSERT_NE(scaled, at_scale_2->texts.end()) << key;
        EXPECT_TRUE(scaled->second) << "cut off at scale 2: " << key;
    }
    // Every prompt of the three banks is among them: a report that shows
    // nothing whole would prove nothing.
    EXPECT_GT(whole, 3 * 59);
}

}  // namespace
