#pragma once

// Plain data describing the trainer windows of one program: what the window
// code builds and what its tests compare against. The engine never reads it.
// Places and sizes are in twips (15 twips to a pixel at 96 dots per inch).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "twip_point.h"

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// A colour that is either fixed or taken from the system's palette.
struct Paint {
    enum class Source { fixed, system_button_text, system_button_face };
    Source source = Source::fixed;
    Rgb rgb{0, 0, 0};
    friend bool operator==(const Paint&, const Paint&) = default;
};

enum class ControlKind { label, button, text_box };
enum class Alignment { left, centre, right };

// Sizes are the pixel equivalents of the point sizes at 96 dots per inch,
// so that the layout does not depend on the display's DPI setting.
struct FontSpec {
    int pixel_size;
    bool bold;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct ControlSpec {
    Control name;
    ControlKind kind;
    TwipRect place;
    bool visible_at_start;
    std::string text;
    FontSpec font;
    Paint text_colour;
    Paint background;
    Alignment alignment;
    // What a screen reader says where the visible text does not say it. A
    // label with a name of its own shows a value (a count, the question):
    // the window then reads its current text out as the description, and
    // names it by accessible_name_with_value while it shows one, "%1" there
    // standing for the value.
    std::string accessible_name = {};
    std::string accessible_description = {};
    std::string accessible_name_with_value = {};
};

struct MainWindowLayout {
    std::string title;
    TwipRect place;  // on the screen; the client area is the whole window
    Rgb background;
    // Every control, the lowest in the stacking order first.
    std::vector<ControlSpec> controls;
    // Tab order; hidden controls are skipped by the toolkit.
    std::vector<Control> focus_order;
    Control heading;
    Control initial_focus;
};

// The entry for a control among a window's controls, or nullptr where the
// window has none.
const ControlSpec* find_control(const std::vector<ControlSpec>& controls, Control name);
ControlSpec* find_control(std::vector<ControlSpec>& controls, Control name);
// The same where the control must be there: throws std::logic_error naming it.
const ControlSpec& control_spec(const std::vector<ControlSpec>& controls, Control name);
ControlSpec& control_spec(std::vector<ControlSpec>& controls, Control name);
// The control named "Label8", "Text1" ..., for tests and tools that name
// controls as text; nullopt for any other name.
std::optional<Control> control_named(std::string_view name);

struct RulesWindowLayout {
    std::string title;
    TwipRect client_area;  // on the screen
    std::string picture_description = {};  // what the picture shows, for screen readers
};

struct ScratchpadLayout {
    std::string title;
    TwipRect client_area;  // on the screen
    TwipRect text_box;     // within the client area
    FontSpec font;
    std::string text_box_accessible_name = {};
    std::string text_box_accessible_description = {};
};
