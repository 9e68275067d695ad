// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "doubles/score_records.h"

// The bytes of the file, or nullopt when it is not there.
std::optional<std::string> fileBytes(const std::string& path);

// What a lost game must leave in the file: the table before, with the result
// in place of the weakest entry when it ranks above it, in rank order. Throws
// SoakFailure naming what differs.
void expectSavedResult(const ScoreTable& before, const ScoreEntry& result, const ScoreTable& saved);
