// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/accessible_windows.h"

#include <array>
#include <utility>
#include <vector>

#include <QAccessibleWidget>
#include <QLabel>

#include "runtime/qt/accessible_text.h"
#include "runtime/qt/painted_graphic.h"
#include "runtime/qt/picture_box.h"
#include "shell/frm_game.h"
#include "shell/frm_scores.h"
#include "shell/playfield_view.h"

namespace {

// The score window, whose rows are read as lines, as the window gives them:
// each row's line stands where its place label is, and its other labels are
// left out.
class ScoreWindowAccessible final : public QAccessibleWidget {
public:
    explicit ScoreWindowAccessible(FrmScores* window) : QAccessibleWidget(window, QAccessible::Dialog), window_(window)
    {
        for (const PaintedGraphic::Text& row : window->rowReadings())
            rows_.add(this, row.words, [window, place = row.place] {
                const QRect inWindow = place();
                return QRect(window->mapToGlobal(inWindow.topLeft()), inWindow.size());
            });
    }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> all = children();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == child)
                return static_cast<int>(i);
        return -1;
    }

    void rowsChanged() const
    {
        for (int i = 0; i < rows_.count(); ++i)
            rows_.changed(i);
    }

private:
    std::vector<QAccessibleInterface*> children() const
    {
        std::vector<QAccessibleInterface*> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* widget = QAccessibleWidget::child(i);
            if (!widget)
                continue;
            const auto [row, first] = rowOf(widget->object());
            if (row < 0)
                all.push_back(widget);
            else if (first)
                all.push_back(rows_.at(row));
        }
        return all;
    }
    // The row a control belongs to (-1 for none), and whether it is the
    // row's place label, its first.
    std::pair<int, bool> rowOf(const QObject* control) const
    {
        for (int i = 0; i < ScoreEntries; ++i) {
            const auto row = window_->rowLabels(i);
            for (std::size_t j = 0; j < row.size(); ++j)
                if (row[j] == control)
                    return {i, j == 0};
        }
        return {-1, false};
    }

    FrmScores* window_;
    AccessibleTexts rows_;
};

// The main window's client area, where the bomb lies in front of the
// playfield's lower-left corner: a point finds the control on top, as the
// pointer does, where Qt's own interface would find the first one made.
// Where Qt has no announcements, the window's notification comes after the
// controls.
class ClientAccessible final : public QAccessibleWidget {
public:
    ClientAccessible(QWidget* client, const FrmGame& window)
        : QAccessibleWidget(client, QAccessible::Client), window_(window)
    { }

    int childCount() const override { return QAccessibleWidget::childCount() + (window_.notice() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        return index < controls ? QAccessibleWidget::child(index) : index == controls ? window_.notice() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == window_.notice() ? QAccessibleWidget::childCount()
                                                  : QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The children come in their stacking order, the one on top last.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* control = QAccessibleWidget::child(i); control && control->rect().contains(x, y))
                return control;
        return nullptr;
    }

private:
    const FrmGame& window_;
};

QAccessibleInterface* accessibleWindow(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget")) {
        auto* window = qobject_cast<FrmGame*>(object->parent());
        return window && window->centralWidget() == object ? new ClientAccessible(window->centralWidget(), *window)
                                                           : nullptr;
    }
    if (className == QLatin1String("PlayfieldView")) {
        auto* playfield = static_cast<PlayfieldView*>(object);
        return new PaintedGraphic(playfield, playfield->paintedTexts());
    }
    if (className == QLatin1String("PictureBox")) {
        auto* picture = static_cast<PictureBox*>(object);
        return new PaintedGraphic(picture, picture->paintedTexts());
    }
    if (className == QLatin1String("FrmScores"))
        return new ScoreWindowAccessible(static_cast<FrmScores*>(object));
    return nullptr;
}

} // namespace

void installAccessibleWindows() { QAccessible::installFactory(accessibleWindow); }

void scoreRowsShown(FrmScores* window)
{
    if (!QAccessible::isActive())
        return;
    if (auto* accessible = dynamic_cast<ScoreWindowAccessible*>(QAccessible::queryAccessibleInterface(window)))
        accessible->rowsChanged();
}
