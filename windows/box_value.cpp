#include "box_value.h"

#include "logic/number_text.h"
#include "text_box.h"

#include <string_view>

namespace brelvane {

QStringView leadingNumberText(QStringView text)
{
    qsizetype end = 0;
    const auto at = [&](char16_t c) { return end < text.size() && text[end] == c; };
    const auto atDigit = [&] {
        return end < text.size() && text[end] >= u'0' && text[end] <= u'9';
    };
    while (at(u' ') || at(u'\t')) {
        ++end;
    }
    if (at(u'+') || at(u'-')) {
        ++end;
    }
    while (atDigit()) {
        ++end;
    }
    if (at(u'.')) {
        ++end;
        while (atDigit()) {
            ++end;
        }
    }
    return text.first(end);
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
