#pragma once

#include <QWidget>

struct RulesPicture;
struct RulesWindowLayout;

// The rules window: the program's picture, unscaled, at the top-left corner
// of a fixed dialog frame, the dialog colour around it. It has no owner,
// stays out of the taskbar, and is discarded when closed.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(const RulesWindowLayout& layout, const RulesPicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& picture_;
};
