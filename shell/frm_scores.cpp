// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/frm_scores.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "runtime/qt/form_style.h"
#include "shell/accessible_windows.h"

namespace {

// Lays the five scores out as a grid of labels and fills it from the rows its handlers return. The
// constructor writes only the title line and the ranks; load and erase both hand their rows to
// showRows(), which sets the other labels and then tells the accessibility code. The lines for a
// screen reader are put together from the label texts when asked for, so they match what the
// window shows.
constexpr int ClientWidth = 3375;
constexpr int ClientHeight = 2655;
// Row i starts at RowTop + RowStep * i: the fifth at 480 + 4 * 360 = 1920, ending at 2175. The
// buttons start at 2280, just where a sixth row would.
constexpr int RowTop = 480;
constexpr int RowStep = 360;
constexpr int RowHeight = 255;

// The blanks set the column titles over the columns below them.
//: The blanks set each title over its column: # over the ranks, then the
//: name, level and time columns. Keep one word per title.
const char* const Header = QT_TRANSLATE_NOOP("FrmScores", "#                   Name              Level     Time");

// A colour written as &H00BBGGRR&.
QColor bgr(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

QLabel* label(
    QWidget* window, const QString& name, const QRect& geometry, const QColor& background, const QString& text = {})
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Names are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the background set
    // above would not show.
    label->setAutoFillBackground(true);
    return label;
}

// The number goes in parentheses: indexed("lblName", 2) gives lblName(2).
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

} // namespace

FrmScores::FrmScores(ScoreWindowHandlers handlers, QWidget* parent, HandlerRunner run)
    : FormDialog(parent, ClientWidth, ClientHeight, false), handlers_(std::move(handlers)),
      run_(run ? std::move(run) : endingWithErrorBox(this))
{
    setWindowTitle(tr("High Scores"));
    // The low byte is red: 0x00C0FFFF splits into red 0xFF, green 0xFF and blue 0xC0.
    const QColor lightYellow = bgr(0x00C0FFFF);
    const QColor lightGrey = bgr(0x00E0E0E0);

    label(this, QStringLiteral("lblTitle"), pxRect(120, 120, 3135, 255), lightYellow, tr(Header));
    for (int i = 0; i < ScoreEntries; ++i) {
        const int top = RowTop + RowStep * i;
        // The ranks are written once, here; showRows() leaves them alone, so they survive an
        // erase.
        lblNumber[i] = label(this, indexed("lblNumber", i), pxRect(120, top, 255, RowHeight), lightGrey,
            QStringLiteral("%1.").arg(i + 1));
        lblName[i] = label(this, indexed("lblName", i), pxRect(480, top, 1575, RowHeight), lightGrey);
        lblLevel[i] = label(this, indexed("lblLevel", i), pxRect(2160, top, 375, RowHeight), lightGrey);
        lblTime[i] = label(this, indexed("lblTime", i), pxRect(2640, top, 615, RowHeight), lightGrey);
    }

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(pxRect(1800, 2280, 1455, 255));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdErase = new QPushButton(tr("Erase"), this);
    cmdErase->setObjectName(QStringLiteral("cmdErase"));
    cmdErase->setGeometry(pxRect(120, 2280, 1455, 255));
    // The handler returns the rows to show after the erase. If it throws, showRows() is not
    // reached and the old rows stay on view behind the error box.
    connect(cmdErase, &QPushButton::clicked, this, [this] { run_([this] { showRows(handlers_.erase()); }); });

    // OK first, so it has the focus as the window opens and Enter closes it.
    setTabOrder(cmdOK, cmdErase);
}

// Does not go through run_, so an exception here reaches the caller.
void FrmScores::Load() { showRows(handlers_.load()); }

std::array<const QLabel*, 4> FrmScores::rowLabels(int i) const
{
    // rowLine() picks the labels by position, so this order must hold. The index is not checked: i
    // must be from 0 to ScoreEntries - 1.
    return {lblNumber[i], lblName[i], lblLevel[i], lblTime[i]};
}

// A reader may ask while the window is still being made, before its labels.
QString FrmScores::rowLine(int i) const
{
    const std::array<const QLabel*, 4> row = rowLabels(i);
    if (std::find(row.begin(), row.end(), nullptr) != row.end())
        return {};
    // The place brings its own full stop, so a row reads like "1. Ann, level 3, time 42".
    const QString place = row[0]->text();
    const QString name = row[1]->text();
    const QString level = row[2]->text().trimmed();
    const QString time = row[3]->text().trimmed();
    if (name.isEmpty())
        return tr("%1 no name, level %2, time %3").arg(place, level, time);
    // One arg() call with all four texts replaces the markers in a single pass, so a typed name
    // holding "%3" is read as it stands; chained calls would fill it in.
    return tr("%1 %2, level %3, time %4").arg(place, name, level, time);
}

// Each reading holds two functions that look at the labels when called, so the list need not be
// built again after an erase, but it must not be used once the window is gone.
std::vector<PaintedGraphic::Text> FrmScores::rowReadings() const
{
    std::vector<PaintedGraphic::Text> readings;
    for (int i = 0; i < ScoreEntries; ++i)
        readings.push_back({[this, i] { return rowLine(i); },
            [this, i] {
                // Starts null and grows by each label that exists; a row with no labels yet gives
                // a null rectangle.
                QRect place;
                for (const QLabel* label : rowLabels(i))
                    if (label)
                        place |= label->geometry();
                return place;
            }});
    return readings;
}

void FrmScores::showRows(const ScoreRows& rows)
{
    for (int i = 0; i < ScoreEntries; ++i) {
        const ScoreRow& row = rows[static_cast<std::size_t>(i)];
        lblName[i]->setText(QString::fromStdString(row.name));
        lblLevel[i]->setText(QString::fromStdString(row.level));
        lblTime[i]->setText(QString::fromStdString(row.time));
    }
    // Comes last, when every label has its new text, so a line read in response is not half old.
    scoreRowsShown(this);
}

void FrmScores::showModal(ScoreWindowHandlers handlers, QWidget* parent, HandlerRunner run)
{
    FrmScores frmScores(std::move(handlers), parent, std::move(run));
    // The rows are in place before the window is centred and shown, so it never appears empty of
    // them.
    frmScores.Load();
    centreOnScreen(&frmScores);
    frmScores.exec();
}
