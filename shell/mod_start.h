// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// The start of the program: the splash until the player clicks it away, then
// the game. Returns the program's exit status.
int Main();
