#pragma once

namespace brelvane {

class TextBox;

// The number at the start of a box's text, read as the logic reads every number. Only the
// characters of that number are copied, whatever follows them in the box.
double leadingValueOf(const TextBox *box);

} // namespace brelvane
