#include "form3.h"

#include <QPlainTextEdit>
#include <QShortcut>

#include "plain_text_accessible.h"
#include "trainer_icon.h"
#include "twips.h"
#include "window_font.h"
#include "window_layout.h"

Form3::Form3(const ScratchpadLayout& layout) : QWidget(nullptr, Qt::Window)
{
    // Before the box exists, so that a screen reader never meets Qt's own interface for it.
    use_bounded_plain_text_accessible();
    text1_ = new QPlainTextEdit(this);
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(layout.title));
    setWindowIcon(trainer_icon());
    setGeometry(twips_to_pixels(layout.client_area));  // a framed window's geometry is its client area

    // No layout: the box keeps its place and size however the window is resized.
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(twips_to_pixels(layout.text_box));
    text1_->setAccessibleName(QString::fromStdString(layout.text_box_accessible_name));
    text1_->setAccessibleDescription(QString::fromStdString(layout.text_box_accessible_description));
    text1_->setFont(window_font(layout.font));
    text1_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setFocus();
    // Escape closes the window as its close button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}
