#pragma once

// The names of the main window's controls. The engine names a control only by
// this enumeration; the window maps each name to its widget.
enum class Control {
    Command1, Command2, Command3, Command4, Command5, Command6,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
    Label9, Label10, Label11, Label12, Label13, Label14, Label15,
    Text1,
    Timer1,
};

// "Label8", "Command2" ...: for messages of tests and tools.
const char* control_name(Control control);
