#include "box_value.h"

#include "logic/number_text.h"

#include <QLineEdit>

namespace brelvane {

double leadingValueOf(const QLineEdit *box)
{
    return LeadingValue(box->text().toStdString());
}

} // namespace brelvane
