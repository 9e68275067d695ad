#pragma once

#include "runtime/qt/form_dialog.h"

// What the name dialog and the score window share besides the look of every
// dialog: one font, in which the score window's header lines up.
class ScoreDialog : public FormDialog {
public:
    ScoreDialog(QWidget* parent, int clientWidthTwips, int clientHeightTwips, bool taskbarButton);
};
