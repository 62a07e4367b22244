/*
 * A millisecond timer, which still fires inside a modal box's own event loop, drives everything:
 * the first look at a box notes the clock and draws a wait, and later looks answer it.
 */
#include "message_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {
// A look every millisecond: this many looks without the wanted ticks are enough.
constexpr int most_looks = 500;
}  // namespace

MessageBoxCloser::MessageBoxCloser(std::function<int()> elapsed, unsigned seed)
    : elapsed_(std::move(elapsed)), random_(seed)
{
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCloser::look);
    timer_.start();
}

void MessageBoxCloser::look()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    if (box != box_) {
        box_ = box;
        opened_at_ = elapsed_();
        wanted_ticks_ = static_cast<int>(random_() % 3);
        looks_ = 0;
        return;
    }
    // Opened at 7 with 2 ticks wanted, a box waits until the clock reads 9, or until the 500th
    // look counted here.
    if (elapsed_() - opened_at_ < wanted_ticks_ && ++looks_ < most_looks)
        return;
    ++boxes;
    ticks_while_open += elapsed_() - opened_at_;
    texts.insert(box->text() + "|" + box->windowTitle());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr || box->buttons().size() != 1 || box->icon() != QMessageBox::Information)
        ++without_ok;
    // Forgotten before the click, so that a later box at the same address counts as new.
    box_ = nullptr;
    if (ok != nullptr)
        ok->click();
    else
        box->reject();
}
