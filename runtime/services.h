// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/clock.h"
#include "runtime/forms.h"
#include "runtime/picture.h"
#include "runtime/random.h"
#include "runtime/text_file.h"

// Everything the game's rules reach outside themselves for.
struct Services {
    Forms& forms;
    Pictures& pictures;
    TextFiles& files;
    Random& random;
    Clock& clock;
};
