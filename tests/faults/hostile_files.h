// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// What a hostile play folder holds in the place of a file, made for a test:
// a device node of the test's own (never the machine's /dev) and a socket.
// false, with the reason, when this user or this file system allows none.
bool makeDevice(const QString& path, dev_t device, QString& why);
bool makeSocket(const QString& path, QString& why);

// What lies at a path, through a link: enough to tell that nothing there
// was replaced or written.
QString whatIsAt(const QString& path);

// A folder's entries by name, hidden ones included.
QStringList entriesOf(const QString& folder);

// The bytes this process has read so far, from any file; -1 if unknown.
qint64 bytesRead();
