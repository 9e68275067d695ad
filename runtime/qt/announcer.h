// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QString>
#include <QtGlobal>

class QWidget;

// Tells a screen reader of a change as it happens, wherever the reader's
// focus is: a reader speaks it after what it is saying, or at once. Qt 6.8
// and later send an announcement. Older Qt has none; there the words are a
// notification that shows as it is told, which a reader (Orca among them)
// speaks unasked: a part of the control's that the control's interface
// lists as its last child.
class Announcer {
public:
    enum class Urgency { Polite, Assertive };

    explicit Announcer(QWidget& control);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Tells a reader, while one listens.
    void announce(const QString& words, Urgency urgency);

    // The notification, for the control's interface to list among its
    // children; null where Qt has announcements.
    QAccessibleInterface* notice() const;

private:
    QWidget& control_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::Id notice_;
#endif
};
