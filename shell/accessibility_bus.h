// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>

// The screen readers' bus that AT_SPI_BUS_ADDRESS names, asked before Qt
// starts whether it answers at all. Qt's first word with that bus waits for
// the answer, from inside the first window being made, so a bus that hangs
// (its daemon stopped, a stale address) would keep the game from ever
// showing. One that gives no answer within a second is not used: Qt then
// asks the session bus where the readers' bus is, as it does where none is
// named, and the game starts. Said in one line on err.
void withoutHungAccessibilityBus(std::ostream& err);
