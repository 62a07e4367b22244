#pragma once

// Screen readers ask a multi-line text box (the scratchpad's) for text at
// offsets from their own records: past the end after the pupil deleted text,
// or just past the last line when reading on. Qt 6's own interface for
// QPlainTextEdit moves a text cursor there unchecked and prints
// "QTextCursor::setPosition: Position … out of range" for each such question.
// This one answers the same questions with every offset held within the text.
// Installed once, before the first scratchpad is made.
void use_bounded_plain_text_accessible();
