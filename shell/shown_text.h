// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include <QString>

#include "game/numbered_caption.h"

// A text of the rules as the player reads it: in the player's language, if
// the game has it, else as the rules wrote it. A text the rules write before
// a number is shown translated with the number after it as it stands; a text
// of several lines with no translation of its own is shown line by line.
QString shownText(const std::string& text);
// A caption of the rules: its text in the player's language, its number as
// it stands.
QString shownText(const NumberedCaption& caption);
