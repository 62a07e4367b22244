#pragma once

#include <QWidget>

struct RulesPicture;
struct RulesWindowLayout;

// Form2, the rules window («Правила»): the program's picture of worked
// examples, unscaled, at the top-left corner of a fixed dialog frame, the
// dialog colour around it. A window of its own beside the main window, which a
// click brings to the front over it; it stays out of the taskbar and is
// discarded when closed.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(const RulesWindowLayout& layout, const RulesPicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& picture_;
};
