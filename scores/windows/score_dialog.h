#pragma once

#include <QDialog>

class QKeyEvent;

// What the name dialog and the score window share: the look of every window
// of the game, one font, and no Escape key. Neither has a cancel button; only
// its own button or the close box closes it.
class ScoreDialog : public QDialog {
public:
    ScoreDialog(QWidget* parent, int clientWidthTwips, int clientHeightTwips, bool taskbarButton);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
