#pragma once

#include <optional>

/// Whether the keyboard's light of that name, such as "Caps Lock", is on; unknown on a desktop that does not tell.
std::optional<bool> IsLockKeyOn(const char* name);
