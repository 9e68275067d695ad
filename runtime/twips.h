// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>

#include "runtime/integer.h"

// The windows' unit: every place and size of a window, a control or a box is
// given in twips, 15 to a pixel.
inline constexpr int TwipsPerPixel = 15;

// Twips to pixels, rounded down. A box's position walks by whole twips, and
// flooring keeps the box from jittering by a pixel as it goes; the designed
// places and sizes are whole pixels.
inline int px(Single twips) { return static_cast<int>(std::floor(twips / TwipsPerPixel)); }
