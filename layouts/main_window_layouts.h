/*
 * Gives access to three window layouts, each built on first call.
 */
#pragma once

#include "window_layout.h"

const MainWindowLayout& radix_quiz_1_main_window();
const MainWindowLayout& radix_quiz_2_main_window();
const MainWindowLayout& radix_quiz_3_main_window();
