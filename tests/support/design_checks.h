#pragma once

#include "textbox/text_box.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace brelvane::testing {

// The text a control shows: a label's caption, a box's text, a button's caption, a frame's title.
inline QString caption(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        return label->text();
    }
    if (const auto *box = qobject_cast<const brelvane::TextBox *>(widget)) {
        return box->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        return button->text();
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        return frame->title();
    }
    return {};
}

} // namespace brelvane::testing
