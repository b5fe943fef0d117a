#include "box_value.h"

#include "logic/number_text.h"
#include "textbox/text_box.h"

#include <string_view>

namespace brelvane {

double leadingValueOf(const TextBox *box)
{
    const QString text = box->text();
    const QStringView view(text);
    const LeadingNumber number =
        ScanLeadingNumber(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
    // Only characters below 128 can be part of the number, so Latin-1 holds it exactly.
    const QByteArray ascii = view.first(static_cast<qsizetype>(number.end)).toLatin1();
    return LeadingValue(
        std::string_view(ascii.constData(), static_cast<std::size_t>(ascii.size())));
}

} // namespace brelvane
