// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QToolButton>

#include <cmath>
#include <map>

#include "game/playfield.h"
#include "game/score_window.h"
#include "runtime/qt/focus_marks.h"
#include "runtime/qt/form_palette.h"
#include "runtime/qt/form_style.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/translations.h"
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

// Why a text is not read dark on a light background, or light on the
// selection's colour (a highlighted menu item), or an empty text.
QString unreadable(const Reading& r)
{
    const double ratio = contrast(r.text, r.background);
    const bool selected = r.background == formPalette().color(QPalette::Highlight).rgb();
    if (ratio >= TextContrast && (luminance(r.text) < luminance(r.background)) != selected)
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
    // The game marks the focus over whichever style the desktop gives.
    useFocusMarks(dark ? new DarkStyle : QStyleFactory::create(QStringLiteral("Fusion")));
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
// its text boxes (or the hint an empty one shows), its menu bar's or its own
// items. A control's room is taken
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
        const QString typed = edit && edit->text().isEmpty() ? edit->placeholderText()
            : edit                                           ? edit->text()
                                                             : QString();
        const QString text = label ? label->text() : button ? button->text() : typed;
        if (!text.isEmpty())
            shown.texts.emplace_back(child->objectName().isEmpty() ? text.left(40) : child->objectName(),
                QRect(child->mapTo(&window, QPoint()), child->size()).adjusted(2, 2, -2, -2));
    }
    return shown;
}

const char* const Scores = "\"Ann\",34,85\r\n\"Bob\",21,40\r\n\"Cleo\",12,117\r\n\"Dan\",7,3\r\n\"Eve\",3,56\r\n";

// Opens a dialog or box of the game as the game does, and runs script on it
// while it is open. Returns whether it opened.
bool whileOpen(GameWindow& g, const QString& window, const std::function<void(QDialog&)>& script)
{
    std::function<void()> show;
    if (window == QLatin1String("Help")) {
        show = [&] { g.window.run([&] { g.game.mnuHelpHelp_Click(); }); };
    } else if (window == QLatin1String("About")) {
        show = [&] { g.window.run([&] { g.game.mnuHelpAbout_Click(); }); };
    } else if (window == QLatin1String("Congrats!")) {
        // The last tick of level 1.
        g.s.intTime = 1;
        show = [&] { g.window.run([&] { g.game.timGame_Timer(); }); };
    } else if (window == QLatin1String("YOU LOSE!!!")) {
        show = [&] { g.forms.MsgBox("An enemy got you! Game over.", "YOU LOSE!!!"); };
    } else if (window == QLatin1String("error box")) {
        show = [] {
            showMessageBox(MessageBox::Icon::Critical, QStringLiteral("Skitterfall"),
                QStringLiteral("Scores.dat cannot be written: Permission denied"), nullptr);
        };
    } else if (window.startsWith(QLatin1String("name dialog"))) {
        show = [&] { static_cast<void>(FrmName::ask(&g.window)); };
    } else if (window == QLatin1String("score window")) {
        g.files.files[g.s.strFile] = Scores;
        show = [&] { FrmScores::showModal(scoreWindow(g.s, g.files), &g.window); };
    } else if (window == QLatin1String("level select")) {
        show = [&] { FrmCheat::showModal(g.game.levelSelect(), &g.window); };
    } else {
        return false;
    }
    return whileModal<QDialog>(show, script);
}

// Opens a window or box of the game as the game does, and draws it. The
// text boxes are typed in, but for the empty name dialog's.
Shown showWindow(GameWindow& g, const QString& window)
{
    Shown shown;
    if (whileOpen(g, window, [&](QDialog& dialog) {
            if (auto* edit = dialog.findChild<QLineEdit*>(); edit && window != QLatin1String("name dialog, empty"))
                QTest::keyClicks(edit, window == QLatin1String("name dialog") ? "Dora" : "17");
            shown = shoot(dialog);
        }))
        return shown;
    if (window == QLatin1String("main window") || window == QLatin1String("open menu")) {
        shown = shoot(g.window);
        // The playfield's own texts: the frame's caption, on its top edge,
        // and the ticks-left label.
        PlayfieldView* playfield = g.window.playfield();
        const QPoint at = playfield->mapTo(&g.window, QPoint());
        const QRect time = pxRect(
            playfield::TimeLabelLeft, playfield::TimeLabelTop, playfield::TimeLabelWidth, playfield::TimeLabelHeight);
        shown.texts.emplace_back("caption", QRect(px(120), 0, px(1000), time.top()).translated(at));
        shown.texts.emplace_back("lblTime", time.translated(at));
        if (window == QLatin1String("open menu")) {
            // The bar's title of an open menu is drawn as selected.
            QMenuBar* bar = g.window.menuBar();
            bar->setActiveAction(bar->actions().first());
            QMenu* menu = bar->actions().first()->menu();
            if (!QTest::qWaitForWindowExposed(menu))
                QTest::qFail("the menu did not open", __FILE__, __LINE__);
            shown.image = g.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            menu->hide();
        }
    } else if (window == QLatin1String("File menu") || window == QLatin1String("Help menu")) {
        for (QAction* action : g.window.menuBar()->actions())
            if (QMenu* menu = action->menu(); menu && window.startsWith(menu->title().remove(u'&'))) {
                menu->popup(g.window.mapToGlobal(QPoint(0, 0)));
                if (!QTest::qWaitForWindowExposed(menu))
                    QTest::qFail("the menu did not open", __FILE__, __LINE__);
                // Its first item highlighted, as the keyboard or the pointer
                // leaves it.
                menu->setActiveAction(menu->actions().first());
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
    }
    return shown;
}

// The part of a control that no control in front of it covers, in its own
// pixels: its siblings made after it lie on top.
QRect uncovered(const QWidget& control)
{
    QRegion shown(control.rect());
    const QObjectList& siblings = control.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i)
        if (const auto* sibling = qobject_cast<const QWidget*>(siblings[i]); sibling && sibling->isVisible())
            shown -= sibling->geometry().translated(-control.pos());
    return shown.boundingRect();
}

// Why a control's pictures with and without the focus show no mark around
// it: the pixels that change to a colour at 3:1 from the window's must span
// most of the control each way, and line at least half of each side of
// their span, but a side another control covers. The pictures are of the
// part shown of the whole.
QString unmarkedBy(const QImage& focused, const QImage& unfocused, QRgb background, QRect shown, QRect whole)
{
    QRect span;
    std::vector<QPoint> marks;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)
                && contrast(focused.pixel(x, y), background) >= MarkContrast) {
                marks.emplace_back(x, y);
                span |= QRect(x, y, 1, 1);
            }
    if (marks.empty())
        return QStringLiteral("nothing changes at 3:1");
    if (span.width() * 4 < focused.width() * 3 || span.height() * 4 < focused.height() * 3)
        return QStringLiteral("the change spans only %1x%2 of %3x%4")
            .arg(span.width())
            .arg(span.height())
            .arg(focused.width())
            .arg(focused.height());
    int top = 0, bottom = 0, left = 0, right = 0;
    for (const QPoint& p : marks) {
        top += p.y() == span.top();
        bottom += p.y() == span.bottom();
        left += p.x() == span.left();
        right += p.x() == span.right();
    }
    const auto lined = [](int marked, int length, bool covered) { return covered || marked * 2 >= length; };
    if (!lined(top, span.width(), shown.top() > whole.top())
        || !lined(bottom, span.width(), shown.bottom() < whole.bottom())
        || !lined(left, span.height(), shown.left() > whole.left())
        || !lined(right, span.height(), shown.right() < whole.right()))
        return QStringLiteral("the change lines its sides by %1, %2, %3 and %4 pixels of %5x%6")
            .arg(top)
            .arg(bottom)
            .arg(left)
            .arg(right)
            .arg(span.width())
            .arg(span.height());
    return {};
}

const char* const Windows[] = {"splash", "main window", "open menu", "File menu", "Help menu", "Help", "About",
    "Congrats!", "YOU LOSE!!!", "error box", "name dialog", "name dialog, empty", "score window", "level select"};
// The windows with controls that take the focus.
const char* const FocusWindows[]
    = {"Help", "About", "Congrats!", "YOU LOSE!!!", "error box", "name dialog", "score window", "level select"};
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

    // The hint of the empty name dialog is read in every language, whose
    // words differ in their strokes.
    void everyTextReads_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const char* look : Looks) {
            for (const char* window : Windows)
                QTest::addRow("%s, %s", look, window)
                    << QString::fromLatin1(look) << QString::fromLatin1(window) << QString();
            for (const QString& language : Translations::languages())
                QTest::addRow("%s, name dialog, empty, %s", look, qPrintable(language))
                    << QString::fromLatin1(look) << QStringLiteral("name dialog, empty") << language;
        }
    }
    void everyTextReads()
    {
        QFETCH(QString, look);
        QFETCH(QString, window);
        QFETCH(QString, language);
        giveLook(look);
        const Translations translations{QLocale(language.isEmpty() ? QStringLiteral("en") : language)};
        QVERIFY(language.isEmpty() || translations.loaded());
        GameWindow g(pictures_);
        const Shown shown = showWindow(g, window);
        QVERIFY2(!shown.texts.empty(), "no text found");
        for (const auto& [name, room] : shown.texts) {
            QVERIFY2(shown.image.rect().contains(room), qPrintable(name));
            const QString why = unreadable(read(shown.image, room));
            QVERIFY2(why.isEmpty(), qPrintable(name + QStringLiteral(": ") + why));
        }
    }

    // Every control that takes the focus shows it, the default button too,
    // reached by Tab as a player reaches it: a mark all around the control
    // that stands out from the window as much as a control's parts must. A
    // text box's cursor, which shows with the focus as well, is no mark.
    void theFocusShows_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("window");
        for (const char* look : Looks)
            for (const char* window : FocusWindows)
                QTest::addRow("%s, %s", look, window) << QString::fromLatin1(look) << QString::fromLatin1(window);
    }
    void theFocusShows()
    {
        QFETCH(QString, look);
        QFETCH(QString, window);
        giveLook(look);
        GameWindow g(pictures_);
        QStringList unmarked;
        int controls = 0;
        QVERIFY(whileOpen(g, window, [&](QDialog& dialog) {
            QVERIFY(waitForActive(&dialog));
            const QRgb background = dialog.palette().color(QPalette::Window).rgb();
            for (QWidget* control : dialog.findChildren<QWidget*>()) {
                if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus))
                    continue;
                ++controls;
                for (int tabs = 0; !control->hasFocus() && tabs < 10; ++tabs)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY2(control->hasFocus(), qPrintable(control->objectName() + " is never reached by Tab"));
                const QRect shown = uncovered(*control);
                const QRect room = shown.translated(control->mapTo(&dialog, QPoint()));
                const QImage focused = dialog.grab(room).toImage().convertToFormat(QImage::Format_RGB32);
                control->clearFocus();
                const QImage unfocused = dialog.grab(room).toImage().convertToFormat(QImage::Format_RGB32);
                const QString why = unmarkedBy(focused, unfocused, background, shown, control->rect());
                if (!why.isEmpty())
                    unmarked << QStringLiteral("%1 (%2): %3")
                                    .arg(control->objectName(), control->metaObject()->className(), why);
            }
        }));
        QVERIFY2(controls > 0, "no control takes the focus");
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("; "))));
    }

    // A platform theme colours these kinds of control apart, before the game
    // sets its colours; none keeps the theme's, even standing alone, outside
    // a window of the game's (a tooltip is a label of its own).
    void noKindKeepsTheThemesColours()
    {
        for (const char* kind : {"QAbstractButton", "QToolButton", "QLabel", "QLineEdit", "QMenu", "QMenuBar"})
            QApplication::setPalette(darkPalette(), kind);
        useFormPalette();
        QLabel label;
        QPushButton button;
        QToolButton tool;
        QLineEdit edit;
        QMenu menu;
        QMenuBar bar;
        const QPalette game = formPalette();
        for (const QWidget* control : std::initializer_list<const QWidget*>{&label, &button, &tool, &edit, &menu, &bar})
            for (const auto role : {QPalette::WindowText, QPalette::Window, QPalette::Text, QPalette::Base,
                     QPalette::ButtonText, QPalette::Button, QPalette::Highlight})
                QVERIFY2(control->palette().color(role) == game.color(role),
                    qPrintable(QStringLiteral("%1, role %2: %3")
                            .arg(control->metaObject()->className())
                            .arg(int(role))
                            .arg(control->palette().color(role).name())));
    }

    void cleanupTestCase() { giveLook(QStringLiteral("default")); }

private:
    ScriptedPictures pictures_;
};

WINDOW_TEST_MAIN(Contrast)

#include "window_contrast.moc"
