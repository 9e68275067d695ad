#include "game/slots.h"

bool isFreeAndParked(const GameState& s, Integer slot)
{
    return s.picBad[slot].Left > playfield::OffScreenLeft && s.intBadType[slot] == kind::Free;
}

Integer lastSpawnSlot(Integer level) { return level > 6 ? Integer(10) : (level - 1) * 2; }
