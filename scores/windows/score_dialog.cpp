#include "scores/windows/score_dialog.h"

#include <QApplication>

namespace {

// The toolkit's font at a size where the score window's header, spaced with
// blanks, sets its column titles over the name, level and time columns.
constexpr int FontPixels = 9;

} // namespace

ScoreDialog::ScoreDialog(QWidget* parent, int clientWidthTwips, int clientHeightTwips, bool taskbarButton)
    : FormDialog(parent, clientWidthTwips, clientHeightTwips, taskbarButton)
{
    QFont font = QApplication::font(this);
    font.setPixelSize(FontPixels);
    setFont(font);
}
