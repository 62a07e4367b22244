#include "screen_check.h"

// Where Qt's platform is the system's own window system, as on Windows, the
// desktop is always there: nothing to choose, nothing to check.
bool ensure_screen(const char*) { return true; }
