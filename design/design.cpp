#include "design.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace brelvane::design {

void setForeColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    const bool textBox = widget->backgroundRole() == QPalette::Base;
    palette.setColor(textBox ? QPalette::Text : QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    const bool textBox = widget->backgroundRole() == QPalette::Base;
    palette.setColor(textBox ? QPalette::Base : QPalette::Window, colour);
    if (!textBox) {
        palette.setColor(QPalette::Button, colour);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setSpokenName(QWidget *control, const QString &caption)
{
    const QString spoken = caption.simplified();
    if (spoken != caption) {
        control->setAccessibleName(spoken);
    }
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *const created = placed(new QLabel(caption, parent), name, geometry);
    setSpokenName(created, caption);
    created->setWordWrap(true);
    created->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque, so that a label lying over another covers it.
    created->setAutoFillBackground(true);
    return created;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption,
                           const QRect &geometry)
{
    auto *const button = placed(new QPushButton(caption, parent), name, geometry);
    setSpokenName(button, caption);
    // Enter and Esc press no button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace brelvane::design
