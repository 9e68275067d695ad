// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMenuBar>

// A window's menu bar, with the style's line under it drawn whole. The style
// draws that line piece by piece, under each title and under the empty rest,
// and on a screen scaled by a fraction the pieces fall a pixel short of each
// other, leaving gaps at every title's edges. Its menus keep the game's
// colours whatever colours the desktop's theme gives menus.
class MenuBar final : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar(QWidget* parent = nullptr) : QMenuBar(parent) { }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
