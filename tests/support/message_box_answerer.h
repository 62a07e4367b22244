#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QString>

class QMessageBox;
class QWidget;

// What a message box showed before it was answered.
struct SeenMessage {
    QString text;
    QString title;
    bool information_icon;
    int button_count;
    bool modal;
    const QWidget* parent;  // the window it was shown over
};

// Answers every message box that opens while it lives, as a pupil would:
// a click on its OK button, or Enter on the button that has the focus. It
// looks at an open box every millisecond, from the box's own event loop, and
// answers once the box is ready and `ready` (when set) agrees, or after a
// second of looks.
class MessageBoxAnswerer : public QObject {
public:
    enum class By { mouse, keyboard };
    explicit MessageBoxAnswerer(By by = By::mouse);
    ~MessageBoxAnswerer() override;

    const std::vector<SeenMessage>& seen() const { return seen_; }
    // When a box has just opened.
    std::function<void()> when_shown;
    // Whether to answer the open box now; asked at every look.
    std::function<bool()> ready;
    // Just before the answer, to inspect the window while the box is open.
    std::function<void()> while_open;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void look_again(QMessageBox* box, int looks);
    void answer(QMessageBox& box);

    By by_;
    std::vector<SeenMessage> seen_;
};
