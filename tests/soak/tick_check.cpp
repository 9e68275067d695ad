// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "tick_check.h"

#include <algorithm>

#include "game/game.h"
#include "soak_failure.h"
#include "state_invariants.h"

namespace {

// Predicts what one game tick must do from the snapshot before it and the record of the windows it
// showed, then compares that with the state after it. expectTick works out level, time, captions
// and message boxes first, because the slot checks need the level the tick ended on. A predicted
// loss leads to expectRestart alone; otherwise expectEnemyTick and expectBossTick take the slots
// one by one. The nested flag drops checks that handlers running under an open box could upset.
const std::string LossBox = "YOU LOSE!!!: An enemy got you! Game over.";

std::string at(const char* what, int i) { return std::string(what) + "(" + std::to_string(i) + ")"; }

// The first entry gets no comma, since the text is still just "[" then: boxes a and b give ["a",
// "b"], and no boxes give [].
std::string listed(const std::vector<std::string>& boxes)
{
    std::string text = "[";
    for (const std::string& box : boxes)
        text += (text.size() > 1 ? ", \"" : "\"") + box + "\"";
    return text + "]";
}

// The enemy slots a level looks at: spawns, moves and cloud drops.
int lastSlotLookedAt(int level)
{
    if (level <= 0)
        return -1;
    // Level 1 looks at slot 0 alone, level 2 at slots 0 to 2, and level 6 reaches slot 10, the
    // last one, where the limit stays.
    if (level <= 6)
        return level == 1 ? 0 : (level - 1) * 2;
    return 10;
}

// A kind enters an enemy slot by the spawn draw, which boss waves do not
// make, or as the drop of an enemy that moves at the level.
bool canEnter(int level, int k)
{
    const EnemyKind* facts = enemyKind(k);
    if (!facts || facts->place != EnemyKind::Place::EnemyBox)
        return false;
    // Drops are settled before the boss test below, so a dropped kind may enter during a boss wave
    // if its dropper has a step at that level.
    if (facts->droppedBy != kind::Free)
        return enemyStep(facts->droppedBy, level).has_value();
    return !isBossLevel(level) && facts->spawnsFrom > 0 && level >= facts->spawnsFrom;
}

void expectRestart(const GameState& after)
{
    SOAK_EXPECT(after.intLevel == 1 && after.intTime == 60,
        "after a loss the game is at level " + std::to_string(after.intLevel.value()) + " with "
            + std::to_string(after.intTime.value()) + " ticks");
    for (int i = 0; i < 10; ++i)
        SOAK_EXPECT(
            after.sngBossHealth[i] == 0 && after.picBoss[i].Left == 8000, at("boss", i) + " survived the restart");
    for (int i = 1; i < 11; ++i)
        SOAK_EXPECT(
            after.intBadType[i] == 0 && after.picBad[i].Left == 8000, at("picBad", i) + " survived the restart");
    // Level 1's first spawn roll comes in the tick of the loss.
    const Box& first = after.picBad[0];
    const bool parked = after.intBadType[0] == 0 && first.Left == 8000;
    const bool newBug
        = after.intBadType[0] == kind::Bug && first.Left >= 4800 && first.Left <= 7299 && first.Top == 2550;
    SOAK_EXPECT(parked || newBug,
        "slot 0 after the restart holds kind " + std::to_string(after.intBadType[0].value()) + " at Left "
            + std::to_string(first.Left));
}

// The level is the one the tick ended on, while the snapshot may come from the level before: a
// tick from 5 to 6 may already use slots 9 and 10.
void expectEnemyTick(const Snapshot& before, const GameState& after, int level, bool nested, int i)
{
    const std::size_t u = static_cast<std::size_t>(i);
    const int was = before.kind[u];
    const int is = after.intBadType[i].value();
    const Box& old = before.bad[u];
    const Box& now = after.picBad[i];
    const bool lookedAt = i <= lastSlotLookedAt(level);
    const bool same = now.Left == old.Left && now.Top == old.Top && is == was;

    if (was != 0) {
        SOAK_EXPECT(is == was,
            at("intBadType", i) + " changed from " + std::to_string(was) + " to " + std::to_string(is)
                + " in a tick without a loss");
        if (!lookedAt || level <= 0)
            SOAK_EXPECT(
                same, at("picBad", i) + " moved at level " + std::to_string(level) + ", which does not look at it");
        // Clouds drift right once their step 100 - level is below zero.
        const bool rightward = was == 3 && level > 100;
        // Equality passes in both directions, so an enemy that stands still is accepted, such as a
        // cloud at level 100, whose step is 0.
        SOAK_EXPECT(rightward ? now.Left >= old.Left : now.Left <= old.Left,
            at("picBad", i) + " of kind " + std::to_string(was) + " moved from " + std::to_string(old.Left) + " to "
                + std::to_string(now.Left) + " at level " + std::to_string(level));
        return;
    }
    // A free slot may lie at 7800 or less only while it shows an explosion, so Left alone tells it
    // from a parked one.
    if (old.Left <= 7800) {
        // An explosion on the playfield: not refilled before a sweep parks it.
        if (!nested)
            SOAK_EXPECT(same,
                at("picBad", i) + " was refilled or moved while still exploding at Left " + std::to_string(old.Left));
        return;
    }
    if (is != 0) {
        SOAK_EXPECT(lookedAt || isBossLevel(level),
            at("picBad", i) + " filled at level " + std::to_string(level) + ", which does not look at it");
        SOAK_EXPECT(canEnter(level, is), "kind " + std::to_string(is) + " entered at level " + std::to_string(level));
    }
}

void expectBossTick(const Snapshot& before, const GameState& after, int level, bool advanced, bool nested, int i)
{
    const std::size_t u = static_cast<std::size_t>(i);
    const Single was = before.damage[u];
    const Single is = after.sngBossHealth[i];
    // The integer division gives the number of new bosses: a wave at level 30 fills slots 0 to 2.
    // Their damage and place rightly differ from the snapshot, so the comparisons below are
    // skipped.
    if (advanced && isBossLevel(level) && i < level / 10) {
        SOAK_EXPECT(is == 1, at("boss", i) + " of the new wave has damage " + std::to_string(is));
        return;
    }
    if (!nested)
        SOAK_EXPECT(is == was,
            at("sngBossHealth", i) + " changed from " + std::to_string(was) + " to " + std::to_string(is)
                + " in a tick");
    // Only a boss present both before and after must keep its place; one that came or went may
    // differ.
    if (was > 0 && is > 0 && !isBossLevel(level))
        SOAK_EXPECT(after.picBoss[i].Left == before.boss[u].Left && after.picBoss[i].Top == before.boss[u].Top,
            at("boss", i) + " moved at level " + std::to_string(level) + ", no boss wave");
}

} // namespace

void expectTick(const Snapshot& before, const GameState& after, const TickRecord& record)
{
    // A tick from time 2 leaves 1 and stays on its level; one from 1 reaches 0 and advances. A
    // start at 0 or less advances too, as at level -5, whose full time is 0.
    const bool advanced = before.time - 1 < 1;
    // The level is an Integer: past 32767 there is none, and the last one
    // goes on rather than ending the program.
    const int level = advanced ? std::min(before.level + 1, 32767) : before.level;
    const int time = advanced ? levelTicks(level) : before.time - 1;

    const std::string frame = after.fraGameCaption.english();
    const std::string label = after.lblTimeCaption.english();
    // Both captions show the values from before the advance: a tick from level 1, time 1 leaves
    // level 1 in the frame and 0 in the label, though the level is then 2.
    SOAK_EXPECT(frame == "Level " + shown(before.level),
        "the frame reads \"" + frame + "\" after a tick at level " + std::to_string(before.level));
    SOAK_EXPECT(label == "Time = " + shown(before.time - 1),
        "the label reads \"" + label + "\" after a tick from " + std::to_string(before.time));

    std::vector<std::string> boxes;
    if (advanced)
        boxes.push_back("Congrats!: Welcome to level " + shown(level));
    // The loss test sees positions from before this tick's moves, so an enemy crossing the limit
    // now counts at the next tick. After a congratulation, the recorded positions replace the
    // snapshot's.
    const std::array<Single, 11> tested = advanced && record.leftAfterCongrats ? *record.leftAfterCongrats : [&] {
        std::array<Single, 11> lefts{};
        for (std::size_t i = 0; i < lefts.size(); ++i)
            lefts[i] = before.bad[i].Left;
        return lefts;
    }();
    // One slot is enough, whatever its kind, even a free one still exploding: 720 loses, 721 does
    // not.
    const bool lost = std::any_of(tested.begin(), tested.end(), [](Single left) { return left < 721; });
    if (lost)
        boxes.push_back(LossBox);
    SOAK_EXPECT(record.boxes == boxes,
        "the tick from level " + std::to_string(before.level) + ", time " + std::to_string(before.time) + " showed "
            + listed(record.boxes) + ", not " + listed(boxes));

    if (lost) {
        SOAK_EXPECT(record.lossResult.has_value(), "no result was taken at the loss");
        const auto [resultLevel, resultTime] = *record.lossResult;
        // On a boss level, handlers that ran under an open box may have cut the time to 1, so that
        // is accepted beside the predicted time.
        const bool waveEndedMeanwhile = record.nestedHandlers && isBossLevel(level) && resultTime == 1;
        SOAK_EXPECT(resultLevel == level && (resultTime == time || waveEndedMeanwhile),
            "the loss entered " + std::to_string(resultLevel) + "/" + std::to_string(resultTime) + ", not "
                + std::to_string(level) + "/" + std::to_string(time));
        SOAK_EXPECT(record.savedResultChecked, "the loss showed no score window");
        expectRestart(after);
        // The restart has replaced level, time and slots, so the comparisons below no longer
        // apply.
        return;
    }

    SOAK_EXPECT(after.intLevel == level && after.intTime == time,
        "the tick from " + std::to_string(before.level) + "/" + std::to_string(before.time) + " left "
            + std::to_string(after.intLevel.value()) + "/" + std::to_string(after.intTime.value()) + ", not "
            + std::to_string(level) + "/" + std::to_string(time));
    for (int i = 0; i < 11; ++i)
        expectEnemyTick(before, after, level, record.nestedHandlers, i);
    // Ten slots here against eleven above: sngBossHealth(10) belongs to no boss, and
    // expectConsistent checks that it stays 0.
    for (int i = 0; i < 10; ++i)
        expectBossTick(before, after, level, advanced, record.nestedHandlers, i);
}
