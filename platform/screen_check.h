#pragma once

// Chooses Qt's platform and makes sure there is a screen for it, before the
// QApplication is created: Qt aborts a program whose platform finds none,
// with a word about reinstalling that helps nobody. Without a screen, prints
// one line on stderr, in Russian and English, that says which screen is
// missing and what to do, and returns false. program_path: argv[0], or null.
bool ensure_screen(const char* program_path);
