/*
 * Hands a box's text to LeadingValue as a UTF-16 view.
 */
#include "box_value.h"

#include "logic/number_text.h"
#include "textbox/text_box.h"

#include <string_view>

namespace brelvane {

double leadingValueOf(const TextBox *box)
{
    // The view borrows these characters, so the string must outlive the call.
    const QString text = box->text();
    return LeadingValue(
        std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size())));
}

} // namespace brelvane
