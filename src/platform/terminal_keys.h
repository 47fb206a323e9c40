#pragma once
// Escape sequences that reach the program undecoded: the terminal sent a
// sequence its description does not list (Home as ESC [ 1 ~ on some
// terminals, bracketed paste, focus events). Each is read whole; the keys
// the program knows are decoded, every other sequence is dropped, so its
// ESC is never taken for the Esc key and its bytes never for typed keys.
#include <functional>
#include <optional>

#include "platform/key.h"

namespace qor {

// The next byte of the sequence, or a negative number when none came in
// time (or something that is not a byte came).
using NextSequenceByte = std::function<int(bool in_paste)>;

// Reads the rest of a sequence that began with ESC and `introducer` ('['
// or 'O'). Returns the key it stands for, or nothing for a sequence to be
// ignored. A bracketed paste (ESC [ 200 ~) is read up to its end
// (ESC [ 201 ~) and ignored with what it holds.
std::optional<Key> ReadEscapeSequence(char introducer, const NextSequenceByte& next);

}  // namespace qor
