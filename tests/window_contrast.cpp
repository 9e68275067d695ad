// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

#include <cmath>
#include <map>

#include "game/playfield.h"
#include "game/score_window.h"
#include "runtime/qt/form_palette.h"
#include "runtime/qt/form_style.h"
#include "runtime/qt/message_box.h"
#include "shell/frm_cheat.h"
#include "shell/frm_name.h"
#include "shell/frm_scores.h"
#include "shell/frm_splash.h"
#include "shell/playfield_view.h"
#include "support/game_window.h"
#include "support/while_modal.h"
#include "support/window_active.h"
#include "support/window_test_main.h"

namespace {

// Relative luminance and contrast as the Web Content Accessibility
// Guidelines define them.
double luminance(QRgb colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a text needs to be read (WCAG AA for small text), and a mark around
// a control (WCAG's least for the parts of a control).
constexpr double TextContrast = 4.5;
constexpr double MarkContrast = 3.0;

// Of the pixels where a text is shown: the background, the most common
// colour, and the text, the colour that differs from it most.
struct Reading {
    QRgb background = 0;
    QRgb text = 0;
};

Reading read(const QImage& image, const QRect& room)
{
    std::map<QRgb, int> counts;
    for (int y = room.top(); y <= room.bottom(); ++y)
        for (int x = room.left(); x <= room.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    Reading reading;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            reading.background = colour;
        }
    reading.text = reading.background;
    for (const auto& [colour, count] : counts)
        if (contrast(colour, reading.background) > contrast(reading.text, reading.background))
            reading.text = colour;
    return reading;
}

// Why a text is not read dark on a light background, or an empty text.
QString unreadable(const Reading& r)
{
    const double ratio = contrast(r.text, r.background);
    if (ratio >= TextContrast && luminance(r.text) < luminance(r.background))
        return {};
    return QStringLiteral("text %1 on %2, contrast %3:1")
        .arg(QColor(r.text).name(), QColor(r.background).name())
        .arg(ratio, 0, 'f', 2);
}

// Light text on dark grey, as a dark desktop theme colours a program.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// A style with dark colours of its own, as it gives them to a program: its
// standard palette, and every palette it polishes.
class DarkStyle final : public QProxyStyle {
    Q_OBJECT

public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    QPalette standardPalette() const override { return darkPalette(); }
    void polish(QPalette& palette) override { palette = darkPalette(); }
    using QProxyStyle::polish;
};

// The kinds of control a platform theme colours apart from the rest.
const char* const ThemedKinds[] = {"QWidget", "QAbstractButton", "QPushButton", "QToolButton", "QLabel", "QLineEdit",
    "QMenu", "QMenuBar", "QDialog", "QMainWindow", "QMessageBoxLabel"};

// The desktop's look: none, or a dark theme, given once the game has set its
// colours, as a theme changed while it runs gives it: a dark style, and dark
// colours for every kind of control. The default look puts back what the
// dark one changed.
void giveLook(const QString& look)
{
    static std::vector<std::pair<const char*, QPalette>> before;
    const bool dark = look == QLatin1String("dark");
    if (dark && before.empty())
        for (const char* kind : ThemedKinds)
            before.emplace_back(kind, QApplication::palette(kind));
    if (!dark && before.empty())
        return;
    QApplication::setStyle(dark ? new DarkStyle : QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto& [kind, palette] : before)
        QApplication::setPalette(dark ? darkPalette() : palette, kind);
    if (!dark)
        before.clear();
}

// A window as it is drawn, and where it shows texts, by name.
struct Shown {
    QImage image;
    std::vector<std::pair<QString, QRect>> texts;
};

// The rooms of the items of a menu bar or menu, in top's pixels.
void addItems(Shown& shown, QWidget* top, QWidget* bar, const std::function<QRect(QAction*)>& geometry)
{
    for (QAction* action : bar->actions())
        if (action->isVisible() && !action->isSeparator())
            shown.texts.emplace_back(action->text(), geometry(action).translated(bar->mapTo(top, QPoint())));
}

// Draws a window and finds its texts: its labels with a text, its buttons,
// its text boxes, its menu bar's or its own items. A control's room is taken
// two pixels in from its edges, past the frame of a button or a box.
Shown shoot(QWidget& window)
{
    Shown shown{window.grab().toImage().convertToFormat(QImage::Format_RGB32), {}};
    if (auto* menu = qobject_cast<QMenu*>(&window))
        addItems(shown, menu, menu, [menu](QAction* a) { return menu->actionGeometry(a); });
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        if (auto* bar = qobject_cast<QMenuBar*>(child))
            addItems(shown, &window, bar, [bar](QAction* a) { return bar->actionGeometry(a); });
        auto* label = qobject_cast<QLabel*>(child);
        auto* button = qobject_cast<QAbstractButton*>(child);
        auto* edit = qobject_cast<QLineEdit*>(child);
        const QString text = label ? label->text() : button ? button->text() : edit ? edit->text() : QString();
        if (!text.isEmpty())
            shown.texts.emplace_back(child->objectName().isEmpty() ? text.left(40) : child->objectName(),
                QRect(child->mapTo(&window, QPoint()), child->size()).adjusted(2, 2, -2, -2));
    }
    return shown;
}

const char* const Scores = "\"Ann\",34,85\r\n\"Bob\",21,40\r\n\"Cleo\",12,117\r\n\"Dan\",7,3\r\n\"Eve\",3,56\r\n";

// Opens a window or box of the game as the game does, and draws it.
Shown showWindow(GameWindow& g, const QString& window)
{
    Shown shown;
    auto modal = [&](const std::function<void()>& show) {
        if (!whileModal<QDialog>(show, [&](QDialog& dialog) {
                if (auto* edit = dialog.findChild<QLineEdit*>())
                    QTest::keyClicks(edit, window == QLatin1String("name dialog") ? "Dora" : "17");
                shown = shoot(dialog);
            }))
            QTest::qFail("the window did not open", __FILE__, __LINE__);
    };
    if (window == QLatin1String("main window")) {
        shown = shoot(g.window);
        // The playfield's own texts: the frame's caption, on its top edge,
        // and the ticks-left label.
        PlayfieldView* playfield = g.window.playfield();
        const QPoint at = playfield->mapTo(&g.window, QPoint());
        const QRect time = pxRect(
            playfield::TimeLabelLeft, playfield::TimeLabelTop, playfield::TimeLabelWidth, playfield::TimeLabelHeight);
        shown.texts.emplace_back("caption", QRect(px(120), 0, px(1000), time.top()).translated(at));
        shown.texts.emplace_back("lblTime", time.translated(at));
    } else if (window == QLatin1String("File menu") || window == QLatin1String("Help menu")) {
        for (QAction* action : g.window.menuBar()->actions())
            if (QMenu* menu = action->menu(); menu && window.startsWith(menu->title().remove(u'&'))) {
                menu->popup(g.window.mapToGlobal(QPoint(0, 0)));
                if (!QTest::qWaitForWindowExposed(menu))
                    QTest::qFail("the menu did not open", __FILE__, __LINE__);
                shown = shoot(*menu);
                menu->hide();
            }
    } else if (window == QLatin1String("splash")) {
        FrmSplash splash;
        splash.show();
        if (!QTest::qWaitForWindowExposed(&splash))
            QTest::qFail("the splash did not open", __FILE__, __LINE__);
        // Its only text is part of its picture: "Click to start", on the
        // ground below the man, inside the picture box's border.
        shown = Shown{splash.grab().toImage().convertToFormat(QImage::Format_RGB32), {}};
        shown.texts.emplace_back("Click to start", QRect(140, 228, 160, 44));
    } else if (window == QLatin1String("Help")) {
        modal([&] { g.window.run([&] { g.game.mnuHelpHelp_Click(); }); });
    } else if (window == QLatin1String("About")) {
        modal([&] { g.window.run([&] { g.game.mnuHelpAbout_Click(); }); });
    } else if (window == QLatin1String("Congrats!")) {
        // The last tick of level 1.
        g.s.intTime = 1;
        modal([&] { g.window.run([&] { g.game.timGame_Timer(); }); });
    } else if (window == QLatin1String("YOU LOSE!!!")) {
        modal([&] { g.forms.MsgBox("An enemy got you! Game over.", "YOU LOSE!!!"); });
    } else if (window == QLatin1String("error box")) {
        modal([] {
            showMessageBox(MessageBox::Icon::Critical, QStringLiteral("Skitterfall"),
                QStringLiteral("Scores.dat cannot be written: Permission denied"), nullptr);
        });
    } else if (window == QLatin1String("name dialog")) {
        modal([&] { static_cast<void>(FrmName::ask(&g.window)); });
    } else if (window == QLatin1String("score window")) {
        g.files.files[g.s.strFile] = Scores;
        modal([&] { FrmScores::showModal(scoreWindow(g.s, g.files), &g.window); });
    } else if (window == QLatin1String("level select")) {
        modal([&] { FrmCheat::showModal(g.game.levelSelect(), &g.window); });
    }
    return shown;
}

const char* const Windows[] = {"splash", "main window", "File menu", "Help menu", "Help", "About", "Congrats!",
    "YOU LOSE!!!", "error box", "name dialog", "score window", "level select"};
const char* const Looks[] = {"default", "dark"};

} // namespace

// Every text of every window and box reads dark on its light background
// with a contrast of at least 4.5:1, as drawn, under the desktop's default
// look and under a dark theme, which must not reach the game's colours.
class Contrast : public QObject {
    Q_OBJECT

private slots:
    // Every colour is the game's, in every state of a window, so a theme
    // has none to fill in (newer Qt has more colours than older). The role
    // for no role holds no colour in newer Qt.
    void thePaletteLeavesNoColourOpen()
    {
        for (const QPalette& palette : {formPalette(), formWindowPalette()})
            for (int group = 0; group < QPalette::NColorGroups; ++group)
                for (int role = 0; role < QPalette::NColorRoles; ++role)
                    QVERIFY2(role == QPalette::NoRole
                            || palette.isBrushSet(QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                        qPrintable(QStringLiteral("group %1, role %2").arg(group).arg(role)));
        QCOMPARE(formWindowPalette().color(QPalette::Window), QColor(Qt::white));
    }

    void everyTextReads_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("window");
        for (const char* look : Looks)
            for (const char* window : Windows)
                QTest::addRow("%s, %s", look, window) << QString::fromLatin1(look) << QString::fromLatin1(window);
    }
    void everyTextReads()
    {
        QFETCH(QString, look);
        QFETCH(QString, window);
        giveLook(look);
        GameWindow g(pictures_);
        const Shown shown = showWindow(g, window);
        QVERIFY2(!shown.texts.empty(), "no text found");
        for (const auto& [name, room] : shown.texts) {
            QVERIFY2(shown.image.rect().contains(room), qPrintable(name));
            const QString why = unreadable(read(shown.image, room));
            QVERIFY2(why.isEmpty(), qPrintable(name + QStringLiteral(": ") + why));
        }
    }

    // The text box with the focus shows it with a mark that stands out from
    // the window as much as a control's parts must.
    void theFocusShows_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("window");
        for (const char* look : Looks)
            for (const char* window : {"name dialog", "level select"})
                QTest::addRow("%s, %s", look, window) << QString::fromLatin1(look) << QString::fromLatin1(window);
    }
    void theFocusShows()
    {
        QFETCH(QString, look);
        QFETCH(QString, window);
        giveLook(look);
        GameWindow g(pictures_);
        double strongest = 0;
        auto script = [&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>();
            QVERIFY(edit);
            QVERIFY(waitForActive(&dialog));
            QCOMPARE(QApplication::focusWidget(), edit);
            const QImage focused = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
            dialog.findChild<QAbstractButton*>()->setFocus();
            QVERIFY(!edit->hasFocus());
            const QImage unfocused = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb window = dialog.palette().color(QPalette::Window).rgb();
            for (int y = 0; y < focused.height(); ++y)
                for (int x = 0; x < focused.width(); ++x)
                    if (focused.pixel(x, y) != unfocused.pixel(x, y))
                        strongest = std::max(strongest, contrast(focused.pixel(x, y), window));
        };
        QVERIFY(whileModal<QDialog>(
            [&] {
                if (window == QLatin1String("name dialog"))
                    static_cast<void>(FrmName::ask(&g.window));
                else
                    FrmCheat::showModal(g.game.levelSelect(), &g.window);
            },
            script));
        QVERIFY2(strongest >= MarkContrast, qPrintable(QString::number(strongest)));
    }

    void cleanupTestCase() { giveLook(QStringLiteral("default")); }

private:
    ScriptedPictures pictures_;
};

WINDOW_TEST_MAIN(Contrast)

#include "window_contrast.moc"
