#pragma once

#include <QLabel>

// Where the main window tells a screen reader its news. Screen readers speak
// a control when it takes the focus, but not a label's new text elsewhere, so
// the news goes into this label's accessible name and the focus comes to it.
// It draws nothing: the window looks as it does without it. Made only while
// a screen reader runs; a Tab stop of its own there, so the pupil can come
// back to hear the news again.
class NewsLabel final : public QLabel {
    Q_OBJECT

public:
    explicit NewsLabel(QWidget* window);
    void say(const QString& news);

protected:
    void paintEvent(QPaintEvent*) override {}
};
