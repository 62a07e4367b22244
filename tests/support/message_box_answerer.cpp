/*
 * Watches the whole application for message boxes being shown and answers each through a chain of
 * one-shot timers. Timers are needed because a box run modally holds up the code that opened it,
 * so the answer has to come from the box's own event loop. For one box the order is when_shown,
 * the looks with `ready`, the record in seen_, while_open, and last the click or key.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// A look every millisecond: after this many, the box is answered whatever `ready` says.
constexpr int most_looks = 1000;
}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(By by) : by_(by) { qApp->installEventFilter(this); }

MessageBoxAnswerer::~MessageBoxAnswerer() { qApp->removeEventFilter(this); }

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            if (when_shown)
                when_shown();
            look_again(box, 0);
        }
    }
    return QObject::eventFilter(watched, event);
}

void MessageBoxAnswerer::look_again(QMessageBox* box, int looks)
{
    // A pupil at the keyboard waits until the box has the focus, which the
    // window system gives it a few event-loop turns after it is shown.
    QPointer<QMessageBox> guard(box);
    // With `this` as context the timer dies with the answerer; the guard covers a box deleted
    // between two looks.
    QTimer::singleShot(1, this, [this, guard, looks] {
        if (!guard || !guard->isVisible())
            return;
        const bool box_ready = by_ == By::mouse || guard->focusWidget() != nullptr;
        // Looks count from 0, so the one numbered 1000 answers without asking `ready`.
        if (looks < most_looks && !(box_ready && (!ready || ready())))
            look_again(guard, looks + 1);
        else
            answer(*guard);
    });
}

void MessageBoxAnswerer::answer(QMessageBox& box)
{
    // Recorded before while_open runs, so the callback already finds this box in seen().
    seen_.push_back({box.text(), box.windowTitle(), box.icon() == QMessageBox::Information,
                     static_cast<int>(box.buttons().size()), box.isModal(), box.parentWidget()});
    if (while_open)
        while_open();
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (!ok) {
        ADD_FAILURE() << "message box without an OK button: " << box.text().toStdString();
        box.close();
        return;
    }
    if (by_ == By::mouse) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        QWidget* focused = box.focusWidget();
        EXPECT_EQ(focused, ok) << "the OK button should have the focus";
        QTest::keyClick(focused ? focused : &box, Qt::Key_Return);
    }
    // Closing it ends its event loop, so the test can go on to report the failure.
    if (box.isVisible()) {
        ADD_FAILURE() << "the message box stayed open after OK";
        box.close();
    }
}
