// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Paints every picture Skitterfall uses and writes them into a folder.
//
//   paint_assets OUTDIR [--preview SHEET.png]
//
// Sprites are drawn pixel by pixel on a transparent layer and only then put
// on their box colour, so the same drawing can be reused on the title
// picture. The run-time bitmaps are written as 24-bit BMP because the game
// loads them as plain RGB; the built-in pictures are 24-bit PNG.
//
// --preview writes a contact sheet to SHEET.png and, next to it, the same at 4x,
// 8x close-ups, the title at 2x and a mock playfield at 1x and 2x, so the
// pictures can be judged the way a player sees them.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kEnemyBox = qRgb(224, 224, 224);
constexpr QRgb kBossBox = qRgb(255, 255, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// A transparent pixel layer with the handful of primitives the sprites need.
// Everything is hard-edged: at 1x a blended edge pixel only looks muddy.
class Canvas {
public:
    Canvas(int w, int h) : img_(w, h, QImage::Format_ARGB32) { img_.fill(Qt::transparent); }

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    const QImage& image() const { return img_; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < img_.width() && y < img_.height(); }

    void px(int x, int y, QRgb c)
    {
        if (inside(x, y))
            img_.setPixel(x, y, c | 0xff000000u);
    }

    void clear(int x, int y)
    {
        if (inside(x, y))
            img_.setPixel(x, y, 0);
    }

    bool solid(int x, int y) const { return inside(x, y) && qAlpha(img_.pixel(x, y)) != 0; }

    QRgb at(int x, int y) const { return img_.pixel(x, y); }

    void rect(int x, int y, int w, int h, QRgb c)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                px(i, j, c);
    }

    // Pixel (x, y) is in when its centre lies in the ellipse; centres are
    // given in pixel coordinates, so cx = 10 means the middle of column 10.
    template <typename Fn>
    void forEllipse(double cx, double cy, double rx, double ry, Fn fn)
    {
        for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
            for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
                const double u = (x - cx) / rx;
                const double v = (y - cy) / ry;
                if (u * u + v * v <= 1.0)
                    fn(x, y, u, v);
            }
    }

    void ellipse(double cx, double cy, double rx, double ry, QRgb c)
    {
        forEllipse(cx, cy, rx, ry, [&](int x, int y, double, double) { px(x, y, c); });
    }

    // Three-tone ball lit from the upper left.
    void ball(double cx, double cy, double rx, double ry, QRgb base, QRgb light, QRgb dark, QRgb shine = 0)
    {
        forEllipse(cx, cy, rx, ry, [&](int x, int y, double u, double v) {
            QRgb c = base;
            if (u * 0.55 + v * 0.85 > 0.55)
                c = dark;
            else if ((u + 0.4) * (u + 0.4) + (v + 0.45) * (v + 0.45) < 0.16)
                c = light;
            if (shine && (u + 0.45) * (u + 0.45) + (v + 0.5) * (v + 0.5) < 0.025)
                c = shine;
            px(x, y, c);
        });
    }

    void line(int x0, int y0, int x1, int y1, QRgb c)
    {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            px(x0, y0, c);
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    void polyline(std::initializer_list<std::pair<int, int>> pts, QRgb c)
    {
        const std::pair<int, int>* prev = nullptr;
        for (const auto& p : pts) {
            if (prev)
                line(prev->first, prev->second, p.first, p.second, c);
            prev = &p;
        }
    }

    // Rings every shape drawn so far with a one-pixel border, which is what
    // keeps a small sprite readable on any background.
    void outline(QRgb c, bool corners = false)
    {
        const QImage src = img_;
        auto solidIn = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < src.width() && y < src.height() && qAlpha(src.pixel(x, y)) != 0;
        };
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                if (solidIn(x, y))
                    continue;
                bool edge = solidIn(x - 1, y) || solidIn(x + 1, y) || solidIn(x, y - 1) || solidIn(x, y + 1);
                if (corners)
                    edge = edge || solidIn(x - 1, y - 1) || solidIn(x + 1, y - 1) || solidIn(x - 1, y + 1)
                        || solidIn(x + 1, y + 1);
                if (edge)
                    px(x, y, c);
            }
    }

    // Recolours the pixels a predicate picks; used for shading and scorching.
    void recolour(const std::function<QRgb(int, int, QRgb)>& fn)
    {
        for (int y = 0; y < img_.height(); ++y)
            for (int x = 0; x < img_.width(); ++x)
                if (solid(x, y))
                    px(x, y, fn(x, y, img_.pixel(x, y)));
    }

    // Paints a small hand-drawn patch; '.' leaves a pixel alone.
    void map(int x0, int y0, std::initializer_list<const char*> rows, const std::function<QRgb(char)>& palette)
    {
        int y = y0;
        for (const char* row : rows) {
            for (int i = 0; row[i]; ++i)
                if (row[i] != '.')
                    px(x0 + i, y, palette(row[i]));
            ++y;
        }
    }

    // Cuts a hand-drawn patch out again; 'x' clears a pixel.
    void cut(int x0, int y0, std::initializer_list<const char*> rows)
    {
        int y = y0;
        for (const char* row : rows) {
            for (int i = 0; row[i]; ++i)
                if (row[i] == 'x')
                    clear(x0 + i, y);
            ++y;
        }
    }

    void paste(const Canvas& other, int dx, int dy)
    {
        for (int y = 0; y < other.height(); ++y)
            for (int x = 0; x < other.width(); ++x)
                if (other.solid(x, y))
                    px(x + dx, y + dy, other.at(x, y));
    }

private:
    QImage img_;
};

QRgb mix(QRgb a, QRgb b, double t)
{
    auto m = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

QImage onBackground(const QImage& layer, QRgb bg)
{
    QImage out(layer.size(), QImage::Format_RGB888);
    out.fill(QColor(bg));
    QPainter p(&out);
    p.drawImage(0, 0, layer);
    p.end();
    return out;
}

// ---------------------------------------------------------------- bug

// A red ladybird-ish beetle crawling to the left, towards the man.
Canvas paintBug()
{
    Canvas c(40, 20);
    const QRgb shell = qRgb(214, 36, 36), shellLight = qRgb(255, 128, 110), shellDark = qRgb(150, 18, 26),
               ink = qRgb(34, 22, 26), head = qRgb(46, 36, 44);

    // Dome of the shell: the top of an ellipse cut flat at the belly.
    c.forEllipse(23, 14, 13.5, 11, [&](int x, int y, double u, double v) {
        if (y > 13)
            return;
        QRgb col = shell;
        if (u * 0.5 + v * 0.2 > 0.45 || v > -0.12)
            col = shellDark;
        if ((u + 0.45) * (u + 0.45) + (v + 0.7) * (v + 0.7) < 0.07)
            col = shellLight;
        c.px(x, y, col);
    });
    // Spots.
    c.ellipse(17, 7, 1.6, 1.3, ink);
    c.ellipse(25, 5.6, 1.8, 1.2, ink);
    c.ellipse(31, 9, 1.4, 1.6, ink);
    c.ellipse(22, 10.5, 1.5, 1.2, ink);
    c.px(13, 11, ink);
    c.px(13, 10, ink);
    // Shell seam and the dark belly under it.
    c.rect(11, 13, 25, 2, qRgb(70, 40, 44));
    // Head, with a white eye looking ahead.
    c.ball(8.5, 11.5, 4.2, 3.8, head, qRgb(96, 86, 100), qRgb(26, 20, 26));
    c.outline(ink);

    c.rect(5, 9, 2, 2, kWhite);
    c.px(5, 10, ink);
    c.px(4, 13, qRgb(200, 200, 200)); // glint on the jaw

    // Antennae and legs go on after the outline so they stay one pixel thin.
    c.polyline({{6, 7}, {4, 4}, {1, 3}}, ink);
    c.px(0, 2, ink);
    c.polyline({{9, 7}, {9, 3}, {7, 1}}, ink);
    c.px(6, 0, ink);

    c.polyline({{13, 15}, {11, 17}, {9, 19}}, ink);
    c.px(8, 19, ink);
    c.polyline({{20, 15}, {19, 17}, {17, 19}}, ink);
    c.px(16, 19, ink);
    c.polyline({{28, 15}, {30, 17}, {31, 19}}, ink);
    c.px(32, 19, ink);
    // Thicken the knees a little so the legs read at 1x.
    c.px(12, 16, ink);
    c.px(20, 16, ink);
    c.px(29, 16, ink);
    return c;
}

// ---------------------------------------------------------------- fly

// A bluebottle side on, heading left, wings up mid-beat.
Canvas paintFly()
{
    Canvas c(40, 20);
    const QRgb ink = qRgb(24, 24, 34), wing = qRgb(214, 236, 252), wingEdge = qRgb(92, 128, 168),
               vein = qRgb(150, 180, 210), body = qRgb(44, 62, 92), bodyLight = qRgb(96, 132, 176),
               bodyDark = qRgb(26, 34, 54);

    // Back wing, then front wing, each with its own edge so they read as two.
    Canvas wings(40, 20);
    wings.forEllipse(28, 5.5, 8, 3.6, [&](int x, int y, double, double) { wings.px(x, y, mix(wing, wingEdge, 0.15)); });
    wings.outline(wingEdge);
    Canvas front(40, 20);
    front.forEllipse(21, 5, 8.5, 3.6, [&](int x, int y, double, double) { front.px(x, y, wing); });
    front.outline(wingEdge);
    front.line(14, 6, 27, 4, vein);
    front.line(17, 7, 26, 6, vein);
    wings.paste(front, 0, 0);
    c.paste(wings, 0, 0);

    // Body over the wing roots.
    Canvas b(40, 20);
    b.ball(27, 12.5, 7.5, 4.2, body, bodyLight, bodyDark);
    for (int x = 23; x <= 32; x += 3) // abdomen bands
        for (int y = 9; y <= 17; ++y)
            if (b.solid(x, y))
                b.px(x, y, mix(b.at(x, y), bodyDark, 0.6));
    b.ball(18, 12, 5, 4.2, body, bodyLight, bodyDark);
    b.ball(11, 11.5, 3.8, 3.8, qRgb(60, 50, 60), qRgb(110, 100, 110), qRgb(36, 28, 36));
    // Big red compound eye.
    b.ball(10, 10.5, 2.7, 2.7, qRgb(210, 30, 30), qRgb(255, 110, 90), qRgb(140, 16, 20));
    b.outline(ink);
    b.px(9, 9, kWhite);
    c.paste(b, 0, 0);

    // Legs and a proboscis, one pixel thin.
    c.polyline({{7, 14}, {6, 15}}, ink);
    c.polyline({{14, 16}, {12, 18}, {11, 19}}, ink);
    c.polyline({{18, 16}, {18, 18}, {17, 19}}, ink);
    c.polyline({{22, 16}, {24, 18}, {25, 19}}, ink);

    // Buzz marks behind it.
    c.line(37, 3, 38, 3, qRgb(140, 140, 150));
    c.line(37, 7, 39, 7, qRgb(140, 140, 150));
    c.line(38, 11, 39, 11, qRgb(140, 140, 150));
    return c;
}

// ---------------------------------------------------------------- cloud

// A plump cloud with a greyish belly that hints it carries something.
Canvas paintCloud()
{
    Canvas c(40, 20);
    const QRgb fill = qRgb(255, 255, 255), belly = qRgb(206, 216, 232), edge = qRgb(104, 120, 150);
    struct Puff {
        double x, y, r;
    };
    const Puff puffs[] = {{8.5, 12.5, 5.5}, {16, 8, 6.5}, {24.5, 6.5, 6.5}, {31.5, 10.5, 5.5}, {19.5, 13, 8}};
    for (const Puff& p : puffs)
        c.ellipse(p.x, p.y, p.r, p.r, fill);
    c.ellipse(20, 14.2, 17.2, 3.5, fill);
    // Flatten the bottom so it floats rather than rolls.
    for (int x = 0; x < 40; ++x)
        c.clear(x, 18);
    // Underside shading: the lower rows and the bottom-right of each puff.
    c.recolour([&](int x, int y, QRgb col) {
        if (y >= 15)
            return belly;
        for (const Puff& p : puffs) {
            const double u = (x - p.x) / p.r, v = (y - p.y) / p.r;
            if (u * u + v * v <= 1.0 && u * 0.3 + v > 0.72)
                return belly;
        }
        return col;
    });
    c.outline(edge);
    // A glint on the top puff.
    c.px(13, 4, qRgb(240, 246, 255));
    return c;
}

// ---------------------------------------------------------------- bomb parts

// The round black bomb's colours, shared by the player's bomb and the boss's
// so the two read as kin.
namespace bombPart {
constexpr QRgb ink = qRgb(10, 10, 14);
constexpr QRgb neck = qRgb(128, 128, 140), neckLight = qRgb(190, 190, 204), neckDark = qRgb(84, 84, 96);
constexpr QRgb cord = qRgb(196, 150, 84), cordDark = qRgb(130, 90, 44);
} // namespace bombPart

void paintBombBall(Canvas& c, double cx, double cy, double r)
{
    c.ball(cx, cy, r, r, qRgb(40, 40, 50), qRgb(96, 96, 118), qRgb(20, 20, 26), qRgb(230, 230, 245));
}

// The lit end of a fuse: a hot white heart with yellow, orange and red rays
// reaching `reach` pixels (2 or 3) out.
void paintSpark(Canvas& c, int sx, int sy, int reach)
{
    const QRgb white = qRgb(255, 255, 230), yellow = qRgb(255, 230, 40), orange = qRgb(255, 140, 0),
               red = qRgb(230, 40, 20);
    for (int i = -reach; i <= reach; ++i) {
        const QRgb col = std::abs(i) <= 1 ? yellow : std::abs(i) == 2 ? orange : red;
        c.px(sx + i, sy, col);
        c.px(sx, sy + i, col);
    }
    if (reach >= 3) {
        c.px(sx - 2, sy - 2, orange);
        c.px(sx + 2, sy - 2, orange);
        c.px(sx + 2, sy + 2, orange);
        c.px(sx - 2, sy + 2, red);
    }
    c.px(sx - 1, sy - 1, yellow);
    c.px(sx + 1, sy - 1, yellow);
    c.px(sx + 1, sy + 1, yellow);
    c.px(sx - 1, sy + 1, yellow);
    c.px(sx, sy, white);
}

// ---------------------------------------------------------------- boss bomb

// The player's round bomb in small, fuse lit, dropping: kin to the bomb the
// player drags, so it reads as a bomb at once, with the Bug King's purple
// band and streaks above it so it reads as his and falling.
Canvas paintBossBomb()
{
    using namespace bombPart;
    Canvas c(40, 20);
    Canvas body(40, 20);
    paintBombBall(body, 19.5, 12, 6.8);
    // The King's band round the middle.
    const QRgb band = qRgb(146, 62, 196), bandDark = qRgb(92, 32, 128);
    for (int x = 12; x <= 27; ++x)
        if (body.solid(x, 12) && body.solid(x, 13)) {
            body.px(x, 12, x > 22 ? bandDark : band);
            body.px(x, 13, bandDark);
        }
    // Neck where the fuse goes in, tilted up and to the right.
    body.map(22, 4, {".xxx", "xxxx", "xxx."}, [](char) { return neck; });
    body.px(23, 4, neckLight);
    body.px(24, 6, neckDark);
    body.outline(ink);
    c.paste(body, 0, 0);

    // Fuse curling up to the spark.
    c.polyline({{26, 3}, {27, 2}, {28, 2}}, cord);
    c.px(26, 2, cordDark);
    paintSpark(c, 30, 2, 2);

    // Streaks above show it is dropping.
    const QRgb streak = qRgb(150, 150, 160);
    c.line(10, 1, 10, 5, streak);
    c.line(12, 7, 12, 10, streak);
    c.line(29, 7, 29, 10, streak);
    c.line(33, 6, 33, 9, streak);
    return c;
}

// ---------------------------------------------------------------- boss

// The Bug King: a purple horned beetle face on, with a crown. The three
// stages must tell apart at a glance at 1x, so each one changes the big
// shapes, not only details: the crown sits straight, then is knocked askew,
// then slides off; the shell goes from clean to cracked and smoking to
// charred, split open and burning from inside.
Canvas paintBoss(int stage)
{
    Canvas c(30, 30);
    const QRgb ink = qRgb(36, 14, 44);
    const double scorch = stage == 1 ? 0.0 : stage == 2 ? 0.3 : 0.55;
    const QRgb soot = qRgb(40, 30, 30);
    auto burnt = [&](QRgb col) { return mix(col, soot, scorch); };

    const QRgb body = burnt(qRgb(146, 62, 196)), light = burnt(qRgb(206, 150, 240)), dark = burnt(qRgb(92, 32, 128));
    const QRgb gold = qRgb(250, 200, 40), goldDark = qRgb(190, 120, 20), goldLight = qRgb(255, 244, 160);
    const QRgb fireYellow = qRgb(255, 230, 60), fireOrange = qRgb(255, 140, 20), fireRed = qRgb(220, 40, 20);

    // Legs first so the body sits on them; three a side, bent down. The last
    // stage has lost two and lets the rest hang.
    Canvas legs(30, 30);
    const QRgb leg = qRgb(58, 26, 70);
    auto legAt = [&](int side, int y, int reach, int drop) {
        const int root = side < 0 ? 6 : 23;
        const int knee = root + side * reach;
        legs.polyline({{root, y}, {knee, y - 2}, {knee + side, y + drop}}, leg);
        legs.polyline({{root, y + 1}, {knee, y - 1}, {knee, y + drop}}, leg);
    };
    auto limpLeg = [&](int side, int y) {
        const int root = side < 0 ? 6 : 23;
        legs.polyline({{root, y}, {root + side * 3, y + 2}, {root + side * 3, y + 5}}, leg);
    };
    if (stage < 3) {
        for (int side : {-1, 1}) {
            legAt(side, 14, 4, 3);
            legAt(side, 19, 5, 3);
            legAt(side, 24, 4, 4);
        }
    } else {
        legAt(-1, 14, 4, 3);
        limpLeg(-1, 19);
        limpLeg(-1, 23);
        limpLeg(1, 18);
    }
    c.paste(legs, 0, 0);

    // Shell.
    Canvas s(30, 30);
    s.ball(14.5, 18, 10.5, 9.6, body, light, dark);
    if (stage == 3) {
        // Soot blotches, then a bite blown out of the lower right.
        s.recolour([&](int x, int y, QRgb col) {
            auto in = [&](double cx, double cy, double rx, double ry) {
                const double u = (x - cx) / rx, v = (y - cy) / ry;
                return u * u + v * v <= 1.0;
            };
            return in(18, 11, 3.5, 2.2) || in(7.5, 23, 2.5, 2.5) || in(11, 10, 2, 1.5) ? mix(col, soot, 0.6) : col;
        });
        s.cut(19, 20, {"....xxx", "...xxxx", "..xxxxx", ".xxxxxx", "xxxxxxx", ".xxxxxx", "..xxxxx", "...xxxx"});
    }
    // Shell split down the middle of the back, below the face.
    s.line(14, 24, 14, 27, dark);
    s.line(15, 24, 15, 27, dark);
    s.outline(ink);
    c.paste(s, 0, 0);

    // Crown: straight, knocked askew, sliding off. Drawn flat and then
    // sheared a pixel per few columns, which reads as a tilt at this size.
    Canvas cr(30, 30);
    auto gc = [&](char ch) -> QRgb {
        switch (ch) {
        case 'g': return gold;
        case 'd': return goldDark;
        case 'l': return goldLight;
        case 'r': return qRgb(230, 30, 50);
        case 'b': return qRgb(40, 150, 240);
        default: return ink;
        }
    };
    if (stage < 3)
        cr.map(1, 1,
            {"l.....l.....l", "gg...ggg...gg", "ggl.glgdg.lgg", "gglggbgbggldg", "gggrggggggrdg", "ddddddddddddd"}, gc);
    else // bent, a point snapped off and the gems gone
        cr.map(1, 1,
            {"l.....l......", "gg...ggg.....", "ggl.glgdg..dg", "gglggdgddgldg", "gggdggggggddg", "ddddddddddddd"}, gc);
    cr.outline(ink);
    // Where the crown's corner goes, and a pixel down every colsPerStep
    // columns towards the right (dir 1) or the left (dir -1).
    struct Seat {
        int x, y, colsPerStep, dir;
    };
    const Seat seat = stage == 1 ? Seat{7, 0, 0, 0} : stage == 2 ? Seat{11, -1, 3, 1} : Seat{-3, 6, 3, -1};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 15; ++x)
            if (cr.solid(x, y)) {
                const int shear = seat.colsPerStep ? (seat.dir > 0 ? x : 14 - x) / seat.colsPerStep : 0;
                c.px(seat.x + x, seat.y + y + shear, cr.at(x, y));
            }

    // Face.
    const QRgb eyeWhite = qRgb(255, 255, 240), pupil = qRgb(20, 10, 20), brow = qRgb(30, 10, 36),
               fang = qRgb(255, 255, 250);
    auto eye = [&](int x, int y) {
        // 4x3 eye with a 2x2 pupil pointing at the player.
        c.rect(x, y, 4, 3, eyeWhite);
        c.rect(x + 1, y + 1, 2, 2, pupil);
    };
    auto xEye = [&](int x, int y) {
        c.rect(x, y, 4, 4, eyeWhite);
        c.line(x, y, x + 3, y + 3, pupil);
        c.line(x + 3, y, x, y + 3, pupil);
        c.line(x + 1, y, x + 3, y + 2, pupil);
        c.line(x + 2, y, x, y + 2, pupil);
    };
    if (stage == 1) {
        eye(8, 14);
        eye(18, 14);
    } else if (stage == 2) {
        // One eye swollen shut in a bruise, the other still glaring.
        c.ellipse(9.5, 15, 2.8, 2.2, qRgb(60, 30, 90));
        c.rect(8, 15, 4, 1, pupil);
        eye(18, 14);
    } else {
        xEye(8, 14);
        xEye(18, 14);
    }
    if (stage < 3) {
        // Angry brows.
        c.polyline({{7, 11}, {9, 12}, {12, 13}}, brow);
        c.polyline({{7, 12}, {11, 13}}, brow);
        c.polyline({{22, 11}, {20, 12}, {17, 13}}, brow);
        c.polyline({{22, 12}, {18, 13}}, brow);
    }

    // Mouth: a fanged grin, then a gap-toothed one, then a groan with the
    // tongue hanging out.
    auto fangAt = [&](int x, int y) {
        c.rect(x, y, 2, 2, fang);
        c.px(x, y + 2, fang);
    };
    if (stage < 3) {
        c.rect(10, 20, 10, 2, pupil);
        c.rect(9, 19, 1, 2, pupil);
        c.rect(20, 19, 1, 2, pupil);
        fangAt(11, 21);
        if (stage == 1)
            fangAt(17, 21);
        else
            c.px(17, 21, fang); // broken stump
    } else {
        c.polyline({{10, 21}, {12, 20}, {14, 21}, {16, 20}, {18, 21}, {19, 21}}, pupil);
        c.rect(11, 21, 8, 1, pupil);
        c.map(14, 22, {"kppk", "kpPk", ".kk."}, [](char ch) -> QRgb {
            return ch == 'p' ? qRgb(240, 90, 120) : ch == 'P' ? qRgb(190, 50, 80) : qRgb(20, 10, 20);
        });
    }

    // Cracks: dark in the hurt boss, glowing from the fire inside at the end.
    auto crack = [&](std::initializer_list<std::pair<int, int>> pts, bool glowing) {
        if (glowing) {
            // A dark rim beside the glow keeps it from bleeding into the shell.
            const std::pair<int, int>* prev = nullptr;
            for (const auto& p : pts) {
                if (prev)
                    c.line(prev->first + 1, prev->second, p.first + 1, p.second, pupil);
                prev = &p;
            }
        }
        c.polyline(pts, glowing ? fireOrange : pupil);
    };
    if (stage == 2) {
        crack({{20, 10}, {19, 12}, {21, 13}, {20, 15}}, false);
        crack({{11, 9}, {12, 11}, {10, 12}}, false);
        crack({{24, 19}, {22, 21}, {24, 22}, {23, 24}}, false);
        // Plasters stuck crosswise over a crack.
        c.map(4, 20, {"pp...pp", "pPp.pPp", ".pPpPp.", "..pPp..", ".pPpPp.", "pPp.pPp", "pp...pp"},
            [](char ch) { return ch == 'P' ? qRgb(220, 170, 120) : qRgb(255, 240, 214); });
    } else if (stage == 3) {
        crack({{13, 9}, {14, 11}, {12, 12}, {13, 13}}, true);
        crack({{5, 17}, {7, 18}, {6, 20}, {8, 22}, {7, 24}}, true);
        crack({{22, 12}, {24, 14}, {22, 16}, {23, 18}}, true);
        crack({{10, 25}, {12, 26}, {11, 27}}, true);
        c.px(14, 11, fireYellow);
        c.px(6, 19, fireYellow);
        c.px(23, 15, fireYellow);
    }

    // Smoke rising from the damage: a wisp, then a dark plume.
    auto puff = [&](double x, double y, double r, QRgb col, QRgb edge) {
        Canvas p(30, 30);
        p.ball(x, y, r, r, col, mix(col, kWhite, 0.45), mix(col, soot, 0.35));
        p.outline(edge);
        c.paste(p, 0, 0);
    };
    if (stage == 2) {
        puff(25.5, 7.5, 2.6, qRgb(160, 160, 160), qRgb(110, 110, 110));
        puff(27.5, 3, 1.8, qRgb(185, 185, 185), qRgb(130, 130, 130));
    } else if (stage == 3) {
        puff(21, 6, 3.2, qRgb(92, 88, 88), qRgb(52, 48, 48));
        puff(25.5, 3.5, 3.4, qRgb(110, 106, 106), qRgb(62, 58, 58));
        puff(18.5, 2.5, 2.4, qRgb(130, 126, 126), qRgb(80, 76, 76));
        puff(27, 9.5, 2, qRgb(100, 96, 96), qRgb(60, 56, 56));
        // Flames licking out of the top of the shell.
        c.map(14, 5, {"..y....", ".yoy.y.", ".oro.oy", "orrroro"}, [&](char ch) {
            return ch == 'y' ? fireYellow : ch == 'o' ? fireOrange : fireRed;
        });
    }
    return c;
}

// ---------------------------------------------------------------- explosion

// A burst centred at (15, 10) so it is whole in the top-left 30x20 that both
// box shapes show; sparks and smoke fly into the parts only one box shows.
Canvas paintExplosion()
{
    Canvas c(40, 30);
    const double cx = 15, cy = 10;
    // Spike lengths around the burst; uneven on purpose so it looks violent.
    const double spikes[] = {10.0, 7.0, 9.5, 6.5, 10.5, 7.0, 9.0, 6.0, 10.0, 7.5, 9.5, 6.5, 10.5, 6.5, 9.0, 7.0};
    constexpr int n = int(sizeof spikes / sizeof spikes[0]);
    auto radiusAt = [&](double a) {
        const double pos = (a / (2 * M_PI) + 1.0) * n;
        const int i = int(std::floor(pos)) % n;
        const double t = pos - std::floor(pos);
        return spikes[i] + (spikes[(i + 1) % n] - spikes[i]) * t;
    };
    const QRgb red = qRgb(214, 36, 20), orange = qRgb(255, 132, 0), yellow = qRgb(255, 226, 50),
               core = qRgb(255, 255, 220), ink = qRgb(110, 20, 10);
    Canvas burst(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const double dx = x - cx, dy = (y - cy) * 1.05;
            const double d = std::hypot(dx, dy);
            const double r = radiusAt(std::atan2(dy, dx));
            if (d > r - 0.5)
                continue;
            const double f = d / r;
            burst.px(x, y, f < 0.22 ? core : f < 0.45 ? yellow : f < 0.72 ? orange : red);
        }
    burst.outline(ink);
    c.paste(burst, 0, 0);

    // Sparks: short streaks flying outwards, some into the right strip
    // (40-wide boxes) and some into the bottom strip (30-tall boxes).
    const QRgb sparkHot = qRgb(255, 236, 80), sparkWarm = qRgb(255, 150, 20);
    auto spark = [&](int x0, int y0, int x1, int y1) {
        c.line(x0, y0, x1, y1, sparkWarm);
        c.px(x1, y1, sparkHot);
    };
    spark(28, 3, 30, 2);
    spark(31, 8, 34, 7);
    spark(30, 13, 33, 15);
    spark(36, 3, 37, 2);
    spark(37, 11, 38, 11);
    spark(35, 17, 36, 18);
    spark(4, 21, 3, 23);
    spark(10, 23, 9, 26);
    spark(19, 23, 20, 26);
    spark(25, 20, 27, 23);
    c.px(1, 1, sparkHot);
    c.px(2, 17, sparkWarm);
    c.px(15, 27, sparkHot);
    c.px(6, 27, sparkWarm);
    c.px(27, 27, sparkWarm);
    c.px(33, 22, sparkHot);

    // Flying debris: dark chips of whatever was hit.
    const QRgb chip = qRgb(50, 36, 40);
    c.rect(33, 10, 2, 1, chip);
    c.rect(30, 18, 1, 2, chip);
    c.rect(13, 25, 2, 1, chip);
    c.rect(23, 27, 2, 1, chip);
    c.px(38, 5, chip);
    c.px(2, 26, chip);
    return c;
}

// ---------------------------------------------------------------- man

// The player's man, standing at the left and looking right at the bugs.
Canvas paintMan()
{
    Canvas c(40, 40);
    const QRgb ink = qRgb(30, 24, 28);
    const QRgb skin = qRgb(250, 204, 164), skinDark = qRgb(222, 164, 124);
    const QRgb cap = qRgb(220, 44, 40), capDark = qRgb(160, 24, 28), capLight = qRgb(255, 120, 100);
    const QRgb hair = qRgb(110, 62, 30);
    const QRgb shirt = qRgb(52, 112, 210), shirtDark = qRgb(32, 72, 150), shirtLight = qRgb(110, 164, 240);
    const QRgb jeans = qRgb(64, 64, 84), jeansDark = qRgb(42, 42, 58);
    const QRgb shoe = qRgb(90, 50, 30), shoeLight = qRgb(140, 86, 52);
    const QRgb belt = qRgb(100, 70, 40);

    auto pal = [&](char ch) -> QRgb {
        switch (ch) {
        case 's': return skin;
        case 'S': return skinDark;
        case 'c': return cap;
        case 'C': return capDark;
        case 'L': return capLight;
        case 'h': return hair;
        case 'b': return shirt;
        case 'B': return shirtDark;
        case 'W': return shirtLight;
        case 'j': return jeans;
        case 'J': return jeansDark;
        case 'o': return shoe;
        case 'O': return shoeLight;
        case 'e': return belt;
        case 'y': return qRgb(230, 190, 60);
        case 'w': return kWhite;
        case 'm': return qRgb(170, 80, 70);
        default: return ink;
        }
    };
    // Drawn as a map: at this size each pixel is a decision worth making by hand.
    c.map(11, 2,
        {
            ".....cccccc.......",
            "...cLLccccccc.....",
            "..cLccccccccCC....",
            "..cccccccccccCC...",
            "..CCCCCCCCCCCCCCCC",
            "..hhhssssssssss...",
            "..hhsSssssssksS...",
            "..hhSSssssssksss..",
            "..hhhSssssssssss..",
            "..hhhsssssssss....",
            "...hhssssssmmm....",
            "....hssssssss.....",
            ".....SSssssss.....",
            ".......SSSS.......",
            ".....bbbbbbbbb....",
            "....bbbkkkkbbbb...",
            "...bbbkWbbBkbbbb..",
            "...bbbkWbbBkbbbB..",
            "...bbbkWbbBkbbbB..",
            "...bbbkWbbBkbbbB..",
            "...bbbkWbbBkbbbB..",
            "...bbbkWbbBkbbbB..",
            "...bbbkWbbBkbbbB..",
            "...bbbkkbbkkbbbB..",
            "...eeekssssSkeee..",
            "...jjjkssssSkjjJ..",
            "...jjjjkkkkkjjjJ..",
            "...jjjjjJJjjjjjJ..",
            "...jjjjjJ.jjjjjJ..",
            "...jjjjjJ.jjjjjJ..",
            "...jjjjjJ.jjjjjJ..",
            "...jjjjjJ.jjjjjJ..",
            "...jjjjjJ.jjjjjJ..",
            "...jjjjjJ.jjjjjJ..",
            "...jjjjjJ.jjjjjJ..",
            "...OOOOOo.OOOOOOo.",
            "...ooooooooooooooo",
        },
        pal);
    c.outline(ink);
    // The outline ran round the gap between the legs; make it a clean slot.
    for (int y = 30; y <= 36; ++y)
        c.px(20, y, ink);
    return c;
}

// ---------------------------------------------------------------- bomb

// The player's bomb: round, black, fuse lit.
Canvas paintBomb()
{
    using namespace bombPart;
    Canvas c(40, 40);
    Canvas body(40, 40);
    paintBombBall(body, 17.5, 24.5, 12.5);
    // Neck where the fuse goes in, tilted up and to the right.
    body.map(23, 9, {"..xxx.", ".xxxxx", "xxxxxx", "xxxxx.", ".xxx..", "..x..."}, [](char) { return neck; });
    body.px(25, 10, neckLight);
    body.px(24, 11, neckLight);
    body.px(27, 12, neckDark);
    body.px(26, 13, neckDark);
    body.outline(ink);
    c.paste(body, 0, 0);

    // Fuse: a twisted cord curling up to the spark.
    c.polyline({{28, 9}, {29, 7}, {31, 5}, {33, 5}}, cord);
    c.px(29, 8, cordDark);
    c.px(30, 6, cordDark);
    c.px(32, 6, cordDark);

    paintSpark(c, 34, 4, 3);
    return c;
}

// ---------------------------------------------------------------- icon

constexpr QRgb kIconBack = qRgb(255, 250, 214);

// A beetle caught in a cross-hair: bold shapes that survive 32x32 and smaller.
QImage paintIcon()
{
    Canvas c(32, 32);
    const QRgb ink = qRgb(24, 18, 22);
    // Beetle from above, head up.
    Canvas bug(32, 32);
    const QRgb red = qRgb(226, 40, 36), redLight = qRgb(255, 140, 120), redDark = qRgb(160, 20, 26);
    // Legs first, thick enough for a tiny icon.
    for (int side : {-1, 1}) {
        const int bx = 16;
        bug.polyline({{bx + side * 5, 13}, {bx + side * 9, 10}, {bx + side * 10, 8}}, ink);
        bug.polyline({{bx + side * 6, 17}, {bx + side * 10, 17}, {bx + side * 11, 15}}, ink);
        bug.polyline({{bx + side * 5, 21}, {bx + side * 9, 23}, {bx + side * 10, 25}}, ink);
    }
    bug.ellipse(16, 9.5, 3.5, 3, qRgb(40, 32, 40));
    bug.polyline({{14, 7}, {12, 4}, {11, 4}}, ink);
    bug.polyline({{17, 7}, {19, 4}, {20, 4}}, ink);
    bug.ball(15.5, 17.5, 6.5, 7, red, redLight, redDark);
    bug.outline(ink);
    bug.line(15, 12, 15, 24, ink);
    bug.line(16, 12, 16, 24, ink);
    bug.rect(12, 15, 2, 2, ink);
    bug.rect(18, 15, 2, 2, ink);
    bug.rect(12, 20, 2, 2, ink);
    bug.rect(18, 20, 2, 2, ink);
    bug.px(14, 8, kWhite);
    bug.px(17, 8, kWhite);

    // Cross-hair ring with ticks reaching to the edge.
    Canvas sight(32, 32);
    const QRgb sightCol = qRgb(30, 150, 60);
    sight.forEllipse(15.5, 15.5, 14.5, 14.5, [&](int x, int y, double u, double v) {
        if (u * u + v * v >= 0.76)
            sight.px(x, y, sightCol);
    });
    sight.rect(15, 0, 2, 6, sightCol);
    sight.rect(15, 26, 2, 6, sightCol);
    sight.rect(0, 15, 6, 2, sightCol);
    sight.rect(26, 15, 6, 2, sightCol);

    QImage out(32, 32, QImage::Format_RGB888);
    out.fill(QColor(kIconBack));
    QPainter p(&out);
    p.drawImage(0, 0, bug.image());
    p.drawImage(0, 0, sight.image());
    p.end();
    return out;
}

// The same beetle and cross-hair drawn again for the title bar and panel
// sizes, where the 32-pixel drawing shrunk would be a red blob: one-pixel
// ring, stubby legs, two spots a side. Each map is square, one row a string.
const std::initializer_list<const char*> kIcon16 = {".......gg.......", ".....gggggg.....", "...ggk....kgg...",
    "..g...khhk...g..", "..g..kwhhwk..g..", ".g..kkkkkkkk..g.", ".g.kllrkkrrrk.g.", "ggkkrkrkkrkrkkgg",
    "gg.klrrkkrrrk.gg", ".g.krrrkkrrdk.g.", ".gkkrkrkkrkdkkg.", "..gkrrrkkrddkg..", "..ggkrrkkddkgg..",
    "...ggkkkkkkgg...", ".....gggggg.....", ".......gg......."};

const std::initializer_list<const char*> kIcon22 = {"..........gg..........", ".......gggggggg.......",
    ".....gg...gg...gg.....", "....g............g....", "...g...k......k...g...", "..g.....k....k.....g..",
    "..g.....kkkkkk.....g..", ".g.k...khhhhhhk...k.g.", ".g.k...kwhhhhwk...k.g.", ".g.k..kkkkkkkkkk..k.g.",
    "ggg.kkkllrkkrrrkkk.ggg", "ggg..klrrrkkrrrrk..ggg", ".g...krkkrkkrkkrk...g.", ".g.kkkrkkrkkrkkrkkk.g.",
    ".g...krrrrkkrrrdk...g.", "..g..krkkrkkrkkdk..g..", "..g.kkrkkrkkrkkdkk.g..", "...gk.krrrkkdddk.kg...",
    "....g..kkkkkkkk..g....", ".....gg...gg...gg.....", ".......gggggggg.......", "..........gg.........."};

const std::initializer_list<const char*> kIcon24
    = {"...........gg...........", "........gggggggg........", "......gg...gg...gg......", ".....g............g.....",
        "....g...k......k...g....", "...g.....k....k.....g...", "..g......kkkkkk......g..", "..g.k...khhhhhhk...k.g..",
        ".g..k...kwhhhhwk...k..g.", ".g..k..kkkkkkkkkk..k..g.", ".g...kkkllrkkrrrkkk...g.", "ggg...kllrrkkrrrrk...ggg",
        "ggg...klrrrkkrrrrk...ggg", ".g....krkkrkkrkkrk....g.", ".g.kkkkrkkrkkrkkrkkkk.g.", ".g....krrrrkkrrrdk....g.",
        "..g...krkkrkkrkkdk...g..", "..g..kkrkkrkkrkkdkk..g..", "...gk.krrrrkkddddk.kg...", "....g..krrrkkdddk..g....",
        ".....g..kkkkkkkk..g.....", "......gg...gg...gg......", "........gggggggg........", "...........gg..........."};

QImage paintIconMap(std::initializer_list<const char*> rows)
{
    const int n = int(rows.size());
    Canvas c(n, n);
    c.map(0, 0, rows, [](char ch) -> QRgb {
        switch (ch) {
        case 'g': return qRgb(30, 150, 60);
        case 'h': return qRgb(40, 32, 40);
        case 'r': return qRgb(226, 40, 36);
        case 'l': return qRgb(255, 140, 120);
        case 'd': return qRgb(160, 20, 26);
        case 'w': return kWhite;
        default: return qRgb(24, 18, 22);
        }
    });
    return onBackground(c.image(), kIconBack);
}

// ---------------------------------------------------------------- splash

QImage scaled(const Canvas& c, int k)
{
    return c.image().scaled(c.width() * k, c.height() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage paintSplash(const Canvas& man, const Canvas& bug, const Canvas& fly, const Canvas& cloud, const Canvas& bomb,
    const Canvas& boom)
{
    const int w = 439, h = 276, ground = 222;
    QImage out(w, h, QImage::Format_RGB888);
    QPainter p(&out);

    // Pale sky fading to white at the ground, then a band of earth.
    QLinearGradient sky(0, 0, 0, ground);
    sky.setColorAt(0, QColor(176, 216, 250));
    sky.setColorAt(1, QColor(250, 252, 255));
    p.fillRect(0, 0, w, ground, sky);
    p.fillRect(0, ground, w, h - ground, QColor(246, 240, 222));
    p.fillRect(0, ground, w, 2, QColor(60, 50, 40));

    // The scene, blown up by whole factors so it stays crisp; the small
    // cloud and the falling bug stay at 1x to sit farther back.
    p.drawImage(300, 64, scaled(cloud, 2));
    p.drawImage(22, 64, scaled(cloud, 1));
    // A fly just fallen out of the cloud and a bug dropping behind it.
    p.drawImage(196, 110, scaled(fly, 2));
    p.drawImage(340, 118, scaled(bug, 1));
    p.drawImage(240, ground - 40, scaled(bug, 2));
    p.drawImage(340, ground - 40, scaled(bug, 2));
    p.drawImage(14, ground - 80, scaled(man, 2));
    // One bomb already found its bug.
    p.drawImage(176, ground - 50, scaled(boom, 2).copy(0, 0, 80, 50));
    // Streaks over the bug dropping out of the cloud.
    p.fillRect(350, 108, 1, 6, QColor(120, 140, 170));
    p.fillRect(362, 104, 1, 8, QColor(120, 140, 170));
    p.fillRect(374, 108, 1, 6, QColor(120, 140, 170));

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // The bomb being dragged towards the bugs: a dotted trail from the
    // bomb's home at the lower left and the mouse pointer holding it.
    p.setPen(QPen(QColor(110, 110, 130), 2, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath trail;
    trail.moveTo(96, ground - 8);
    trail.quadTo(100, ground - 40, 124, ground - 62);
    p.drawPath(trail);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(110, 92, scaled(bomb, 2));
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 17);
    arrow.lineTo(4, 13);
    arrow.lineTo(7, 20);
    arrow.lineTo(10, 19);
    arrow.lineTo(7, 12);
    arrow.lineTo(12, 12);
    arrow.closeSubpath();
    arrow.translate(146, 144);
    p.setPen(QPen(QColor(20, 20, 20), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);

    // Title: chunky letters with a dark rim and a drop shadow.
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(58);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    const QString name = QStringLiteral("Skitterfall");
    QPainterPath text;
    text.addText(0, 0, title, name);
    const QRectF tb = text.boundingRect();
    text.translate((w - tb.width()) / 2 - tb.left(), 14 - tb.top());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 60, 90));
    p.drawPath(text.translated(3, 4));
    QLinearGradient fill(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
    fill.setColorAt(0.0, QColor(255, 230, 80));
    fill.setColorAt(0.55, QColor(255, 140, 20));
    fill.setColorAt(1.0, QColor(220, 40, 30));
    p.setPen(QPen(QColor(50, 20, 30), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.drawPath(text);

    // Call to action on the earth band.
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(18);
    small.setBold(true);
    p.setFont(small);
    const QRect prompt(0, ground + 2, w, h - ground - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawText(prompt.translated(1, 1), Qt::AlignCenter, QStringLiteral("Click to start"));
    p.setPen(QColor(70, 56, 44));
    p.drawText(prompt, Qt::AlignCenter, QStringLiteral("Click to start"));
    p.end();
    return out;
}

// ---------------------------------------------------------------- output

bool save(const QImage& img, const QString& path, const char* format)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(path, format)) {
        std::fprintf(stderr, "paint_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

struct Picture {
    QString name;
    QImage image;
};

QImage nearest(const QImage& img, int k)
{
    return img.scaled(img.width() * k, img.height() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Lays pictures out left to right at k times their size, wrapping before
// maxWidth so the sheet can be looked at without being shrunk.
void writeSheet(const std::vector<Picture>& pics, const QString& path, int k, int maxWidth)
{
    const int gap = 12;
    std::vector<QPoint> at;
    int x = gap, y = gap, rowH = 0, w = 0;
    for (const Picture& pic : pics) {
        const int pw = pic.image.width() * k, ph = pic.image.height() * k;
        if (x > gap && x + pw + gap > maxWidth) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        at.emplace_back(x, y);
        x += pw + gap;
        w = std::max(w, x);
        rowH = std::max(rowH, ph);
    }
    QImage sheet(w, y + rowH + gap, QImage::Format_RGB888);
    sheet.fill(QColor(96, 104, 120));
    QPainter p(&sheet);
    for (std::size_t i = 0; i < pics.size(); ++i)
        p.drawImage(at[i], nearest(pics[i].image, k));
    p.end();
    sheet.save(path, "PNG");
}

QImage mockPlayfield(const std::vector<Picture>& pics)
{
    auto find = [&](const char* n) {
        for (const Picture& pic : pics)
            if (pic.name == QLatin1String(n))
                return pic.image;
        return QImage();
    };
    QImage field(417, 257, QImage::Format_RGB888);
    field.fill(Qt::white);
    QPainter p(&field);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(0, 192, 416, 192);
    p.drawImage(8, 152, find("man.png"));
    p.drawImage(120, 170, find("bug.bmp"));
    p.drawImage(260, 170, find("bug.bmp"));
    p.drawImage(330, 170, find("explode.bmp").copy(0, 0, 40, 20));
    p.drawImage(170, 137, find("fly.bmp"));
    p.drawImage(300, 120, find("bossbomb.bmp"));
    p.drawImage(90, 27, find("cloud.bmp"));
    p.drawImage(280, 27, find("cloud.bmp"));
    p.drawImage(200, 100, find("boss1.bmp"));
    p.drawImage(240, 60, find("boss2.bmp"));
    p.drawImage(160, 60, find("boss3.bmp"));
    p.drawImage(350, 60, find("explode.bmp").copy(0, 0, 30, 30));
    p.drawImage(8, 210, find("bomb.png"));
    p.end();
    return field;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // fonts for the title need a Gui app
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: paint_assets OUTDIR [--preview SHEET.png]\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "paint_assets: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    QString preview;
    const int pi = int(args.indexOf(QStringLiteral("--preview")));
    if (pi > 0 && pi + 1 < args.size())
        preview = args.at(pi + 1);

    const Canvas bug = paintBug(), fly = paintFly(), cloud = paintCloud(), bossBomb = paintBossBomb(),
                 boom = paintExplosion(), man = paintMan(), bomb = paintBomb();

    std::vector<Picture> pics = {
        {"bug.bmp", onBackground(bug.image(), kEnemyBox)},
        {"fly.bmp", onBackground(fly.image(), kEnemyBox)},
        {"cloud.bmp", onBackground(cloud.image(), kEnemyBox)},
        {"bossbomb.bmp", onBackground(bossBomb.image(), kEnemyBox)},
        {"boss1.bmp", onBackground(paintBoss(1).image(), kBossBox)},
        {"boss2.bmp", onBackground(paintBoss(2).image(), kBossBox)},
        {"boss3.bmp", onBackground(paintBoss(3).image(), kBossBox)},
        {"explode.bmp", onBackground(boom.image(), kEnemyBox)},
        {"man.png", onBackground(man.image(), kWhite)},
        {"bomb.png", onBackground(bomb.image(), kWhite)},
        {"splash.png", paintSplash(man, bug, fly, cloud, bomb, boom)},
    };

    // The program's icon at every size a desktop asks for. The 32-pixel one is
    // the windows' own icon; the small ones are drawn for their size, the
    // large ones blown up from a drawing by whole factors so they stay crisp.
    const QImage icon16 = paintIconMap(kIcon16), icon22 = paintIconMap(kIcon22), icon24 = paintIconMap(kIcon24),
                 icon32 = paintIcon();
    const std::vector<Picture> icons = {
        {"icon-16.png", icon16},
        {"icon-22.png", icon22},
        {"icon-24.png", icon24},
        {"icon-32.png", icon32},
        {"icon-48.png", nearest(icon24, 2)},
        {"icon-64.png", nearest(icon32, 2)},
        {"icon-128.png", nearest(icon32, 4)},
        {"icon-256.png", nearest(icon32, 8)},
    };

    bool ok = true;
    for (const Picture& pic : icons)
        ok = save(pic.image, out.filePath(pic.name), "PNG") && ok;
    for (const Picture& pic : pics) {
        const bool bmp = pic.name.endsWith(QLatin1String(".bmp"));
        ok = save(pic.image, out.filePath(pic.name), bmp ? "BMP" : "PNG") && ok;
    }

    if (!preview.isEmpty()) {
        const QFileInfo fi(preview);
        const QString stem = fi.path() + QLatin1Char('/') + fi.completeBaseName();
        writeSheet(pics, preview, 1, 2000);
        writeSheet(pics, stem + QStringLiteral("-4x.png"), 4, 1800);
        // Close-ups in small groups for checking single pixels.
        for (std::size_t i = 0; i + 1 < pics.size(); i += 4) {
            const std::vector<Picture> group(pics.begin() + i, pics.begin() + std::min(i + 4, pics.size() - 1));
            writeSheet(group, stem + QStringLiteral("-8x-%1.png").arg(i / 4 + 1), 8, 1500);
        }
        const QImage field = mockPlayfield(pics);
        field.save(stem + QStringLiteral("-field.png"), "PNG");
        nearest(field, 2).save(stem + QStringLiteral("-field2x.png"), "PNG");
        nearest(pics.back().image, 2).save(stem + QStringLiteral("-splash2x.png"), "PNG");
        writeSheet(icons, stem + QStringLiteral("-icons.png"), 1, 2000);
        writeSheet({icons.begin(), icons.begin() + 4}, stem + QStringLiteral("-icons-4x.png"), 4, 1800);
    }
    return ok ? 0 : 1;
}
