// Prints, as shell assignments, where the windows of a program must appear
// and where its buttons are, in pixels: the one source of the places for the
// tests that drive the real programs on an X server.
// Usage: expected_places radix-quiz-1|radix-quiz-2|radix-quiz-3
#include <cstdio>
#include <exception>
#include <string>

#include <QRect>
#include <QString>

#include "expected_windows.h"

namespace {

void print_text(const char* name, const QString& text)
{
    // The titles hold no single quote.
    std::printf("%s='%s'\n", name, text.toStdString().c_str());
}

void print_box(const char* name, const QRect& box)
{
    std::printf("%s=(%d %d %d %d)\n", name, box.x(), box.y(), box.width(), box.height());
}

// The control is used within the call that finds it: g++ 14 takes a
// reference kept from a call with a temporary argument (the name's
// std::string) for one that may point into that temporary.
QRect control_box(const ExpectedWindow& window, const char* name)
{
    return twips_to_pixels(expected_control(window, name).place());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: expected_places PROGRAM\n");
        return 2;
    }
    try {
        const ExpectedWindow main = expected_window(argv[1]);
        const ExpectedSideWindows side = expected_side_windows(argv[1]);
        print_text("main_title", main.title);
        print_box("main_window", twips_to_pixels(main.place()));
        print_box("start_button", control_box(main, "Command1"));
        print_box("exit_button", control_box(main, "Command3"));
        print_box("rules_button", control_box(main, "Command5"));
        print_box("scratchpad_button", control_box(main, "Command6"));
        print_box("question_number", control_box(main, "Label6"));
        print_box("start_button", control_box(main, "Command1"));
        print_box("check_button", control_box(main, "Command2"));
        print_box("next_button", control_box(main, "Command4"));
        print_box("answer_box", control_box(main, "Text1"));
        print_box("prompt_label", control_box(main, "Label1"));
        print_box("verdict_label", control_box(main, "Label2"));
        print_box("error_count", control_box(main, "Label4"));
        print_box("clock_seconds", control_box(main, "Label13"));
        // The first hint label, hidden at start; radix-quiz-1 has none.
        std::printf("hint_label=()\n");
        for (const ExpectedControl& control : main.controls)
            if (control.kind == ExpectedKind::label && !control.visible) {
                print_box("hint_label", control_box(main, control.name.c_str()));
                break;
            }
        print_text("rules_title", side.rules_title);
        print_box("rules_window", side.rules_client);
        print_text("scratchpad_title", side.scratchpad_title);
        print_box("scratchpad_window", side.scratchpad_client);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "expected_places: %s\n", e.what());
        return 2;
    }
    return 0;
}
