// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

#include "game/box_layout.h"
#include "game/game.h"
#include "runtime/qt/announcer.h"
#include "runtime/qt/picture_box.h"
#include "shell/error_box.h"

class QAction;
class BombDrag;
class FormTimer;
class PlayfieldView;

// The main window: the playfield, the bomb, the menu bar and the three
// timers. It turns input and timer events into the game's handlers and shows
// the state they leave.
class FrmGame final : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmGame(Game& game, QWidget* parent = nullptr);
    ~FrmGame() override;

    // Runs one of the game's handlers as guard() does; the window then shows
    // what the handler changed.
    void run(const std::function<void()>& handler);
    // Runs a handler, here or in a dialog over the window: an exception
    // nobody handled ends the program through the runtime's error box, with
    // the timers stopped and the state as the handler left it behind the box.
    const HandlerRunner& guard() const { return guard_; }
    // Shows the state as it stands and lets the timers follow it; also used
    // before a modal box opens in the middle of a handler.
    void sync();
    // Before a modal box or window opens from inside a handler: the player
    // sees the state as it stands, and a drag under way ends.
    void beforeModal();
    // Stops every timer for good: the program is ending.
    void stopTimers();

    // Tells a screen reader of a change as it happens, such as a loss.
    void announce(const QString& words, Announcer::Urgency urgency);
    // The notification a reader finds in the client area, where Qt has no
    // announcements; else null.
    QAccessibleInterface* notice() const { return announcer_ ? announcer_->notice() : nullptr; }

    PlayfieldView* playfield() const { return playfield_; }
    PictureBox* bomb() const { return picBomb; }
    QAction* pauseAction() const { return mnuPause; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    // A new level as the playfield first shows it, for a reader.
    void announceNewLevel();
    // The drag-over handler of the box the dragged bomb passes.
    void dragOver(const BoxRef& box);
    // A slot that runs one of the game's handlers as run() does.
    std::function<void()> runs(void (Game::*handler)());

    Game& game_;
    PlayfieldView* playfield_;
    PictureBox* picBomb;
    QAction* mnuPause = nullptr;
    BombDrag* drag_;
    FormTimer* timGame;
    FormTimer* timExplode;
    FormTimer* timCheat;
    // Set once the program is ending: no timer starts again.
    bool ended_ = false;
    std::unique_ptr<Announcer> announcer_;
    // The level a reader was last told of, the caption last seen, and
    // whether it changed since.
    Integer toldLevel_;
    NumberedCaption toldCaption_{"", ""};
    bool captionChanged_ = false;
    HandlerRunner guard_;
};
