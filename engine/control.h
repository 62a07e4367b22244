#pragma once

// The names of the main window's controls. The engine names a control only by
// this enumeration; the window maps each name to its widget. The names are
// the controls' object names too, which tests and screen readers' tools see.
// A program's layout (layouts/main_window_layouts.cpp) places each control.
enum class Control {
    Command1,  // «Начать тест»: starts the test, then hides
    Command2,  // «Проверить»: checks the answer in the answer box
    Command3,  // «Выход»: shows the grade, and ends the program on its next press
    Command4,  // «Следующий вопрос»: the next question
    Command5,  // «Правила»: opens the rules window
    Command6,  // «Черновик»: opens the scratchpad
    Label1,    // the question; after «Выход» the grade
    Label2,    // the verdict of the last check: «Правильно» or «Ошибка»
    Label3,    // the caption «Ошибок:» before the error count
    Label4,    // the error count
    Label5,    // the caption «Вопрос:» before the question number
    Label6,    // the question number
    Label7,    // the note that an answer may be corrected only until «Проверить»
    Label8,    // radix-quiz-1's heading; elsewhere the hint that the digits A to F are capital letters
    Label9,    // the credit: what the program is, in small type
    Label10,   // radix-quiz-2's heading; in radix-quiz-3 the hint to keep the fraction's leading zeros
    Label11,   // the clock's minutes
    Label12,   // the colon between the clock's minutes and seconds
    Label13,   // the clock's seconds
    Label14,   // the caption «мин  :  сек» above the clock
    Label15,   // radix-quiz-3's heading
    Text1,     // the answer box
    Timer1,    // the clock's timer, one tick a second; no widget of its own
};

// "Label8", "Command2" ...: for messages of tests and tools.
const char* control_name(Control control);
