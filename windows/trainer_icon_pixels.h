#pragma once

#include <cstdint>

constexpr int trainer_icon_size = 48;

// The icon's pixels as desktop/render_trainer_icon drew them at build time:
// 0xAARRGGBB, row after row from the top. Defined in the generated
// trainer_icon_pixels.cpp.
extern const std::uint32_t trainer_icon_pixels[trainer_icon_size * trainer_icon_size];
