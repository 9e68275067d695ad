// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "runtime/conversions.h"

namespace {

// Dropped bugs and bombs fall to the ground, then walk along it.
using playfield::GroundTop;
// Dropped flies sink to this height and fly on there.
constexpr Single LowFlightTop = 2200;
constexpr Single Wobble = 50;

// The box a boss wanders in; the tests are made before the step and the step
// is not limited, so a boss can pass these by nearly a step.
using playfield::BossMinLeft;
constexpr Single BossMaxLeft = 5500;
constexpr Single BossMinTop = 300;
constexpr Single BossMaxTop = 1900;

// Down by the speed while above the floor, landing on it rather than below.
void sinkTowards(Box& box, Single floor, Single speed)
{
    if (box.Top < floor) {
        box.Top = box.Top + speed;
        if (box.Top > floor)
            box.Top = floor;
    }
}

} // namespace

void Game::MoveBug(Integer intBugType, Integer intBugSpeed, Integer intBugNumber)
{
    randomizeFromClock();
    const auto speed = static_cast<Single>(intBugSpeed.value());
    const EnemyKind* k = movingKind(intBugType.value());
    if (!k)
        return;
    // A wandering boss draws its direction first, before its box is found:
    // a slot with no box fails after the draw.
    if (k->motion == EnemyKind::Motion::Wander)
        rollChance();
    Box& box = k->place == EnemyKind::Place::BossBox ? s.picBoss[intBugNumber] : s.picBad[intBugNumber];

    switch (k->motion) {
    case EnemyKind::Motion::Walk: box.Left = box.Left - speed; break;
    case EnemyKind::Motion::Flap:
        box.Left = box.Left - speed;
        // One phase for all flies: each fly move advances it.
        s.intFlap += 1;
        if (s.intFlap > 9)
            s.intFlap = 0;
        if (s.intFlap < 5)
            box.Top = box.Top - Wobble;
        if (s.intFlap > 4)
            box.Top = box.Top + Wobble;
        break;
    case EnemyKind::Motion::Fall:
        if (box.Top > GroundTop - 1)
            box.Left = box.Left - speed;
        sinkTowards(box, GroundTop, speed);
        break;
    case EnemyKind::Motion::Sink:
        box.Left = box.Left - speed;
        sinkTowards(box, LowFlightTop, speed);
        break;
    case EnemyKind::Motion::Wander: {
        // The roll picks the direction; a direction whose limit is passed
        // leaves the boss standing for this call.
        const int chance = s.intChance.value();
        auto stepSize = [&] { return static_cast<Single>(Int(static_cast<double>(speed) * rt.random.Rnd())); };
        if (box.Left > BossMinLeft && chance <= 24)
            box.Left = box.Left - stepSize();
        if (box.Left < BossMaxLeft && chance >= 25 && chance <= 49)
            box.Left = box.Left + stepSize();
        if (box.Top > BossMinTop && chance >= 50 && chance <= 74)
            box.Top = box.Top - stepSize();
        if (box.Top < BossMaxTop && chance >= 75)
            box.Top = box.Top + stepSize();
        break;
    }
    }
    if (k->drops)
        (this->*k->drops)();
}
