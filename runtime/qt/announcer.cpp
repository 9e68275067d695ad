// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/announcer.h"

#include <QAccessibleInterface>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

namespace {

// The last words told, as a notification: hidden until the first, then
// shown where its control is. It has no place of its own on the screen.
class Notice final : public QAccessibleInterface {
public:
    explicit Notice(QWidget& control) : control_(control) { }

    // Replaces the earlier words and sends no event itself; announce() does that.
    void tell(const QString& words) { words_ = words; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    // The parent may be null, when Qt has no interface for the control.
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    // Looked up at each call, so no pointer is kept to an interface that Qt may have deleted
    // since.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&control_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        // Both conditions count: words told while the control is hidden stay invisible until it
        // shows.
        state.invisible = words_.isEmpty() || !control_.isVisible();
        return state;
    }

private:
    QWidget& control_;
    QString words_;
};

} // namespace

// Qt's registry owns the notification from here on, and the id is how the other methods reach it.
Announcer::Announcer(QWidget& control)
    : control_(control), notice_(QAccessible::registerAccessibleInterface(new Notice(control)))
{ }

// Removes the id and deletes the notification with it, while the control it refers to must still
// exist up to this point.
Announcer::~Announcer() { QAccessible::deleteAccessibleInterface(notice_); }

// The pointer still belongs to the registry, so a caller must not delete it.
QAccessibleInterface* Announcer::notice() const { return QAccessible::accessibleInterface(notice_); }

// A notification that shows is spoken whole and at once.
void Announcer::announce(const QString& words, Urgency)
{
    // The cast holds because the constructor registered a Notice under this id and nothing changes
    // the id afterwards.
    auto* notice = static_cast<Notice*>(QAccessible::accessibleInterface(notice_));
    // Stored before the check for a listener, so a reader started later still finds the last
    // words. It also comes before the event, since with empty words the notification would still
    // report itself invisible.
    notice->tell(words);
    if (!QAccessible::isActive())
        return;
    // Sent for each announcement, even when the notification already shows, because the event is
    // what prompts speech. Urgency has no effect here.
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

#else

Announcer::Announcer(QWidget& control) : control_(control) { }

Announcer::~Announcer() = default;

// Nothing is registered in this branch, so the control has no extra child to list.
QAccessibleInterface* Announcer::notice() const { return nullptr; }

void Announcer::announce(const QString& words, Urgency urgency)
{
    // Words told while nobody listens are dropped here, as no notification keeps them.
    if (!QAccessible::isActive())
        return;
    // The event names the control itself as its source and need last no longer than the call that
    // sends it.
    QAccessibleAnnouncementEvent event(&control_, words);
    event.setPoliteness(urgency == Urgency::Assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                                      : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#endif
