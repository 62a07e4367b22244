/*
 * Finds controls in a window's list by linear scan, and turns a text name back into a control. The
 * const find_control does the search; the other list lookups go through it.
 */
#include "window_layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

const ControlSpec* find_control(const std::vector<ControlSpec>& controls, Control name)
{
    // std::find_if: the libc++ of the web build's emscripten has no std::ranges::find.
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const ControlSpec& control) { return control.name == name; });
    return found == controls.end() ? nullptr : &*found;
}

ControlSpec* find_control(std::vector<ControlSpec>& controls, Control name)
{
    // as_const picks the const overload, without which this would call itself for ever. Casting
    // const away is sound because the vector came in non-const.
    return const_cast<ControlSpec*>(find_control(std::as_const(controls), name));
}

const ControlSpec& control_spec(const std::vector<ControlSpec>& controls, Control name)
{
    if (const ControlSpec* found = find_control(controls, name))
        return *found;
    throw std::logic_error(std::string("no control ") + control_name(name));
}

ControlSpec& control_spec(std::vector<ControlSpec>& controls, Control name)
{
    return const_cast<ControlSpec&>(control_spec(std::as_const(controls), name));
}

std::optional<Control> control_named(std::string_view name)
{
    // The scan ends at Timer1, so an enumerator with a higher value would not be found by name.
    for (int i = 0; i <= static_cast<int>(Control::Timer1); ++i) {
        const auto control = static_cast<Control>(i);
        if (name == control_name(control))
            return control;
    }
    return std::nullopt;
}
