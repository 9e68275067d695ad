// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Preloaded into the game by the desktop tests: logs, one line each, to the
// file named by E2E_WINDOW_LOG,
//   Platform <name>                    the Qt platform the game runs on
//   QWindow <title> <width>x<height>   a top-level window the window system
//                                      has mapped, with its client area's size
//   MessageBox <title> <text>          a message box the game shows
// (fields separated by tabs). The X server tells the tests a window's title
// but not what a message box says, and a Wayland compositor tells other
// programs nothing about the windows of one. The probe only watches; the game
// runs as it would. It is loaded into the game rather than linked with it, so
// it knows the game's message box by its class name and reads its title
// and text through the box's properties.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWindow>

namespace {

class WindowProbe final : public QObject {
public:
    WindowProbe(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) { }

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
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel() && window->isExposed())
                log(QStringLiteral("QWindow\t%1\t%2x%3")
                        .arg(window->title())
                        .arg(window->width())
                        .arg(window->height()));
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
