// The rules window and the scratchpad of each program, opened and closed
// through SideWindows as the main window's buttons do.
#include <ostream>
#include <string>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include "expected_windows.h"
#include "form2.h"
#include "form3.h"
#include "picture_painter.h"
#include "side_windows.h"
#include "trainer_icon.h"
#include "trainers.h"

namespace {

// Closed windows delete themselves once the event loop comes round.
void let_closed_windows_go() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Looks through the application's top-level widgets instead of asking SideWindows, so a second
// window that SideWindows has lost track of is counted too. Closed windows that still wait for
// their deletion are hidden and do not count.
int open_windows_named(const char* name)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String(name) && window->isVisible() ? 1 : 0;
    return count;
}

// GoogleTest builds a new fixture for each test and each trainer, so every test starts with its
// own SideWindows and no window open.
class SideWindowsOfProgram : public testing::TestWithParam<Trainer> {
protected:
    // Closing only schedules the deletion, so the posted deletions are carried out here as well.
    // Otherwise windows of one test would still exist among the top-level widgets during the next.
    void TearDown() override
    {
        side_.close_all();
        let_closed_windows_go();
    }

    // Opens the scratchpad as the button does and returns it as a Form3. The reference is good
    // until the window has been closed and its deletion carried out.
    Form3& open_scratchpad()
    {
        side_.show_scratchpad();
        // Gives null both when there is no window and when it is of another type. ASSERT cannot be
        // used in a function that returns a value, so the failure is thrown; GoogleTest reports
        // the exception as a failed test.
        auto* window = qobject_cast<Form3*>(side_.scratchpad_window());
        if (!window)
            throw std::runtime_error("no scratchpad after the button");
        return *window;
    }

    // GetParam() may be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    SideWindows side_{GetParam().profile()};
};

TEST_P(SideWindowsOfProgram, RulesWindowIsAFixedOwnerlessWindowAtItsPlace)
{
    const ExpectedSideWindows c = expected_side_windows(GetParam().program);
    EXPECT_EQ(side_.rules_window(), nullptr) << "open before the first press";
    side_.show_rules();
    QWidget* rules = side_.rules_window();
    ASSERT_NE(rules, nullptr);
    // The checks below need the native window: windowHandle() is null until it has been created.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rules));

    const Qt::WindowFlags flags = rules->windowFlags();
    ASSERT_NE(rules->windowHandle(), nullptr);
    const QWindow* owner = rules->windowHandle()->transientParent();
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        // Windows' fixed dialog frame is Qt's frame of a dialog; an owner of
        // its own, which the pupil cannot see, keeps it out of the taskbar.
        EXPECT_EQ(rules->windowType(), Qt::Dialog);
        // Stops the test before the owner is dereferenced.
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->opacity(), 0.0);
        EXPECT_TRUE(owner->flags() & Qt::WindowTransparentForInput);
    } else {
        // A plain window with a customised title bar: an ownerless Qt::Dialog
        // would be made transient for the whole program and stay above it.
        EXPECT_EQ(rules->windowType(), Qt::Window);
        EXPECT_EQ(owner, nullptr);
    }
    // testFlags asks for all three flags together, while the check after it fails if any one of
    // its flags is set.
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    // Qt adds WindowSystemMenuHint to any window with a close button.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint))
        << std::hex << flags.toInt();
    // Holds on both platforms: the owner on Windows is set between the native windows and is not a
    // parent widget.
    EXPECT_EQ(rules->parentWidget(), nullptr);
    EXPECT_EQ(rules->windowModality(), Qt::NonModal);
    EXPECT_TRUE(rules->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(rules->windowTitle(), c.rules_title);

    // geometry() leaves out the frame, so this is the client area whatever the window system draws
    // around it.
    EXPECT_EQ(rules->geometry(), c.rules_client);
    EXPECT_EQ(rules->minimumSize(), c.rules_client.size()) << "can be resized";
    EXPECT_EQ(rules->maximumSize(), c.rules_client.size()) << "can be resized";
}

TEST_P(SideWindowsOfProgram, RulesWindowShowsThePictureUnscaledOnTheDialogColour)
{
    const ExpectedSideWindows c = expected_side_windows(GetParam().program);
    side_.show_rules();
    QWidget* rules = side_.rules_window();
    ASSERT_NE(rules, nullptr);
    // Brought to RGB32 so that the alpha is opaque throughout and pixels can be compared as plain
    // numbers. grab() renders at the device pixel ratio, so the size check below expects a ratio
    // of 1.
    const QImage shown = rules->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = rules_picture_image(*GetParam().profile().rules_picture);
    ASSERT_EQ(picture.size(), c.picture);
    ASSERT_EQ(shown.size(), c.rules_client.size());

    const QRgb dialog = rules->palette().color(QPalette::Window).rgb();
    // Differences are counted and reported once; a shifted picture would otherwise give a message
    // for thousands of pixels.
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool on_picture = x < picture.width() && y < picture.height();
            const QRgb expected = on_picture ? picture.pixel(x, y) : dialog;
            wrong += shown.pixel(x, y) == expected ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0) << "pixels that differ from the picture at (0, 0) on the dialog colour";
}

TEST_P(SideWindowsOfProgram, SecondPressBringsTheSameRulesWindowToTheFront)
{
    side_.show_rules();
    // QPointer turns null when the window is deleted, so a window that was replaced cannot be
    // mistaken for the old one.
    QPointer<QWidget> first = side_.rules_window();
    ASSERT_TRUE(first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));

    // Something else is in front: the main window, say.
    QWidget other;
    other.show();
    other.activateWindow();
    // Without this wait the rules window might still be active, and the last check would pass
    // without the second press doing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    side_.show_rules();
    EXPECT_EQ(side_.rules_window(), first.data());
    EXPECT_EQ(open_windows_named("Form2"), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
}

TEST_P(SideWindowsOfProgram, ClosingTheRulesWindowDiscardsItAndTouchesNothingElse)
{
    side_.show_rules();
    Form3& scratchpad = open_scratchpad();
    QTest::keyClicks(scratchpad.text_box(), QStringLiteral("25 : 2"));
    QPointer<QWidget> rules = side_.rules_window();
    ASSERT_TRUE(rules);

    // Close, then carry out the deletion: the pointer would not be null after close() alone.
    rules->close();
    let_closed_windows_go();
    EXPECT_TRUE(rules.isNull()) << "kept after closing";
    EXPECT_EQ(side_.rules_window(), nullptr);
    EXPECT_EQ(side_.scratchpad_window(), &scratchpad);
    EXPECT_EQ(scratchpad.text_box()->toPlainText(), QStringLiteral("25 : 2"));

    // A press after closing has to build a new window instead of reaching for the deleted one.
    side_.show_rules();
    EXPECT_NE(side_.rules_window(), nullptr) << "the button no longer opens it";
}

// Escape, in the window that is active, closes that one as its close button
// does; the other stays open with what it holds.
TEST_P(SideWindowsOfProgram, EscapeClosesTheActiveSideWindow)
{
    side_.show_rules();
    QPointer<QWidget> rules = side_.rules_window();
    ASSERT_TRUE(rules);
    ASSERT_TRUE(QTest::qWaitForWindowActive(rules));
    QTest::keyClick(rules, Qt::Key_Escape);
    let_closed_windows_go();
    EXPECT_TRUE(rules.isNull()) << "the rules window stays after Escape";

    // Opened again so that Escape in the scratchpad has another window it could wrongly close.
    side_.show_rules();
    Form3& scratchpad = open_scratchpad();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scratchpad));
    QTest::keyClicks(scratchpad.text_box(), QStringLiteral("12"));
    // Taken before Escape, since the reference dangles once the window is deleted. From here on
    // the name hides the fixture's method of the same name.
    QPointer<QWidget> open_scratchpad = &scratchpad;
    // Sent to the text box, where the focus is while the pupil types, so the key must work from
    // there too.
    QTest::keyClick(scratchpad.text_box(), Qt::Key_Escape);
    let_closed_windows_go();
    EXPECT_TRUE(open_scratchpad.isNull()) << "the scratchpad stays after Escape";
    EXPECT_NE(side_.rules_window(), nullptr) << "Escape in the scratchpad closed the rules window too";
}

TEST_P(SideWindowsOfProgram, ScratchpadIsASizableTaskbarWindowWithOneTextBox)
{
    const ExpectedSideWindows c = expected_side_windows(GetParam().program);
    Form3& scratchpad = open_scratchpad();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scratchpad));

    EXPECT_EQ(scratchpad.windowType(), Qt::Window);
    // No customising: the window system gives it icon, minimise, maximise and close.
    EXPECT_FALSE(scratchpad.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_EQ(scratchpad.parentWidget(), nullptr);
    EXPECT_EQ(scratchpad.windowModality(), Qt::NonModal);
    EXPECT_EQ(scratchpad.windowTitle(), c.scratchpad_title);
    // Compared as pictures of 48 pixels, since two QIcon objects cannot be compared directly.
    EXPECT_EQ(scratchpad.windowIcon().pixmap(48).toImage(), trainer_icon().pixmap(48).toImage());
    EXPECT_EQ(scratchpad.geometry(), c.scratchpad_client);
    EXPECT_LT(scratchpad.minimumSize().width(), c.scratchpad_client.width()) << "cannot be resized";
    EXPECT_GT(scratchpad.maximumSize().width(), c.scratchpad_client.width()) << "cannot be resized";

    QPlainTextEdit* box = scratchpad.text_box();
    EXPECT_EQ(scratchpad.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(box->objectName(), QStringLiteral("Text1"));
    EXPECT_EQ(box->geometry(), c.scratchpad_text_box);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    // A size in pixels does not depend on the screen's resolution.
    EXPECT_EQ(box->font().pixelSize(), 19);
    EXPECT_FALSE(box->font().bold());
    // QFontInfo tells which font is really used, whereas box->font() would just repeat the one
    // asked for.
    EXPECT_TRUE(QFontInfo(box->font()).family() == QStringLiteral("Arial")
                || QFontInfo(box->font()).family() == QStringLiteral("Liberation Sans"))
        << QFontInfo(box->font()).family().toStdString();
    EXPECT_EQ(box->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(box->isReadOnly());
    // Zero means no limit in QPlainTextEdit.
    EXPECT_EQ(box->maximumBlockCount(), 0) << "a length limit";
}

TEST_P(SideWindowsOfProgram, ScratchpadOpensWithTheFocusInItsBoxAndTakesLines)
{
    Form3& scratchpad = open_scratchpad();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scratchpad));
    QPlainTextEdit* box = scratchpad.text_box();
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Enter starts a new line; a long line wraps at the box's right edge.
    QTest::keyClicks(box, QStringLiteral("44 : 16 = 2 (12)"));
    QTest::keyClick(box, Qt::Key_Return);
    // Repeated to be wider than the box.
    const QString long_line = QStringLiteral("1001101,11001 = 1 001 101,110 010 = 115,62 ").repeated(3);
    QTest::keyClicks(box, long_line);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("44 : 16 = 2 (12)\n") + long_line);
    // Enter makes a new block and wrapping does not, so two blocks and an unchanged text show that
    // the wrap adds no line break of its own.
    EXPECT_EQ(box->document()->blockCount(), 2);
    const QTextBlock second = box->document()->findBlockByNumber(1);
    ASSERT_NE(second.layout(), nullptr);
    EXPECT_GT(second.layout()->lineCount(), 1) << "the long line does not wrap";
}

TEST_P(SideWindowsOfProgram, ScratchpadKeepsItsTextUntilItIsClosed)
{
    const ExpectedSideWindows c = expected_side_windows(GetParam().program);
    Form3& scratchpad = open_scratchpad();
    QTest::keyClicks(scratchpad.text_box(), QStringLiteral("153 = 1*64 + 5*8 + 3"));

    side_.show_scratchpad();
    EXPECT_EQ(side_.scratchpad_window(), &scratchpad);
    EXPECT_EQ(open_windows_named("Form3"), 1);
    EXPECT_EQ(scratchpad.text_box()->toPlainText(), QStringLiteral("153 = 1*64 + 5*8 + 3"));

    // Moved and resized by the pupil, then closed: the next one starts afresh.
    scratchpad.setGeometry(100, 100, 600, 400);
    // Lets the test see the deletion after the reference has become invalid.
    QPointer<Form3> old = &scratchpad;
    scratchpad.close();
    let_closed_windows_go();
    EXPECT_TRUE(old.isNull()) << "kept after closing";
    EXPECT_EQ(side_.scratchpad_window(), nullptr);

    Form3& fresh = open_scratchpad();
    EXPECT_TRUE(fresh.text_box()->toPlainText().isEmpty());
    // Neither the moved place nor the new size is carried over to the next window.
    EXPECT_EQ(fresh.geometry(), c.scratchpad_client);
}

TEST_P(SideWindowsOfProgram, ResizingTheScratchpadLeavesTheBoxAsItWas)
{
    const ExpectedSideWindows c = expected_side_windows(GetParam().program);
    Form3& scratchpad = open_scratchpad();
    // Larger, very small, and back to the first size, so a box that followed the window and did
    // not return would be noticed.
    for (const QSize size : {QSize(900, 600), QSize(120, 40), c.scratchpad_client.size()}) {
        scratchpad.resize(size);
        EXPECT_EQ(scratchpad.text_box()->geometry(), c.scratchpad_text_box) << size.width() << " x " << size.height();
    }
}

TEST_P(SideWindowsOfProgram, ButtonRestoresAMinimisedScratchpad)
{
    Form3& scratchpad = open_scratchpad();
    QTest::keyClicks(scratchpad.text_box(), QStringLiteral("11001"));
    scratchpad.showMinimized();
    // Were the window not really minimised, the checks below would prove nothing.
    ASSERT_TRUE(scratchpad.isMinimized());

    side_.show_scratchpad();
    EXPECT_EQ(side_.scratchpad_window(), &scratchpad);
    EXPECT_FALSE(scratchpad.isMinimized());
    EXPECT_EQ(scratchpad.text_box()->toPlainText(), QStringLiteral("11001"));
}

TEST_P(SideWindowsOfProgram, CloseAllClosesBothAtOnce)
{
    side_.show_rules();
    Form3& scratchpad = open_scratchpad();
    QTest::keyClicks(scratchpad.text_box(), QStringLiteral("4D,C8"));
    QPointer<QWidget> rules = side_.rules_window();
    QPointer<QWidget> pad = &scratchpad;

    side_.close_all();
    // Checked before the deletions are carried out: close_all() has to forget and hide both
    // windows at once, even while the objects still exist.
    EXPECT_EQ(side_.rules_window(), nullptr);
    EXPECT_EQ(side_.scratchpad_window(), nullptr);
    EXPECT_EQ(open_windows_named("Form2") + open_windows_named("Form3"), 0);
    let_closed_windows_go();
    EXPECT_TRUE(rules.isNull());
    EXPECT_TRUE(pad.isNull());

    // Nothing of the old scratchpad comes back.
    EXPECT_TRUE(open_scratchpad().text_box()->toPlainText().isEmpty());
}

TEST_P(SideWindowsOfProgram, WindowsLeftOpenGoWithTheirOwner)
{
    QPointer<QWidget> rules;
    QPointer<QWidget> pad;
    {
        // A local object, not side_, since its destruction at the end of the block is what is
        // tested.
        SideWindows side(GetParam().profile());
        side.show_rules();
        side.show_scratchpad();
        rules = side.rules_window();
        pad = side.scratchpad_window();
        ASSERT_TRUE(rules && pad);
    }
    // No let_closed_windows_go() comes first: the destructor itself must delete the windows,
    // without waiting for the event loop.
    EXPECT_TRUE(rules.isNull());
    EXPECT_TRUE(pad.isNull());
}

// Runs each test above once for every entry of trainers().
INSTANTIATE_TEST_SUITE_P(Programs, SideWindowsOfProgram, testing::ValuesIn(trainers()), trainer_test_name);

}  // namespace
