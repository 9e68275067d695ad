// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "doubles/placing.h"

void place(GameState& s, int slot, int kindCode, Single left, std::optional<Single> top)
{
    s.intBadType[slot] = kindCode;
    s.picBad[slot].Left = left;
    if (top)
        s.picBad[slot].Top = *top;
}
