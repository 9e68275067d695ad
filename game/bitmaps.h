// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// The eight bitmaps the game loads by file name from the folder it runs in.
// The build reads the names from this file to copy and install them, one
// `inline constexpr ... = "name.bmp";` a line.
namespace bitmap {

inline constexpr const char* Bug = "bug.bmp";
inline constexpr const char* Fly = "fly.bmp";
inline constexpr const char* Cloud = "cloud.bmp";
inline constexpr const char* BossBomb = "bossbomb.bmp";
inline constexpr const char* Boss1 = "boss1.bmp";
inline constexpr const char* Boss2 = "boss2.bmp";
inline constexpr const char* Boss3 = "boss3.bmp";
inline constexpr const char* Explode = "explode.bmp";

inline constexpr const char* All[] = {Bug, Fly, Cloud, BossBomb, Boss1, Boss2, Boss3, Explode};

} // namespace bitmap
