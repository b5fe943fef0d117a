#include "box_value.h"

#include "logic/number_text.h"
#include "text_box.h"

#include <algorithm>
#include <string_view>

namespace brelvane {

QStringView leadingNumberText(QStringView text)
{
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const char16_t *position =
        std::find_if_not(begin, end, [](char16_t c) { return c == u' ' || c == u'\t'; });
    if (position != end && (*position == u'+' || *position == u'-')) {
        ++position;
    }
    position = std::find_if_not(position, end, isDigit);
    if (position != end && *position == u'.') {
        position = std::find_if_not(position + 1, end, isDigit);
    }
    return text.first(position - begin);
}

double leadingValueOf(const TextBox *box)
{
    const QString text = box->text();
    // Only characters below 128 can be part of the number, so Latin-1 holds it exactly.
    const QByteArray number = leadingNumberText(text).toLatin1();
    return LeadingValue(
        std::string_view(number.constData(), static_cast<std::size_t>(number.size())));
}

} // namespace brelvane
