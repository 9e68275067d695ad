#include "doubles/placing.h"

void place(GameState& s, int slot, int kindCode, Single left, std::optional<Single> top)
{
    s.intBadType[slot] = kindCode;
    s.picBad[slot].Left = left;
    if (top)
        s.picBad[slot].Top = *top;
}
