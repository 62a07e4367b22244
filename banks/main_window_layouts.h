/*
 * Declares one main window layout per program, returned by value.
 */
#pragma once

#include "window_layout.h"

MainWindowLayout radix_quiz_1_main_window();
MainWindowLayout radix_quiz_2_main_window();
MainWindowLayout radix_quiz_3_main_window();
