// Windows keeps a desktop-wide flag that screen readers (Narrator, NVDA, JAWS)
// set while they run.
#include "screen_reader.h"

#include <windows.h>

bool screen_reader_running()
{
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}
