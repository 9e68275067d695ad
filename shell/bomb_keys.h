// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class BombDrag;

// The bomb by keyboard, on the main window: an arrow key starts a drag at the
// bomb, as a press on it does, and moves the pointer a step its way; a held
// key repeats at the desktop's rate, a step each time. Space, Enter or Escape
// ends the drag, as a release does. Arrows with Ctrl, Alt or Shift, and every
// other key, go on to the menus; so do these keys while the bomb cannot be
// dragged, or with no drag to end.
class BombKeys final : public QObject {
    Q_OBJECT

public:
    BombKeys(BombDrag& drag, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BombDrag& drag_;
};
