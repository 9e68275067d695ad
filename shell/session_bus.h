// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// Keeps the game from starting a D-Bus daemon of its own, before Qt starts.
// Qt asks the desktop's session bus about the menu bar, the theme and screen
// readers; where the session names no bus (DBUS_SESSION_BUS_ADDRESS unset),
// D-Bus's library would start one through dbus-launch on the X display, a
// dbus-daemon that goes on running after the game has ended. So where none
// is named, the game names the place a session keeps its bus,
// $XDG_RUNTIME_DIR/bus (/run/user/<uid>/bus without that folder): the bus
// there is used, as the library itself would use it, when it is a socket of
// the player's in a folder of the player's; where there is none, or it is
// someone else's, the game names a place where no bus can be, and Qt goes on
// without one. A bus the session names stays as it is.
void withoutBusOfItsOwn();
