// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// Qt needs a UTF-8 character set: finding another in the environment (the C
// locale of a login without LANG, say), it switches to a UTF-8 one itself and
// says so on the terminal at every start. Called before QApplication, this
// makes the same choice first, in the environment that Qt reads, so the start
// is quiet. Only the character set (LC_CTYPE) changes: the language of the
// messages, the numbers and every other category stay the player's.
void chooseUtf8CharacterSet();
