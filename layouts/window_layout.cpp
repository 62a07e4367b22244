#include "window_layout.h"

const ControlSpec* find_control(const MainWindowLayout& layout, Control name)
{
    for (const ControlSpec& control : layout.controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

std::optional<Control> control_named(std::string_view name)
{
    for (int i = 0; i <= static_cast<int>(Control::Timer1); ++i) {
        const auto control = static_cast<Control>(i);
        if (name == control_name(control))
            return control;
    }
    return std::nullopt;
}
