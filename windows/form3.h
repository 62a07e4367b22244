#pragma once

#include <QWidget>

class QPlainTextEdit;
struct ScratchpadLayout;

// Form3, the scratchpad («Черновик»): one multi-line text box, placed absolutely, in an ordinary
// sizable window of the taskbar. Closing it discards the window and its text.
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(const ScratchpadLayout& layout);

    QPlainTextEdit* text_box() const { return text1_; }

private:
    QPlainTextEdit* text1_ = nullptr;
};
