/*
 * Holds the expected layout of the three programs' main and side windows as literals.
 * expected_window picks a builder by program name: radix-quiz-3 is the full table, and the other
 * two start from a fresh copy of it, drop and rename labels, then move what differs. A change to
 * the radix-quiz-3 table therefore reaches the others too, unless their builder overrides that
 * field. An unknown program or control name throws std::logic_error.
 */
#include "expected_windows.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// The reference points into window.controls, so the window must outlive it: keep the result of
// expected_window in a variable before calling this, and don't hold the reference across a
// removal.
const ExpectedControl& expected_control(const ExpectedWindow& window, const std::string& name)
{
    const auto found = std::ranges::find(window.controls, name, &ExpectedControl::name);
    if (found == window.controls.end())
        throw std::logic_error("no expected control " + name);
    return *found;
}

namespace {

using namespace expected_colour;

constexpr Qt::Alignment left_aligned = Qt::AlignLeft;
constexpr Qt::Alignment centred = Qt::AlignHCenter;
constexpr Qt::Alignment right_aligned = Qt::AlignRight;

// radix-quiz-3, control by control: its place and size, then its looks.
ExpectedWindow radix_quiz_3()
{
    const auto label = ExpectedKind::label;
    const auto button = ExpectedKind::button;
    // Stands in a row where no colour is listed: for the ink of every button, and for the
    // background of Command5 and Command6 too.
    const std::nullopt_t system = std::nullopt;
    // Row order matters for the hidden labels: expected_places reports the first one it meets,
    // here Label8, ahead of Label10 at the same height. Places are in twips, which callers convert
    // to pixels.
    return {
        "radix-quiz-3",
        "Системы счисления 3 (2-ая, 8-ая и 16-ая)",
        3735, 390, 7470, 5520,
        {
            {"Label15", label, 1200, 120, 5295, 615, true,
             "Перевод чисел из 2-ой системы счисления  в 8-ую, 16-ую и обратно", 16, true, white, window_green,
             centred},
            {"Label5", label, 360, 840, 1335, 375, true, "Вопрос:", 16, true, pale_green, window_green, right_aligned},
            {"Label6", label, 1800, 840, 615, 375, true, "", 16, true, pale_green, window_green, left_aligned},
            {"Label14", label, 2880, 840, 1815, 255, true, "мин  :  сек", 13, false, pale_green, window_green, centred},
            {"Label11", label, 2640, 1080, 855, 375, true, "", 16, true, pale_green, window_green, right_aligned},
            {"Label12", label, 3600, 1080, 375, 375, true, ":", 19, true, pale_green, window_green, centred},
            {"Label13", label, 4080, 1080, 855, 375, true, "", 16, true, pale_green, window_green, left_aligned},
            {"Label3", label, 5040, 840, 1335, 255, true, "Ошибок:", 16, true, pale_green, window_green, right_aligned},
            {"Label4", label, 6480, 840, 615, 255, true, "", 16, true, pale_green, window_green, left_aligned},
            {"Label1", label, 480, 1440, 6495, 855, true, "", 21, false, white, window_green, centred},
            {"Command1", button, 2160, 1560, 3015, 495, true, "Начать тест", 16, true, system, button_green, centred},
            {"Label8", label, 240, 2160, 6975, 375, false,
             "Цифры A, B, C, D, E, F - только заглавными латинскими буквами", 15, false, white, window_green, centred},
            {"Label10", label, 1320, 2160, 4695, 375, false, "Не удаляйте нули слева в дробной части", 15, false,
             white, window_green, centred},
            {"Text1", ExpectedKind::text_box, 1320, 2520, 4815, 615, true, "", 27, true, ink_green, white, centred},
            {"Label7", label, 1320, 3240, 4935, 495, true,
             "Исправления принимаются только до нажатия на кнопку ПРОВЕРИТЬ", 15, false, white, window_green, centred},
            {"Command2", button, 360, 3840, 3015, 495, true, "Проверить", 16, true, system, button_green, centred},
            {"Command4", button, 4080, 3840, 3015, 495, true, "Следующий вопрос", 16, true, system, button_green,
             centred},
            {"Label2", label, 2040, 4440, 3375, 375, true, "", 16, true, white, window_green, centred},
            // The credit's text has a test of its own (Russian, and it fits its box); here its place and looks.
            {"Label9", label, 5640, 4560, 1695, 855, true, "", 12, false, white, window_green, left_aligned},
            {"Command5", button, 360, 4800, 1335, 255, true, "Правила", 11, true, system, system, centred},
            {"Command3", button, 2760, 4800, 1935, 495, true, "Выход", 16, true, system, button_green, centred},
            {"Command6", button, 360, 5160, 1335, 255, true, "Черновик", 11, true, system, system, centred},
        },
        {"Label15", "Label14", "Label13", "Label12", "Label11", "Label10", "Label8", "Label7", "Label2", "Label9",
         "Label6", "Label5", "Label4", "Label3", "Label1"},
    };
}

ExpectedControl& find(ExpectedWindow& window, const std::string& name)
{
    // The cast is sound because window itself is not const; it lets both forms share one lookup
    // and its throw on a missing name.
    return const_cast<ExpectedControl&>(expected_control(std::as_const(window), name));
}

// Unlike find, does nothing when no control has the name. Later entries can shift, so call it
// before taking a reference with find.
void remove(ExpectedWindow& window, const std::string& name)
{
    std::erase_if(window.controls, [&](const ExpectedControl& control) { return control.name == name; });
}

// radix-quiz-2 and radix-quiz-1 as they differ from radix-quiz-3.
ExpectedWindow radix_quiz_2()
{
    ExpectedWindow window = radix_quiz_3();
    window.program = "radix-quiz-2";
    window.title = "Системы счисления 2 (8-ая, 16-ая и 10-ая)";
    window.left = 3945;
    window.top = 780;
    // Must come before the heading takes over this name, or the heading would be removed as well.
    // Label8 stays as the one hidden label.
    remove(window, "Label10");
    ExpectedControl& heading = find(window, "Label15");
    heading.name = "Label10";
    heading.left = 1080;
    heading.width = 5415;
    heading.text = "Перевод чисел из 10-ой системы счисления в 8-ую, 16-ую и обратно";
    // The clock labels, Label11 to Label14, all sit 120 twips left of their radix-quiz-3 places:
    // Label14 goes from 2880 to 2760.
    find(window, "Label14").left = 2760;
    find(window, "Label11").left = 2520;
    find(window, "Label12").left = 3480;
    find(window, "Label13").left = 3960;
    find(window, "Text1").left = 1920;
    // Narrower about the same centre: 1920 + 3615 / 2 and 1320 + 4815 / 2 both give 3727.5.
    find(window, "Text1").width = 3615;
    // Replaced whole, because renaming a control leaves this list alone and it would still name
    // Label15.
    window.labels_top_first = {"Label10", "Label11", "Label12", "Label13", "Label14", "Label8", "Label7",
                               "Label2",  "Label9",  "Label6",  "Label5",  "Label4",  "Label3", "Label1"};
    return window;
}

ExpectedWindow radix_quiz_1()
{
    ExpectedWindow window = radix_quiz_3();
    window.program = "radix-quiz-1";
    window.title = "Системы счисления 1 (двоичная и десятичная)";
    window.left = 3945;
    window.top = 585;
    // 390 twips narrower than radix-quiz-3, so controls near the right edge have to move: Command4
    // at its old left of 4080 would end at 7095, past 7080, but from 3720 it ends at 6735.
    window.width = 7080;
    // With both hidden labels gone and the name Label8 free for the visible heading,
    // expected_places finds no hint label here.
    remove(window, "Label8");
    remove(window, "Label10");
    ExpectedControl& heading = find(window, "Label15");
    heading.name = "Label8";
    heading.left = 600;
    heading.width = 5895;
    // Two spaces stand before "в", as in the radix-quiz-3 heading; radix-quiz-2 has one.
    heading.text = "Перевод целых чисел из 2-ой системы счисления  в 10-ую и обратно";
    find(window, "Label14").left = 2640;
    find(window, "Label11").left = 2400;
    find(window, "Label12").left = 3360;
    find(window, "Label13").left = 3840;
    find(window, "Label3").left = 4560;
    find(window, "Label4").left = 6000;
    find(window, "Label1").width = 6015;
    find(window, "Command1").left = 2040;
    find(window, "Text1").left = 1680;
    find(window, "Text1").width = 3615;
    find(window, "Label7").left = 960;
    find(window, "Command4").left = 3720;
    find(window, "Label2").left = 1800;
    find(window, "Command3").left = 2520;
    find(window, "Label9").left = 5160;
    window.labels_top_first = {"Label8", "Label11", "Label12", "Label13", "Label14", "Label7", "Label2",
                               "Label9", "Label6",  "Label5",  "Label4",  "Label3",  "Label1"};
    return window;
}

}  // namespace

ExpectedWindow expected_window(const std::string& program)
{
    if (program == "radix-quiz-1")
        return radix_quiz_1();
    if (program == "radix-quiz-2")
        return radix_quiz_2();
    if (program == "radix-quiz-3")
        return radix_quiz_3();
    throw std::logic_error("no program " + program);
}


// These rectangles are in pixels already, and expected_places prints them unconverted, while the
// main window's places are in twips.
ExpectedSideWindows expected_side_windows(const std::string& program)
{
    const QString scratchpad = "Черновик для вычислений";
    if (program == "radix-quiz-1")
        return {"Перевод чисел из 10-ой системы счисления в 2-ую и обратно", QRect(69, 433, 452, 313), QSize(450, 310),
                scratchpad, QRect(542, 434, 404, 100), QRect(8, 8, 385, 113)};
    if (program == "radix-quiz-2")
        return {"Перевод чисел из 10-ой системы счисления в 8-ую, 16-ую и обратно", QRect(16, 524, 846, 208),
                QSize(845, 205), scratchpad, QRect(634, 394, 369, 117), QRect(8, 8, 353, 97)};
    if (program == "radix-quiz-3")
        return {"Перевод чисел из 2-ой системы счисления в 8-ую, 16-ую и обратно", QRect(3, 420, 649, 321),
                QSize(650, 319), scratchpad, QRect(647, 421, 361, 113), QRect(8, 8, 345, 97)};
    throw std::logic_error("no program " + program);
}
