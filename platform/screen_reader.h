#pragma once

// Whether a screen reader runs on the desktop now: AT-SPI's ScreenReaderEnabled
// on a Linux desktop, SPI_GETSCREENREADER on Windows, never elsewhere. Asked
// when there is news to tell, so a reader started after the program counts too.
bool screen_reader_running();
