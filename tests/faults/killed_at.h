// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>

// Ends this process the moment it enters one of the given system calls
// (SYS_rename, ...), before the call does anything, as a kill at exactly
// that point would: the process dies of SIGSYS. For a child of a test.
void killAt(const QList<long>& calls);
