// The main windows of the three trainers. radix-quiz-3 is the base; the other
// two programs differ from it only in the values that their builders below
// change: the window, the heading, the hint labels and some lefts and widths.
#include "main_window_layouts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "window_colours.h"

namespace {

using namespace window_colour;

const Paint system_button_text{Paint::Source::system_button_text, {}};
const Paint system_button_face{Paint::Source::system_button_face, {}};

Paint fixed(Rgb rgb) { return Paint{Paint::Source::fixed, rgb}; }

// Point sizes of the window texts as pixels at 96 dots per inch.
constexpr int px_8_25pt = 11;
constexpr int px_9pt = 12;
constexpr int px_9_75pt = 13;
constexpr int px_11_25pt = 15;
constexpr int px_12pt = 16;
constexpr int px_14_25pt = 19;
constexpr int px_15_75pt = 21;
constexpr int px_20_25pt = 27;

ControlSpec label(Control name, TwipRect place, std::string text, FontSpec font, Rgb ink,
                  Alignment alignment, bool visible = true)
{
    return {name, ControlKind::label, place, visible, std::move(text), font, fixed(ink),
            fixed(window_green), alignment};
}

// Start, Check, Next and Exit: a coloured face, the system's caption colour.
ControlSpec large_button(Control name, TwipRect place, std::string text)
{
    return {name, ControlKind::button, place, true, std::move(text), {px_12pt, true},
            system_button_text, fixed(button_green), Alignment::centre};
}

// Rules and scratchpad: ordinary buttons in the system's colours.
ControlSpec small_button(Control name, TwipRect place, std::string text)
{
    return {name, ControlKind::button, place, true, std::move(text), {px_8_25pt, true},
            system_button_text, system_button_face, Alignment::centre};
}

ControlSpec heading_label(Control name, TwipRect place, std::string text)
{
    return label(name, place, std::move(text), {px_12pt, true}, white, Alignment::centre);
}

// The credit of Label9: the program itself, in the label's few small lines.
const char* const credit_text = "Тренажёр\n«Системы\nсчисления»\nдля школьников";

// Every control of radix-quiz-3 except its heading, as that program places them.
std::vector<ControlSpec> base_controls()
{
    const FontSpec counter{px_12pt, true};
    return {
        label(Control::Label5, {360, 840, 1335, 375}, "Вопрос:", counter, pale_green, Alignment::right),
        label(Control::Label6, {1800, 840, 615, 375}, "", counter, pale_green, Alignment::left),
        label(Control::Label14, {2880, 840, 1815, 255}, "мин  :  сек", {px_9_75pt, false}, pale_green,
              Alignment::centre),
        label(Control::Label11, {2640, 1080, 855, 375}, "", counter, pale_green, Alignment::right),
        label(Control::Label12, {3600, 1080, 375, 375}, ":", {px_14_25pt, true}, pale_green,
              Alignment::centre),
        label(Control::Label13, {4080, 1080, 855, 375}, "", counter, pale_green, Alignment::left),
        label(Control::Label3, {5040, 840, 1335, 255}, "Ошибок:", counter, pale_green, Alignment::right),
        label(Control::Label4, {6480, 840, 615, 255}, "", counter, pale_green, Alignment::left),
        label(Control::Label1, {480, 1440, 6495, 855}, "", {px_15_75pt, false}, white, Alignment::centre),
        large_button(Control::Command1, {2160, 1560, 3015, 495}, "Начать тест"),
        label(Control::Label8, {240, 2160, 6975, 375},
              "Цифры A, B, C, D, E, F - только заглавными латинскими буквами", {px_11_25pt, false}, white,
              Alignment::centre, false),
        label(Control::Label10, {1320, 2160, 4695, 375}, "Не удаляйте нули слева в дробной части",
              {px_11_25pt, false}, white, Alignment::centre, false),
        {Control::Text1, ControlKind::text_box, {1320, 2520, 4815, 615}, true, "", {px_20_25pt, true},
         fixed(ink_green), fixed(white), Alignment::centre},
        label(Control::Label7, {1320, 3240, 4935, 495},
              "Исправления принимаются только до нажатия на кнопку ПРОВЕРИТЬ", {px_11_25pt, false}, white,
              Alignment::centre),
        large_button(Control::Command2, {360, 3840, 3015, 495}, "Проверить"),
        large_button(Control::Command4, {4080, 3840, 3015, 495}, "Следующий вопрос"),
        label(Control::Label2, {2040, 4440, 3375, 375}, "", counter, white, Alignment::centre),
        label(Control::Label9, {5640, 4560, 1695, 855}, credit_text, {px_9pt, false}, white, Alignment::left),
        small_button(Control::Command5, {360, 4800, 1335, 255}, "Правила"),
        large_button(Control::Command3, {2760, 4800, 1935, 495}, "Выход"),
        small_button(Control::Command6, {360, 5160, 1335, 255}, "Черновик"),
    };
}

// What screen readers say of the controls whose visible text does not say what
// they are. The captions, the heading, the hints and the credit are read as
// they stand. The value labels get their meaning as the name while they are
// blank, and meaning and value together once they show one ("%1" stands for
// the value), so that a review of the window reads both; the window reads
// their current text out as the description too.
struct AccessibleText {
    Control control;
    const char* name;
    const char* description;
    const char* name_with_value = "";
};

const AccessibleText accessible_texts[] = {
    {Control::Label6, "Номер вопроса", "", "Номер вопроса: %1"},
    {Control::Label4, "Число ошибок", "", "Число ошибок: %1"},
    {Control::Label11, "Минуты", "", "%1 мин"},
    {Control::Label13, "Секунды", "", "%1 сек"},
    {Control::Label1, "Вопрос", "", "%1"},
    {Control::Label2, "Результат проверки", "", "Результат проверки: %1"},
    {Control::Label7, "Примечание", "", "Примечание: %1"},
    {Control::Text1, "Ответ", "Введите ответ на вопрос"},
    {Control::Command2, "", "Проверяет введённый ответ"},
    {Control::Command3, "", "Показывает оценку или закрывает программу"},
    {Control::Command4, "", "Показывает следующий вопрос"},
    {Control::Command5, "", "Открывает окно с примерами перевода чисел"},
    {Control::Command6, "", "Открывает черновик для вычислений"},
};

// Where a program differs from radix-quiz-3.
struct ProgramDifferences {
    std::string title;
    TwipRect window;
    ControlSpec heading;
    std::vector<Control> absent;  // hint labels the program has not got
    std::vector<std::pair<Control, int>> lefts;
    std::vector<std::pair<Control, int>> widths;
    std::vector<Control> labels_top_first;  // the labels' stacking, heading included
};

// Buttons and the answer box lie above every label; of them, the box is lowest,
// so that a button moved onto it (radix-quiz-1's Check) is drawn over it.
const Control unlabelled_bottom_first[] = {Control::Text1,    Control::Command1, Control::Command2,
                                           Control::Command3, Control::Command4, Control::Command5,
                                           Control::Command6};

MainWindowLayout build(ProgramDifferences differences)
{
    std::vector<ControlSpec> controls = base_controls();
    std::erase_if(controls, [&](const ControlSpec& wanted) {
        return std::find(differences.absent.begin(), differences.absent.end(), wanted.name) != differences.absent.end();
    });
    for (auto [name, left] : differences.lefts)
        control_spec(controls, name).place.left = left;
    for (auto [name, width] : differences.widths)
        control_spec(controls, name).place.width = width;
    controls.push_back(differences.heading);

    MainWindowLayout layout;
    layout.title = differences.title;
    layout.place = differences.window;
    layout.background = window_green;
    for (auto it = differences.labels_top_first.rbegin(); it != differences.labels_top_first.rend(); ++it)
        layout.controls.push_back(control_spec(controls, *it));
    for (Control name : unlabelled_bottom_first)
        layout.controls.push_back(control_spec(controls, name));
    if (layout.controls.size() != controls.size())
        throw std::logic_error("the stacking order leaves out a control");
    for (const AccessibleText& text : accessible_texts) {
        ControlSpec& wanted = control_spec(layout.controls, text.control);
        wanted.accessible_name = text.name;
        wanted.accessible_description = text.description;
        wanted.accessible_name_with_value = text.name_with_value;
    }
    layout.focus_order = {Control::Command1, Control::Command2, Control::Command3, Control::Command4,
                          Control::Text1,    Control::Command5, Control::Command6};
    layout.heading = differences.heading.name;
    layout.initial_focus = Control::Command1;
    return layout;
}

}  // namespace

const MainWindowLayout& radix_quiz_3_main_window()
{
    static const MainWindowLayout layout = build({
        "Системы счисления 3 (2-ая, 8-ая и 16-ая)",
        {3735, 390, 7470, 5520},
        heading_label(Control::Label15, {1200, 120, 5295, 615},
                      "Перевод чисел из 2-ой системы счисления  в 8-ую, 16-ую и обратно"),
        {},
        {},
        {},
        {Control::Label15, Control::Label14, Control::Label13, Control::Label12, Control::Label11,
         Control::Label10, Control::Label8, Control::Label7, Control::Label2, Control::Label9, Control::Label6,
         Control::Label5, Control::Label4, Control::Label3, Control::Label1},
    });
    return layout;
}

const MainWindowLayout& radix_quiz_2_main_window()
{
    static const MainWindowLayout layout = build({
        "Системы счисления 2 (8-ая, 16-ая и 10-ая)",
        {3945, 780, 7470, 5520},
        heading_label(Control::Label10, {1080, 120, 5415, 615},
                      "Перевод чисел из 10-ой системы счисления в 8-ую, 16-ую и обратно"),
        {Control::Label10},
        {{Control::Label14, 2760},
         {Control::Label11, 2520},
         {Control::Label12, 3480},
         {Control::Label13, 3960},
         {Control::Text1, 1920}},
        {{Control::Text1, 3615}},
        {Control::Label10, Control::Label11, Control::Label12, Control::Label13, Control::Label14,
         Control::Label8, Control::Label7, Control::Label2, Control::Label9, Control::Label6, Control::Label5,
         Control::Label4, Control::Label3, Control::Label1},
    });
    return layout;
}

const MainWindowLayout& radix_quiz_1_main_window()
{
    static const MainWindowLayout layout = build({
        "Системы счисления 1 (двоичная и десятичная)",
        {3945, 585, 7080, 5520},
        heading_label(Control::Label8, {600, 120, 5895, 615},
                      "Перевод целых чисел из 2-ой системы счисления  в 10-ую и обратно"),
        {Control::Label8, Control::Label10},
        {{Control::Label14, 2640},
         {Control::Label11, 2400},
         {Control::Label12, 3360},
         {Control::Label13, 3840},
         {Control::Label3, 4560},
         {Control::Label4, 6000},
         {Control::Command1, 2040},
         {Control::Text1, 1680},
         {Control::Label7, 960},
         {Control::Command4, 3720},
         {Control::Label2, 1800},
         {Control::Command3, 2520},
         {Control::Label9, 5160}},
        {{Control::Label1, 6015}, {Control::Text1, 3615}},
        {Control::Label8, Control::Label11, Control::Label12, Control::Label13, Control::Label14,
         Control::Label7, Control::Label2, Control::Label9, Control::Label6, Control::Label5, Control::Label4,
         Control::Label3, Control::Label1},
    });
    return layout;
}
