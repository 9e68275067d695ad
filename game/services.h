// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_forms.h"
#include "runtime/clock.h"
#include "runtime/picture.h"
#include "runtime/random.h"
#include "runtime/text_file.h"

// Everything the game's rules reach outside themselves for.
struct Services {
    GameForms& forms;
    Pictures& pictures;
    TextFiles& files;
    Random& random;
    Clock& clock;
};
