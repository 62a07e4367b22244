#pragma once

#if defined(__linux__)
// Chooses the platform and makes sure there is a screen for it, before the
// QApplication is created: Qt aborts a program whose platform finds none,
// with a word about reinstalling that helps nobody. Without a screen, prints
// one line on stderr, in Russian and English, that says which screen is
// missing and what to do, and returns false.
bool ensure_screen(const char* program_path);
#else
// Elsewhere Qt's platform is the system's own, and a desktop is always there.
inline bool ensure_screen(const char*) { return true; }
#endif
