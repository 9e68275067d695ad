// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Preloaded into the game by the desktop tests: logs, one line each, to the
// file named by E2E_WINDOW_LOG,
//   Platform <name>                    the Qt platform the game runs on
//   QWindow <title> <width>x<height>   a top-level window the window system
//                                      has mapped, with its client area's size
//   MessageBox <title> <text>          a message box the game shows
//   Text <title> <x>,<y>,<w>,<h>       where a window shows a text: a label,
//                                      a button, a text box or a menu's
//                                      item, in the window's own pixels (a
//                                      menu's title is its caption)
//   Popup <title> <id>                 an open menu and its native window's
//                                      id, as the window system knows it
// (fields separated by tabs). The X server tells the tests a window's title
// but not what a message box says, and a Wayland compositor tells other
// programs nothing about the windows of one. The probe only watches; the game
// runs as it would. It is loaded into the game rather than linked with it, so
// it knows the game's message box by its class name and reads its title
// and text through the box's properties.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

class WindowProbe final : public QObject {
public:
    WindowProbe(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) { }

    // Each place where a top-level widget shows a text, once it is exposed.
    void logTexts(const QWindow& window)
    {
        QWidget* top = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == &window)
                top = widget;
        if (!top)
            return;
        auto* menu = qobject_cast<QMenu*>(top);
        const QString title = menu ? menu->title() : window.title();
        if (menu)
            log(QStringLiteral("Popup\t%1\t%2").arg(title).arg(window.winId()));
        QList<QRect> rects;
        auto actions = [&](QWidget* bar, auto geometry) {
            for (QAction* action : bar->actions())
                if (action->isVisible() && !action->isSeparator())
                    rects << geometry(action).translated(bar->mapTo(top, QPoint()));
        };
        if (menu)
            actions(menu, [&](QAction* a) { return menu->actionGeometry(a); });
        for (QWidget* child : top->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            if (auto* bar = qobject_cast<QMenuBar*>(child))
                actions(bar, [&](QAction* a) { return bar->actionGeometry(a); });
            auto* label = qobject_cast<QLabel*>(child);
            if ((label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(child)
                || qobject_cast<QLineEdit*>(child))
                rects << QRect(child->mapTo(top, QPoint()), child->size());
        }
        for (const QRect& r : rects)
            log(QStringLiteral("Text\t%1\t%2,%3,%4,%5")
                    .arg(title)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height()));
    }

    void log(const QString& line)
    {
        QFile file(path_);
        if (file.open(QIODevice::Append))
            file.write((line + u'\n').toUtf8());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("MessageBox"))
            log(QStringLiteral("MessageBox\t%1\t%2")
                    .arg(watched->property("windowTitle").toString(), watched->property("text").toString()));
        // Exposed: the window system shows the window, at the size it has now.
        if (event->type() == QEvent::Expose)
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel() && window->isExposed()) {
                log(QStringLiteral("QWindow\t%1\t%2x%3")
                        .arg(window->title())
                        .arg(window->width())
                        .arg(window->height()));
                logTexts(*window);
            }
        return false;
    }

private:
    QString path_;
};

void installProbe()
{
    const QString path = qEnvironmentVariable("E2E_WINDOW_LOG");
    if (path.isEmpty())
        return;
    QCoreApplication* app = QCoreApplication::instance();
    auto* probe = new WindowProbe(path, app);
    probe->log(QStringLiteral("Platform\t%1").arg(QGuiApplication::platformName()));
    app->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
