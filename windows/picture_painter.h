#pragma once

#include <QImage>

struct RulesPicture;

// Paints a rules picture at its natural size: the speckled paper, then the
// lines, the arrows and the texts in the windows' font (window_font.h).
QImage paint_rules_picture(const RulesPicture& picture);

// The same image, painted on first use and kept for the life of the process,
// so that a rules window opens without repainting its picture.
const QImage& rules_picture_image(const RulesPicture& picture);
