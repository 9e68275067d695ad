#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Runs a command, a window test, on X11 under an accessibility bus of its
# own, where Qt's bridge to a screen reader listens and sends on what the
# windows tell; the offscreen platform has no such bridge. The command's
# status is the script's.
#   accessibility_run.sh COMMAND [ARGUMENT...]
here=$(dirname "$0")
. "$here/session.sh"
. "$here/accessibility_bus.sh"

start_x
start_accessibility_bus
step run
"$@"
