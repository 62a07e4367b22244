#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include "twips.h"  // the windows' own conversion of the places given in twips

// The main windows control by control (places in twips, point sizes as
// pixels), kept apart from the layout code so that a wrong value there shows
// up here.

enum class ExpectedKind { label, button, text_box };

struct ExpectedControl {
    std::string name;  // "Label15", "Command1", "Text1"
    ExpectedKind kind;
    int left, top, width, height;  // twips
    TwipRect place() const { return {left, top, width, height}; }
    bool visible;
    QString text;
    int pixel_size;
    bool bold;
    std::optional<QColor> text_colour;  // nullopt: the system's button-text colour
    std::optional<QColor> background;   // nullopt: the system's button face
    Qt::Alignment alignment;            // horizontal
};

struct ExpectedWindow {
    std::string program;  // "radix-quiz-3"
    QString title;
    int left, top, width, height;  // twips
    TwipRect place() const { return {left, top, width, height}; }
    std::vector<ExpectedControl> controls;
    std::vector<std::string> labels_top_first;
};

// For "radix-quiz-1" to "radix-quiz-3".
ExpectedWindow expected_window(const std::string& program);
const ExpectedControl& expected_control(const ExpectedWindow& window, const std::string& name);

// The rules window and the scratchpad, kept apart in the same way: client
// areas in pixels on the screen, the scratchpad's text box within its client
// area.
struct ExpectedSideWindows {
    QString rules_title;
    QRect rules_client;
    QSize picture;
    QString scratchpad_title;
    QRect scratchpad_client;
    QRect scratchpad_text_box;
};
ExpectedSideWindows expected_side_windows(const std::string& program);

namespace expected_colour {
inline const QColor window_green{0, 128, 0};
inline const QColor white{255, 255, 255};
inline const QColor pale_green{192, 255, 192};
inline const QColor button_green{0, 192, 0};
inline const QColor ink_green{0, 64, 0};
}  // namespace expected_colour
