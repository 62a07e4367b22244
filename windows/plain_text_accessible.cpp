/*
 * Gives screen readers an accessible interface for QPlainTextEdit that brings each offset it is
 * asked about into the range of the text. Once the factory is installed, Qt asks it for an
 * interface when an accessible client needs one. Queries and edits then go through text cursors
 * built by two helpers, which do the clamping; the box and its document hold all the state.
 */
#include "plain_text_accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Keeps no copy of the text or the caret, so its answers cannot fall behind what the pupil types.
class BoundedPlainTextAccessible final : public QAccessibleWidget,
                                         public QAccessibleTextInterface,
                                         public QAccessibleEditableTextInterface {
public:
    explicit BoundedPlainTextAccessible(QPlainTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a void pointer, so each cast must yield the very base class asked
        // for; a plain "this" would point to the wrong part of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? edit()->toPlainText() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The text and the caret.
    int characterCount() const override { return edit()->document()->characterCount() - 1; }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override { edit()->setTextCursor(cursor_at(position)); }

    QString text(int start, int end) const override
    {
        // selectedText() marks paragraph breaks with U+2029. One character replaces one, so
        // offsets into the result still match the document.
        return cursor_over(start, end).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return piece(QAccessible::qAccessibleTextBoundaryHelper(cursor_at(offset), boundary), start, end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        // Finds the start of the piece around the offset, then takes the piece around the
        // character before it. In "abc", by characters, offset 2 gives "b" with bounds 1 and 2.
        const int piece_start = QAccessible::qAccessibleTextBoundaryHelper(cursor_at(offset), boundary).first;
        if (piece_start <= 0)
            return piece({0, 0}, start, end);
        return piece(QAccessible::qAccessibleTextBoundaryHelper(cursor_at(piece_start - 1), boundary), start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        // The end of a piece is exclusive, so it is already the place to look for the next one.
        // With nothing left, the answer is an empty piece at the end of the text.
        const int piece_end = QAccessible::qAccessibleTextBoundaryHelper(cursor_at(offset), boundary).second;
        if (piece_end >= characterCount())
            return piece({characterCount(), characterCount()}, start, end);
        return piece(QAccessible::qAccessibleTextBoundaryHelper(cursor_at(piece_end), boundary), start, end);
    }

    // No formatting of its own: the box's one font.
    QString attributes(int offset, int* start, int* end) const override
    {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Where the text is on the screen.
    QRect characterRect(int offset) const override
    {
        // The width is the distance to the next caret place. At the end of a line that place is on
        // another line, and at the end of the text clamping makes it the same place; both give a
        // width of 1.
        const QRect here = edit()->cursorRect(cursor_at(offset));
        const QRect next = edit()->cursorRect(cursor_at(offset + 1));
        const int width = next.top() == here.top() ? std::max(next.left() - here.left(), 1) : 1;
        // cursorRect() counts from the viewport, not from the box with its frame, so the viewport
        // must do the mapping.
        const QPoint on_screen = edit()->viewport()->mapToGlobal(here.topLeft());
        return {on_screen, QSize(width, here.height())};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
    }

    void scrollToSubstring(int start, int end) override
    {
        const QTextCursor caret = edit()->textCursor();
        // The box can only scroll to its own caret, so the caret is lent out and put back, with
        // the box's signals held back meanwhile.
        const QSignalBlocker quiet(edit());
        // The end goes first and the start second, so that the start wins where both do not fit.
        edit()->setTextCursor(cursor_at(end));
        edit()->ensureCursorVisible();
        edit()->setTextCursor(cursor_at(start));
        edit()->ensureCursorVisible();
        edit()->setTextCursor(caret);
    }

    // The selection: the box has one at most.
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int index, int* start, int* end) const override
    {
        const QTextCursor caret = edit()->textCursor();
        const bool there = index == 0 && caret.hasSelection();
        *start = there ? caret.selectionStart() : 0;
        *end = there ? caret.selectionEnd() : 0;
    }

    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        // textCursor() returns a copy; the box changes only when the copy is set again.
        QTextCursor caret = edit()->textCursor();
        caret.clearSelection();
        edit()->setTextCursor(caret);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setTextCursor(cursor_over(start, end));
    }

    // Editing, as the pupil's keys would.
    void deleteText(int start, int end) override { cursor_over(start, end).removeSelectedText(); }
    void insertText(int offset, const QString& text) override { cursor_at(offset).insertText(text); }
    // Inserting over a selection replaces it, so no separate deletion is needed.
    void replaceText(int start, int end, const QString& text) override { cursor_over(start, end).insertText(text); }

private:
    // The cast holds because the factory makes this object only for a QPlainTextEdit.
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }
    // For "abc" the range is 0 to 3: -5 becomes 0 and 99 becomes 3. QTextCursor would refuse such
    // a position and stay where it was.
    int bounded(int offset) const { return std::clamp(offset, 0, characterCount()); }

    QTextCursor cursor_at(int offset) const
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(bounded(offset));
        return cursor;
    }
    QTextCursor cursor_over(int start, int end) const
    {
        // The anchor stays at start and the caret lands at end. If start is the larger, the same
        // text is selected backwards.
        QTextCursor cursor = cursor_at(start);
        cursor.setPosition(bounded(end), QTextCursor::KeepAnchor);
        return cursor;
    }
    QString piece(QPair<int, int> bounds, int* start, int* end) const
    {
        *start = bounds.first;
        *end = bounds.second;
        return text(bounds.first, bounds.second);
    }
};

QAccessibleInterface* bounded_plain_text_factory(const QString& class_name, QObject* object)
{
    // Qt tries the class names from the object's own up through its bases, so classes derived from
    // QPlainTextEdit are served too. A null result lets it ask elsewhere.
    if (class_name == QLatin1String("QPlainTextEdit"))
        if (auto* edit = qobject_cast<QPlainTextEdit*>(object))
            return new BoundedPlainTextAccessible(edit);
    return nullptr;
}

}  // namespace

void use_bounded_plain_text_accessible()
{
    // The static's initialiser runs once, so each new scratchpad may call this without installing
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(bounded_plain_text_factory);
        return true;
    }();
    Q_UNUSED(installed);
}
