// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

#include "runtime/translatable.h"

// The texts the rules show the player, in English, as the rules write them
// into captions and boxes. The windows show them in the player's language,
// all under the context "Game".
namespace texts {

inline constexpr const char* Context = "Game";

inline constexpr const char* Level = TRANSLATABLE("Game", "Level ");
inline constexpr const char* TimeLeft = TRANSLATABLE("Game", "Time = ");
inline constexpr const char* Pause = TRANSLATABLE("Game", "&Pause");
inline constexpr const char* UnPause = TRANSLATABLE("Game", "Un&Pause");

inline constexpr const char* Congrats = TRANSLATABLE("Game", "Congrats!");
inline constexpr const char* WelcomeToLevel = TRANSLATABLE("Game", "Welcome to level ");
inline constexpr const char* YouLose = TRANSLATABLE("Game", "YOU LOSE!!!");
inline constexpr const char* GameOver = TRANSLATABLE("Game", "An enemy got you! Game over.");

inline constexpr const char* Help = TRANSLATABLE("Game", "Help");
inline constexpr const char* HelpText = TRANSLATABLE("Game",
    "- Simple game. Click on the bomb hold\r\n"
    "down the button and drag it over all\r\n"
    "the bugs and clouds that appear.\r\n"
    "When anything gets next to your man,\r\n"
    "even a cloud above, you lose.\r\n"
    "- The cheat feature lets you go to any\r\n"
    "level you want instantly. Anything\r\n"
    "over level 30 though gets insane.");

// The About box's lines, each shown in the player's language on its own;
// the web address stays as it is.
inline constexpr const char* About = TRANSLATABLE("Game", "About");
inline constexpr const char* MadeBy = TRANSLATABLE("Game", "Made by the Skitterfall developers");
inline constexpr const char* Version = TRANSLATABLE("Game", "Version ");
inline constexpr const char* Released = TRANSLATABLE("Game", "August 26th, 2003");
inline constexpr const char* Address = "github.com/skitterfall/skitterfall";

// The texts the rules write before a number in a box's prompt ("Welcome to
// level " and Str of the level): a window shows them in the player's
// language and the number after them as it stands, in every language. The
// captions hand their number on apart (NumberedCaption).
inline constexpr std::array BeforeNumber{WelcomeToLevel, Version};

} // namespace texts
