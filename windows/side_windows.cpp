#include "side_windows.h"

namespace {

// A closed window hides at once but is deleted only when the event loop
// comes round; in between it counts as closed.
template <typename Window>
bool is_open(const QPointer<Window>& window)
{
    return window && window->isVisible();
}

void bring_to_front(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.setVisible(true);  // show() would make it full screen on the web
    window.raise();
    window.activateWindow();
}

}  // namespace

SideWindows::SideWindows(const TrainerProfile& profile) : profile_(profile) {}

SideWindows::~SideWindows()
{
    delete rules_.data();
    delete scratchpad_.data();
}

void SideWindows::show_rules()
{
    if (!is_open(rules_))
        rules_ = new Form2(*profile_.rules_window, *profile_.rules_picture);
    bring_to_front(*rules_);
}

void SideWindows::show_scratchpad()
{
    if (!is_open(scratchpad_))
        scratchpad_ = new Form3(*profile_.scratchpad);
    bring_to_front(*scratchpad_);
}

void SideWindows::close_all()
{
    if (rules_)
        rules_->close();
    if (scratchpad_)
        scratchpad_->close();
}

QWidget* SideWindows::rules_window() const { return is_open(rules_) ? rules_.data() : nullptr; }

QWidget* SideWindows::scratchpad_window() const { return is_open(scratchpad_) ? scratchpad_.data() : nullptr; }
