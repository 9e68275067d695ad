// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/bomb_keys.h"

#include <QKeyEvent>

#include "shell/bomb_drag.h"

BombKeys::BombKeys(BombDrag& drag, QObject* parent) : QObject(parent), drag_(drag) { }

bool BombKeys::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's arrows carry a modifier of their own.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    // The result of step is passed on as the filter's own: true swallows the key, false lets it
    // travel on. Up is -1 because dy counts downwards.
    case Qt::Key_Left: return drag_.step(-1, 0);
    case Qt::Key_Right: return drag_.step(1, 0);
    case Qt::Key_Up: return drag_.step(0, -1);
    case Qt::Key_Down: return drag_.step(0, 1);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Without a drag these keys must not be swallowed, or Space, Enter and Escape would stop
        // working for the rest of the window.
        if (!drag_.dragging())
            return false;
        drag_.cancel();
        return true;
    default: return false;
    }
}
