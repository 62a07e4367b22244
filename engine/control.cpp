/*
 * Maps each control to its enumerator's spelling with a plain switch; the results are string
 * literals, valid for the whole run and not to be freed.
 */
#include "control.h"

const char* control_name(Control control)
{
    // With no default case, a compiler that warns about switches can point out an enumerator
    // missing here.
    switch (control) {
    case Control::Command1: return "Command1";
    case Control::Command2: return "Command2";
    case Control::Command3: return "Command3";
    case Control::Command4: return "Command4";
    case Control::Command5: return "Command5";
    case Control::Command6: return "Command6";
    case Control::Label1: return "Label1";
    case Control::Label2: return "Label2";
    case Control::Label3: return "Label3";
    case Control::Label4: return "Label4";
    case Control::Label5: return "Label5";
    case Control::Label6: return "Label6";
    case Control::Label7: return "Label7";
    case Control::Label8: return "Label8";
    case Control::Label9: return "Label9";
    case Control::Label10: return "Label10";
    case Control::Label11: return "Label11";
    case Control::Label12: return "Label12";
    case Control::Label13: return "Label13";
    case Control::Label14: return "Label14";
    case Control::Label15: return "Label15";
    case Control::Text1: return "Text1";
    case Control::Timer1: return "Timer1";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}
