// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// Marks a text that the player reads, where the plain C++ layers write it:
// the text stays the English one, and the windows that show it look it up
// in the player's language under its context. Qt's lupdate collects these
// marks as it does QT_TRANSLATE_NOOP (scripts/update-translations tells it so).
#define TRANSLATABLE(context, text) text
