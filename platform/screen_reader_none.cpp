// Platforms without a screen reader interface the program can ask (the web).
#include "screen_reader.h"

bool screen_reader_running() { return false; }
