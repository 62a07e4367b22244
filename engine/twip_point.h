#pragma once

// A place within a window's client area, in twips (15 twips to a pixel at 96
// dots per inch): where the session moves a control.
struct TwipPoint {
    int left;
    int top;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};
