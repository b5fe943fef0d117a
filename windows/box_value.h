#pragma once

class QLineEdit;

namespace brelvane {

// The number at the start of a box's text, read as the logic reads every number.
double leadingValueOf(const QLineEdit *box);

} // namespace brelvane
