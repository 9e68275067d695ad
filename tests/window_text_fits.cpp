// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "game/playfield.h"
#include "game/score_window.h"
#include "runtime/qt/form_style.h"
#include "runtime/qt/translations.h"
#include "shell/frm_cheat.h"
#include "shell/frm_name.h"
#include "shell/frm_scores.h"
#include "shell/playfield_view.h"
#include "shell/shown_text.h"
#include "support/game_window.h"
#include "support/while_modal.h"
#include "support/window_test_main.h"

namespace {

const char* const Header = "#                   Name              Level     Time";

// English, the texts as written, and every language the game has.
QStringList everyLanguage() { return QStringList{QStringLiteral("en")} + Translations::languages(); }

// A window's text in the language installed: each window's texts are under
// its class's name.
QString inLanguage(const QString& window, const QString& text)
{
    const QString context = window.left(1).toUpper() + window.mid(1);
    return QCoreApplication::translate(qPrintable(context), qPrintable(text));
}

// Opens one of the game's windows as the game does and runs script on it
// while it is open. Returns whether it opened.
bool whileOpen(GameWindow& g, const QString& window, const std::function<void(QDialog&)>& script)
{
    std::function<void()> show;
    if (window == QLatin1String("frmCheat"))
        show = [&] { FrmCheat::showModal(g.game.levelSelect(), &g.window); };
    else if (window == QLatin1String("frmName"))
        show = [&] { static_cast<void>(FrmName::ask(&g.window)); };
    else
        show = [&] { FrmScores::showModal(scoreWindow(g.s, g.files), &g.window); };
    return whileModal<QDialog>(show, script);
}

// The part of a control where its text is drawn, as its style lays it out.
QRect textRoom(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->contentsRect();
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    auto* edit = qobject_cast<QLineEdit*>(control);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    // The text box keeps a margin of two pixels beside its text and one
    // above and below it.
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins())
        .adjusted(2, 1, -2, -1);
}

// Why a text does not fit in a room in a font, or an empty text when it does.
QString misfit(const QString& text, const QFont& font, const QRect& room)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    if (size.width() <= room.width() && size.height() <= room.height())
        return {};
    return QStringLiteral("\"%1\" takes %2 x %3 px in %4 x %5")
        .arg(text)
        .arg(size.width())
        .arg(size.height())
        .arg(room.width())
        .arg(room.height());
}

QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// A control and a text it shows. A caption of the design is checked to be
// the control's own text; the texts of rows filled at run time are the
// widest they take.
struct TextRow {
    QString window;
    QString control;
    QString text;
    bool ownCaption;
};

std::vector<TextRow> textTable()
{
    std::vector<TextRow> rows{
        {"frmCheat", "lblInfo", "Enter a level number...", true},
        {"frmCheat", "cmdOK", "OK", true},
        {"frmCheat", "txtCheat", "-9", false},
        {"frmCheat", "txtCheat", "99", false},
        {"frmName", "txtName", "Type in your name", false},
        {"frmName", "cmdOK", "OK", true},
        {"frmScores", "lblTitle", QString::fromLatin1(Header), true},
        {"frmScores", "cmdErase", "Erase", true},
        {"frmScores", "cmdOK", "OK", true},
    };
    for (int i = 0; i < 5; ++i) {
        rows.push_back({"frmScores", indexed("lblNumber", i), QStringLiteral("%1.").arg(i + 1), true});
        // A name is cut off where its box ends; its height must fit.
        rows.push_back({"frmScores", indexed("lblName", i), "Ann", false});
        for (const char* level : {" 100", " -9"})
            rows.push_back({"frmScores", indexed("lblLevel", i), QString::fromLatin1(level), false});
        for (const char* time : {" 150", " -40"})
            rows.push_back({"frmScores", indexed("lblTime", i), QString::fromLatin1(time), false});
    }
    return rows;
}

} // namespace

// The game's own windows and the playfield in their one font: every label,
// button and text box shows its whole text, the longest it gets, inside its
// box, and the score window's header sets each column title over its column.
// Run at several densities, where a font is drawn at other pixel sizes.
class TextFits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { game_ = std::make_unique<GameWindow>(pictures_); }

    // One font, from the package the game depends on, found and used by
    // every window and by the playfield.
    void everyWindowUsesTheFont_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmCheat") << "frmCheat";
        QTest::newRow("frmName") << "frmName";
        QTest::newRow("frmScores") << "frmScores";
    }
    void everyWindowUsesTheFont()
    {
        QFETCH(QString, window);
        const QFontInfo chosen(formFont());
        QCOMPARE(chosen.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(chosen.pixelSize(), 11);
        QCOMPARE(game_->window.playfield()->font(), formFont());
        QVERIFY(whileOpen(*game_, window, [](QDialog& dialog) {
            for (QWidget* control : dialog.findChildren<QWidget*>())
                QVERIFY2(control->font() == formFont(), qPrintable(control->objectName()));
        }));
    }

    // Each row: a control and the longest text it shows.
    void everyTextFitsItsBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("ownCaption");
        QTest::addColumn<QString>("language");
        for (const QString& language : everyLanguage())
            for (const TextRow& r : textTable())
                QTest::addRow("%s %s %s \"%s\"", qPrintable(language), qPrintable(r.window), qPrintable(r.control),
                    qPrintable(r.text))
                    << r.window << r.control << r.text << r.ownCaption << language;
    }
    void everyTextFitsItsBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, english);
        QFETCH(bool, ownCaption);
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        const QString text = inLanguage(window, english);
        QVERIFY(whileOpen(*game_, window, [&](QDialog& dialog) {
            auto* shown = dialog.findChild<QWidget*>(control);
            QVERIFY2(shown, "no such control");
            if (ownCaption) {
                auto* label = qobject_cast<QLabel*>(shown);
                QCOMPARE(label ? label->text() : qobject_cast<QAbstractButton*>(shown)->text(), text);
            }
            const QString why = misfit(text, shown->font(), textRoom(shown));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }));
    }

    // The table names every label, button and text box there is.
    void theTableHoldsEveryControl_data() { everyWindowUsesTheFont_data(); }
    void theTableHoldsEveryControl()
    {
        QFETCH(QString, window);
        QSet<QString> listed;
        for (const TextRow& r : textTable())
            if (r.window == window)
                listed.insert(r.control);
        QVERIFY(whileOpen(*game_, window, [&](QDialog& dialog) {
            for (QWidget* control : dialog.findChildren<QWidget*>())
                if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)
                    || qobject_cast<QLineEdit*>(control))
                    QVERIFY2(listed.contains(control->objectName()), qPrintable(control->objectName()));
        }));
    }

    // The frame's caption and the ticks-left label, at their widest.
    void playfieldTextsFit_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QString>("language");
        for (const QString& language : everyLanguage()) {
            for (const char* caption : {"Level  100", "Level -9", "Level  5"})
                QTest::addRow("%s %s", qPrintable(language), caption)
                    << QString::fromLatin1(caption) << true << language;
            for (const char* time : {"Time =  150", "Time = -40"})
                QTest::addRow("%s %s", qPrintable(language), time) << QString::fromLatin1(time) << false << language;
        }
    }
    void playfieldTextsFit()
    {
        QFETCH(QString, english);
        QFETCH(bool, caption);
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        const QString text = shownText(english.toStdString());
        PlayfieldView* playfield = game_->window.playfield();
        const QRect timeLabel = pxRect(
            playfield::TimeLabelLeft, playfield::TimeLabelTop, playfield::TimeLabelWidth, playfield::TimeLabelHeight);
        // The caption sits on the frame's top edge, from the frame's left
        // margin to its right end, above the ticks-left label.
        const QRect room
            = caption ? QRect(QPoint(px(120), 0), QPoint(playfield->width() - 1, timeLabel.top() - 1)) : timeLabel;
        const QString why = misfit(text, playfield->font(), room);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // The header's titles begin over their columns and end before the next
    // column begins, in every language: the titles are the header's words.
    void headerTitlesStandOverTheirColumns_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("language");
        const char* const columns[] = {"lblNumber(0)", "lblName(0)", "lblLevel(0)", "lblTime(0)", "lblTitle"};
        for (const QString& language : everyLanguage())
            for (int title = 0; title < 4; ++title)
                QTest::addRow("%s %s", qPrintable(language), columns[title])
                    << title << columns[title] << columns[title + 1] << language;
    }
    void headerTitlesStandOverTheirColumns()
    {
        QFETCH(int, title);
        QFETCH(QString, column);
        QFETCH(QString, next);
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        const QString shownHeader = inLanguage("frmScores", QString::fromLatin1(Header));
        const QStringList titles = shownHeader.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(titles.size(), 4);
        QVERIFY(whileOpen(*game_, "frmScores", [&](QDialog& dialog) {
            auto* header = dialog.findChild<QLabel*>(QStringLiteral("lblTitle"));
            auto* below = dialog.findChild<QLabel*>(column);
            auto* after = dialog.findChild<QLabel*>(next);
            QVERIFY(header && below && after);
            QCOMPARE(header->text(), shownHeader);
            // Where the title is: after the blanks that follow the one before.
            qsizetype at = 0;
            for (int i = 0; i <= title; ++i)
                at = shownHeader.indexOf(titles[i], i == 0 ? 0 : at + titles[i - 1].size());
            const QFontMetrics metrics(header->font());
            const int left = header->geometry().left() + header->contentsRect().left()
                + metrics.horizontalAdvance(shownHeader.left(at));
            const int right = left + metrics.horizontalAdvance(titles[title]);
            // The last title ends inside the header, the others before the
            // next column.
            const int limit = after == header ? header->geometry().right() + 1 : after->geometry().left();
            const QString where = QStringLiteral("\"%1\" spans %2..%3 over %4..%5, limit %6")
                                      .arg(titles[title])
                                      .arg(left)
                                      .arg(right)
                                      .arg(below->geometry().left())
                                      .arg(below->geometry().right() + 1)
                                      .arg(limit);
            QVERIFY2(left >= below->geometry().left() && left <= below->geometry().right(), qPrintable(where));
            QVERIFY2(right <= limit, qPrintable(where));
        }));
    }

    void cleanupTestCase() { game_.reset(); }

private:
    QtPictures pictures_;
    std::unique_ptr<GameWindow> game_;
};

WINDOW_TEST_MAIN(TextFits)
#include "window_text_fits.moc"
