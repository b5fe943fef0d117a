#pragma once

#include "draw.h"

#include <optional>
#include <string>

namespace brelvane {

// The text that Copy to Clipboard places on the clipboard: games 1 to N, each line a game label
// followed by its row, lines ended by a carriage return alone except after game 15. No text
// unless N is exactly one of the whole numbers 1 to 15.
std::optional<std::string> ClipboardText(double games, const ResultRows &rows);

} // namespace brelvane
