#pragma once

#include <QString>

#include <optional>

// A setting that holds a whole number in [minimum, maximum]; a missing key reads as
// absentValue. Anything else stored there, a hand-edited "12.5", "abc", "" or an
// out-of-range value, reads as nullopt so the caller can fall back.
std::optional<int> storedWholeNumber(const QString &key, int absentValue, int minimum, int maximum);
