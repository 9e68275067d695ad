// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/enemy_kinds.h"

#include <array>
#include <cstddef>

#include "game/bitmaps.h"
#include "game/game.h"
#include "game/playfield.h"

namespace {

using enum EnemyKind::Place;
using enum EnemyKind::Motion;

constexpr int None = kind::Free;

constexpr Single Ground = playfield::GroundTop;
constexpr Single CloudTop = 400;
// A dropped bug or fly starts right under its cloud.
constexpr Single UnderCloud = CloudTop + playfield::EnemyHeight;

// A cloud's step, 100 - level, is level x -1 + 100.
constexpr EnemyKind Kinds[] = {
    // clang-format off
    // code            picture           place     motion  top         spawns dropped by   drops
    //     steps at levels 1, 2, 3, 4-6; from level 7: per level, base, on boss waves only
    {kind::Bug,        bitmap::Bug,      EnemyBox, Walk,   Ground,     1,     None,        nullptr,
        {200, 200, 250, 250}, 10, 200, false},
    {kind::Fly,        bitmap::Fly,      EnemyBox, Flap,   2050,       2,     None,        nullptr,
        {0, 250, 300, 300}, 12, 300, false},
    {kind::Cloud,      bitmap::Cloud,    EnemyBox, Walk,   CloudTop,   4,     None,        &Game::Cloud,
        {0, 0, 0, 100}, -1, 100, false},
    {kind::DroppedBug, bitmap::Bug,      EnemyBox, Fall,   UnderCloud, 0,     kind::Cloud, nullptr,
        {0, 0, 0, 300}, 15, 300, false},
    {kind::DroppedFly, bitmap::Fly,      EnemyBox, Sink,   UnderCloud, 0,     kind::Cloud, nullptr,
        {0, 0, 0, 350}, 17, 350, false},
    {kind::Boss,       bitmap::Boss1,    BossBox,  Wander, 1500,       0,     None,        &Game::Boss,
        {0, 0, 0, 0}, 10, 500, true},
    {kind::BossBomb,   bitmap::BossBomb, EnemyBox, Fall,   0,          0,     kind::Boss,  nullptr,
        {0, 0, 0, 0}, 15, 350, true},
    // clang-format on
};

// The last level whose steps are fixed rather than a formula of the level.
constexpr int LastEarlyLevel = 6;

// Codes of the table's rows, in table order.
struct Codes {
    std::array<int, std::size(Kinds)> codes{};
    std::size_t count = 0;

    constexpr void add(int code) { codes[count++] = code; }
    std::span<const int> first(std::size_t n) const { return {codes.data(), n}; }
    std::span<const int> all() const { return first(count); }
};

constexpr Codes Moved = [] {
    Codes c;
    for (const EnemyKind& k : Kinds)
        if (k.place == EnemyBox)
            c.add(k.code);
    return c;
}();

constexpr Codes Spawned = [] {
    Codes c;
    for (const EnemyKind& k : Kinds)
        if (k.spawnsFrom > 0)
            c.add(k.code);
    return c;
}();

constexpr const EnemyKind* rowOf(int code)
{
    for (const EnemyKind& k : Kinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

// Each level's draw holds the kinds of the levels before it and more, so that
// a choice names the same kind at every level that has it.
constexpr bool spawnOrderHolds = [] {
    for (std::size_t i = 1; i < Spawned.count; ++i)
        if (rowOf(Spawned.codes[i])->spawnsFrom < rowOf(Spawned.codes[i - 1])->spawnsFrom)
            return false;
    return true;
}();
static_assert(spawnOrderHolds, "the spawnable kinds must come in the order of their first levels");
// Level 1 spawns without a kind draw (schedule.cpp).
static_assert(Spawned.count > 0 && rowOf(Spawned.codes[0])->spawnsFrom == 1
        && (Spawned.count == 1 || rowOf(Spawned.codes[1])->spawnsFrom > 1),
    "one kind alone must spawn at level 1");

// Per row of the table, the kinds that row's enemy drops.
constexpr std::array<Codes, std::size(Kinds)> Drops = [] {
    std::array<Codes, std::size(Kinds)> drops;
    for (std::size_t i = 0; i < std::size(Kinds); ++i)
        for (const EnemyKind& k : Kinds)
            if (k.droppedBy == Kinds[i].code)
                drops[i].add(k.code);
    return drops;
}();

} // namespace

const EnemyKind* enemyKind(int code) { return rowOf(code); }

const EnemyKind* movingKind(int code) { return enemyKind(isBossMoveCode(code) ? kind::Boss : code); }

std::optional<Integer> enemyStep(int code, Integer L)
{
    const EnemyKind* k = enemyKind(code);
    const int level = L.value();
    if (!k || level < 1)
        return std::nullopt;
    if (level <= LastEarlyLevel) {
        const int early = k->earlySteps[level < 4 ? level - 1 : 3];
        return early ? std::optional<Integer>(Integer(early)) : std::nullopt;
    }
    if (k->bossWavesOnly && !isBossLevel(L))
        return std::nullopt;
    return L * k->perLevel + k->base;
}

std::span<const int> movedKinds() { return Moved.all(); }

std::span<const int> spawnedKinds(Integer L)
{
    std::size_t n = 0;
    while (n < Spawned.count && rowOf(Spawned.codes[n])->spawnsFrom <= L.value())
        ++n;
    return Spawned.first(n);
}

std::span<const int> droppedKinds(int dropper)
{
    for (std::size_t i = 0; i < std::size(Kinds); ++i)
        if (Kinds[i].code == dropper)
            return Drops[i].all();
    return {};
}
