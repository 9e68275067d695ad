#include "scores/windows/score_dialog.h"

#include <QApplication>
#include <QKeyEvent>

#include "runtime/qt/form_style.h"

namespace {

// The toolkit's font at a size where the score window's header, spaced with
// blanks, sets its column titles over the name, level and time columns.
constexpr int FontPixels = 9;

} // namespace

ScoreDialog::ScoreDialog(QWidget* parent, int clientWidthTwips, int clientHeightTwips, bool taskbarButton)
    : QDialog(parent)
{
    applyFormStyle(this, clientWidthTwips, clientHeightTwips, taskbarButton);
    QFont font = QApplication::font(this);
    font.setPixelSize(FontPixels);
    setFont(font);
}

void ScoreDialog::keyPressEvent(QKeyEvent* event)
{
    // Swallowed, not passed on: QDialog would reject, the main window behind
    // has no use for it.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
