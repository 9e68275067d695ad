#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

"""What a screen reader finds of the running game over AT-SPI.

  screen_reader.py tree TITLE       the tree of the game's window with that
                                    title, one object a line, indented by depth
  screen_reader.py events SECONDS   every name change the game's objects tell
                                    of for that long, one a line, after a line
                                    "listening" once it listens

A line is the object's role and name, then what else a reader reads of it:
its text where it has one other than its name, its description and its
actions' keys.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APPLICATION = "Skitterfall"


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APPLICATION:
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_name() == title:
            return child
    return None


# at-spi2-core 2.50 and later (Debian 13) name the push button's role
# "button"; the trees are written with the older name.
ROLE_NAMES = {"button": "push button"}


def line(obj):
    role = obj.get_role_name()
    words = [f"{ROLE_NAMES.get(role, role)} '{obj.get_name()}'"]
    interfaces = obj.get_interfaces()
    if "Text" in interfaces:
        shown = Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))
        if shown != obj.get_name():
            words.append(f"text '{shown}'")
    description = obj.get_description()
    if description:
        words.append(f"description '{description}'")
    if "Action" in interfaces:
        keys = [Atspi.Action.get_key_binding(obj, i) for i in range(Atspi.Action.get_n_actions(obj))]
        keys = [key for key in keys if key]
        if keys:
            words.append(f"keys '{' '.join(keys)}'")
    return " ".join(words)


def dump(obj, depth=0):
    print("  " * depth + line(obj))
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            dump(child, depth + 1)


def tree(title):
    # The window reaches the registry a little after it shows.
    deadline = time.monotonic() + 10
    while (found := window(title)) is None:
        if time.monotonic() > deadline:
            sys.exit(f"no window '{title}' of {APPLICATION} over AT-SPI")
        time.sleep(0.1)
    dump(found)


def events(seconds):
    def told(event):
        source = event.source
        if source.get_application().get_name() == APPLICATION:
            print(f"{source.get_role_name()} '{source.get_name()}'", flush=True)

    listener = Atspi.EventListener.new(told)
    listener.register("object:property-change:accessible-name")
    print("listening", flush=True)
    GLib.timeout_add(int(seconds * 1000), lambda: Atspi.event_quit() and False)
    Atspi.event_main()


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("tree", "events"):
        sys.exit(__doc__)
    if sys.argv[1] == "tree":
        tree(sys.argv[2])
    else:
        events(float(sys.argv[2]))
