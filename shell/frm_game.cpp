// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/frm_game.h"

#include <QAccessible>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>

#include "runtime/qt/form_style.h"
#include "runtime/qt/form_timer.h"
#include "runtime/qt/menu_bar.h"
#include "runtime/qt/picture_box.h"
#include "shell/bomb_drag.h"
#include "shell/bomb_keys.h"
#include "shell/error_box.h"
#include "shell/playfield_view.h"
#include "shell/shown_text.h"

namespace {

constexpr int ClientWidth = 6495;
constexpr int ClientHeight = 4095;
constexpr int FrameLeft = 120;
constexpr int FrameTop = 120;
constexpr int BombLeft = 240;
constexpr int BombTop = 3240;
constexpr int BombSize = 600;

} // namespace

FrmGame::FrmGame(Game& game, QWidget* parent) : QMainWindow(parent), game_(game)
{
    // Behind the error box, as behind every other box, the state as the
    // handler left it.
    guard_ = endingWithErrorBox(this, [this] {
        stopTimers();
        beforeModal();
    });
    setWindowTitle(QStringLiteral("Skitterfall"));
    auto* client = new QWidget(this);
    applyFormStyle(this, true);
    // The client area has the fixed size; the menu bar comes on top of it.
    setClientSize(client, ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    announcer_ = std::make_unique<Announcer>(*client);
    toldCaption_ = game_.s.fraGameCaption;
    toldLevel_ = game_.s.intLevel;

    playfield_ = new PlayfieldView(game_.s, client);
    playfield_->move(px(FrameLeft), px(FrameTop));

    // In front of the frame's lower-left corner; it never moves.
    picBomb = new PictureBox(client);
    picBomb->setGeometry(pxRect(BombLeft, BombTop, BombSize, BombSize));
    picBomb->setPicture(QPixmap(QStringLiteral(":/pictures/bomb.png")));
    picBomb->raise();
    picBomb->setAccessibleName(tr("Bomb"));
    picBomb->setAccessibleDescription(
        tr("Drag the bomb over the enemies to blow them up: press on it and drag it with the pointer or a "
           "finger, or press an arrow key to pick it up and move it a step at a time; Space, Enter or "
           "Escape lets go."));
    drag_ = new BombDrag(*picBomb, *playfield_, game_.s, [this](const BoxRef& box) { dragOver(box); });
    installEventFilter(new BombKeys(*drag_, this));

    setMenuBar(new MenuBar(this));
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    timGame = new FormTimer(game_.s.timGame, runs(&Game::timGame_Timer), this);
    timExplode = new FormTimer(game_.s.timExplode, runs(&Game::timExplode_Timer), this);
    timCheat = new FormTimer(game_.s.timCheat, runs(&Game::timCheat_Timer), this);
    // The clean-up never runs inside a tick, while its boxes and windows are
    // open: a sweep there could end a boss wave between the high-score
    // update's two tests and enter one result twice.
    timExplode->waitFor(*timGame);
    timCheat->waitFor(*timGame);
}

FrmGame::~FrmGame() = default;

void FrmGame::buildMenus()
{
    auto command = [this](QMenu* menu, const QString& caption, const QKeySequence& key, void (Game::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, runs(handler));
    };

    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    command(mnuFile, tr("&View Scores"), QKeySequence(Qt::CTRL | Qt::Key_V), &Game::mnuFileView_Click);
    command(mnuFile, tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &Game::mnuFileExit_Click);

    // A command right on the bar, with no menu of its own.
    mnuPause = menuBar()->addAction(shownText(game_.s.mnuPauseCaption));
    connect(mnuPause, &QAction::triggered, this, runs(&Game::mnuPause_Click));

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    command(mnuHelp, tr("&Help"), QKeySequence(Qt::Key_F1), &Game::mnuHelpHelp_Click);
    command(mnuHelp, tr("&About"), QKeySequence(), &Game::mnuHelpAbout_Click);
    mnuHelp->addSeparator();
    command(mnuHelp, tr("&Cheat!"), QKeySequence(Qt::CTRL | Qt::Key_C), &Game::mnuHelpCheat_Click);
}

void FrmGame::dragOver(const BoxRef& box)
{
    run([&] {
        if (box.boss)
            game_.picBoss_DragOver(box.index);
        else
            game_.picBad_DragOver(box.index);
    });
}

std::function<void()> FrmGame::runs(void (Game::*handler)())
{
    return [this, handler] { run(std::bind_front(handler, &game_)); };
}

void FrmGame::run(const std::function<void()>& handler)
{
    guard_(handler);
    sync();
}

void FrmGame::sync()
{
    playfield_->sync();
    announceNewLevel();
    const QString pause = shownText(game_.s.mnuPauseCaption);
    if (mnuPause->text() != pause)
        mnuPause->setText(pause);
    if (ended_)
        return;
    timGame->follow();
    timExplode->follow();
    timCheat->follow();
}

// Once the state holds a new level and the caption has changed since the
// last was told: after the box that welcomes the player to it (the tick that
// raises the level writes the caption only the tick after), as the level
// select's jump takes effect (its caption comes first), or as a new game
// begins. A tick that writes the same level says nothing.
void FrmGame::announceNewLevel()
{
    if (game_.s.fraGameCaption != toldCaption_) {
        toldCaption_ = game_.s.fraGameCaption;
        captionChanged_ = true;
    }
    if (!captionChanged_ || game_.s.intLevel == toldLevel_)
        return;
    captionChanged_ = false;
    toldLevel_ = game_.s.intLevel;
    const QString level = shownText(toldCaption_).simplified();
    announce(isBossLevel(toldLevel_) ? tr("%1: a boss wave!").arg(level) : level, Announcer::Urgency::Polite);
}

void FrmGame::announce(const QString& words, Announcer::Urgency urgency) { announcer_->announce(words, urgency); }

// A reader's focus follows the window's back from a dialog that closed: the
// window has no control that takes the focus, so Qt tells of none (it does
// of a control with the focus), and the reader would stay on a control of
// the dialog that is gone.
void FrmGame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || focusWidget() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void FrmGame::beforeModal()
{
    drag_->cancel();
    sync();
}

void FrmGame::stopTimers()
{
    ended_ = true;
    timGame->stop();
    timExplode->stop();
    timCheat->stop();
}
