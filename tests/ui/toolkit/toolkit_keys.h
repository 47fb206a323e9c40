/*
 * Builds each constant from a key kind through Key::Of; being inline, each is one object shared by
 * all the test files that include this header, not a copy in each.
 */
#pragma once
// Named keys for the toolkit tests' key scripts.
#include "platform/key.h"

namespace qor::toolkit_keys {

inline const Key kEnter = Key::Of(KeyKind::Enter);
inline const Key kEsc = Key::Of(KeyKind::Escape);
inline const Key kTab = Key::Of(KeyKind::Tab);
inline const Key kBackTab = Key::Of(KeyKind::BackTab);
inline const Key kBackspace = Key::Of(KeyKind::Backspace);
inline const Key kDelete = Key::Of(KeyKind::Delete);
inline const Key kHome = Key::Of(KeyKind::Home);
inline const Key kEnd = Key::Of(KeyKind::End);
inline const Key kLeft = Key::Of(KeyKind::Left);
inline const Key kRight = Key::Of(KeyKind::Right);

}  // namespace qor::toolkit_keys
