#pragma once

#include <functional>
#include <random>
#include <set>

#include <QObject>
#include <QString>
#include <QTimer>

// Answers every modal message box that opens while it lives, with OK, after
// the window's clock has ticked 0 to 2 more times (or, should no tick come,
// after a bounded number of looks); notes what each box said.
class MessageBoxCloser : public QObject {
public:
    // elapsed: the clock of the window whose boxes these are.
    MessageBoxCloser(std::function<int()> elapsed, unsigned seed);

    int boxes = 0;
    int ticks_while_open = 0;
    std::multiset<QString> texts;  // text, a bar, then the title
    int without_ok = 0;            // boxes with no OK button, or with more than one button

private:
    void look();

    std::function<int()> elapsed_;
    std::mt19937 random_;
    QTimer timer_;
    QObject* box_ = nullptr;
    int opened_at_ = 0;
    int wanted_ticks_ = 0;
    int looks_ = 0;
};
