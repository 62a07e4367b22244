// The answer box is made while its own font is the only one about; what that
// borrows from the application and the window is given back, and text of any
// script typed into the box still finds a font.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "default_font_scope.h"
#include "trainers.h"
#include "pupil.h"

namespace {

QFont answer_font()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(27);
    font.setBold(true);
    return font;
}

struct WindowFont {
    const char* name;
    bool own_font;
};

class DefaultFontScopeRestores : public testing::TestWithParam<WindowFont> {};

TEST_P(DefaultFontScopeRestores, TheApplicationsTheWindowsAndTheChildrensFonts)
{
    // A font the theme gives a class of widgets, which QApplication::setFont would clear.
    QFont box_font(QStringLiteral("DejaVu Serif"));
    box_font.setPixelSize(14);
    QApplication::setFont(box_font, "QMessageBox");
    const QFont application_font = QGuiApplication::font();

    QWidget window;
    QFont window_font(QStringLiteral("DejaVu Sans Mono"));
    window_font.setPixelSize(13);
    if (GetParam().own_font)
        window.setFont(window_font);
    auto* inheriting = new QLabel(&window);
    auto* own = new QLabel(&window);
    QFont label_font(QStringLiteral("Liberation Sans"));
    label_font.setPixelSize(11);
    own->setFont(label_font);
    const QFont before = window.font();

    QLineEdit* made_inside = nullptr;
    {
        const DefaultFontScope scope(window, answer_font());
        EXPECT_EQ(QGuiApplication::font(), answer_font());
        EXPECT_EQ(window.font(), answer_font());
        made_inside = new QLineEdit(&window);
        made_inside->setFont(answer_font());
    }

    EXPECT_EQ(QGuiApplication::font(), application_font);
    EXPECT_EQ(QGuiApplication::font().resolveMask(), application_font.resolveMask());
    EXPECT_EQ(QApplication::font("QMessageBox"), box_font);
    EXPECT_EQ(window.testAttribute(Qt::WA_SetFont), GetParam().own_font);
    EXPECT_EQ(window.font(), before);
    EXPECT_EQ(inheriting->font(), before);
    EXPECT_EQ(own->font(), label_font);
    EXPECT_EQ(made_inside->font(), answer_font());
    QApplication::setFont(QFont(), "QMessageBox");
}

INSTANTIATE_TEST_SUITE_P(Windows, DefaultFontScopeRestores,
                         testing::Values(WindowFont{"inherits", false}, WindowFont{"own", true}),
                         [](const testing::TestParamInfo<WindowFont>& info) { return std::string(info.param.name); });

// Every glyph of the text found in some font: no glyph 0 (the empty box).
QStringList families_drawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << "a glyph without a font in " << run.rawFont().familyName().toStdString();
        families << run.rawFont().familyName();
    }
    return families;
}

// Greek is in the answer box's own font; Georgian is not, and comes from a fallback font.
TEST(AnswerBoxText, OfOtherScriptsFindsFonts)
{
    auto window = open_main_window(trainers().front().profile());
    auto* box = qobject_cast<QLineEdit*>(window->control_widget(Control::Text1));
    ASSERT_TRUE(box);
    box->setText(QStringLiteral("αβγ გამარჯობა"));
    const QStringList families = families_drawing(box->text(), box->font());
    EXPECT_TRUE(families.contains(box->font().family())) << "the Greek letters in the box's own font";
    EXPECT_TRUE(std::any_of(families.begin(), families.end(),
                            [&](const QString& family) { return family != box->font().family(); }))
        << "no fallback font for the Georgian letters";
}

}  // namespace
