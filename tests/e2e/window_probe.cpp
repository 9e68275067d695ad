// Preloaded into the game by the desktop tests: logs every message box the
// game shows, one line of class, title and text, to the file named by
// E2E_WINDOW_LOG. The X server tells the tests a window's title but not what
// a message box says. The probe only watches; the game runs as it would.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>

namespace {

class WindowProbe final : public QObject {
public:
    WindowProbe(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                log(box->windowTitle() + u'\t' + box->text());
        return false;
    }

private:
    void log(const QString& line)
    {
        QFile file(path_);
        if (file.open(QIODevice::Append))
            file.write(QStringLiteral("QMessageBox\t%1\n").arg(line).toUtf8());
    }

    QString path_;
};

void installProbe()
{
    const QString path = qEnvironmentVariable("E2E_WINDOW_LOG");
    if (path.isEmpty())
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new WindowProbe(path, app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
