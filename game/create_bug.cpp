#include "game/game.h"
#include "runtime/conversions.h"

namespace {

constexpr Single BugTop = 2550;
constexpr Single FlyTop = 2050;
constexpr Single CloudTop = 400;
// Right under a cloud: its Top 400 plus its box's height.
constexpr Single DropTop = 700;
constexpr Single BossTop = 1500;

// Bugs, flies and clouds start somewhere in 5000..7499, mostly beyond the
// frame's right edge; bosses in 3000..5499.
constexpr int StartSpread = 2500;
constexpr int EnemyStartLeft = 5000;
constexpr int BossStartLeft = 3000;

} // namespace

// Does not check that the slot is free: its callers do. Every call takes
// exactly one draw, even for the kinds that then take their dropper's place.
void Game::CreateBug(Integer intBugType, Integer intBugNumber)
{
    const int k = intBugType.value();
    if (k == kind::Boss)
        s.sngBossHealth[intBugNumber] = 1;
    else
        s.intBadType[intBugNumber] = intBugType;

    const double draw = rt.random.Rnd();
    if (k == kind::Boss)
        s.picBoss[intBugNumber].Left = static_cast<Single>(Int(draw * StartSpread) + BossStartLeft);
    else
        s.picBad[intBugNumber].Left = static_cast<Single>(Int(draw * StartSpread) + EnemyStartLeft);

    switch (k) {
    case kind::Bug:
    case kind::Fly:
    case kind::Cloud: {
        Box& box = s.picBad[intBugNumber];
        box.Top = k == kind::Bug ? BugTop : k == kind::Fly ? FlyTop : CloudTop;
        box.Picture = rt.pictures.LoadPicture(k == kind::Bug ? "bug.bmp" : k == kind::Fly ? "fly.bmp" : "cloud.bmp");
        break;
    }
    case kind::DroppedBug:
    case kind::DroppedFly: {
        Box& box = s.picBad[intBugNumber];
        box.Top = DropTop;
        box.Left = s.picBad[s.intCount].Left;
        box.Picture = rt.pictures.LoadPicture(k == kind::DroppedBug ? "bug.bmp" : "fly.bmp");
        break;
    }
    case kind::Boss: {
        Box& box = s.picBoss[intBugNumber];
        box.Top = BossTop;
        box.Picture = rt.pictures.LoadPicture("boss1.bmp");
        break;
    }
    case kind::BossBomb: {
        Box& box = s.picBad[intBugNumber];
        box.Top = s.picBoss[s.intCount].Top;
        box.Left = s.picBoss[s.intCount].Left;
        box.Picture = rt.pictures.LoadPicture("bossbomb.bmp");
        break;
    }
    default:
        break;
    }
}
