// SCAFFOLD: replaced by the real layouts of the three main windows.
#include "main_window_layouts.h"

MainWindowLayout radix_quiz_1_main_window() { return {}; }
MainWindowLayout radix_quiz_2_main_window() { return {}; }
MainWindowLayout radix_quiz_3_main_window() { return {}; }
