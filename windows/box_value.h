#pragma once

#include <QStringView>

namespace brelvane {

class TextBox;

// The start of a text that can hold its leading number: blanks and tabs, a sign, digits with
// at most one decimal point. It stops where LeadingValue would, so reading a box copies no
// more than the number it holds, whatever follows.
QStringView leadingNumberText(QStringView text);

// The number at the start of a box's text, read as the logic reads every number.
double leadingValueOf(const TextBox *box);

} // namespace brelvane
