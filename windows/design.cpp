/*
 * Supplies the fonts, colours and basic controls that windows are built from. The colour setters
 * change a widget's own palette, choosing the roles by whether it is a line edit, and the control
 * makers set the behaviour the designs expect on top of Qt's defaults.
 */
#include "design.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <limits>

namespace brelvane::design {

// Qt turns to a substitute only where the named family is not installed.
void InstallFontSubstitutes()
{
    QFont::insertSubstitution(ComicSansMS, QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(MSSerif, QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(MSSansSerif, QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(TimesNewRoman, QStringLiteral("Liberation Serif"));
}

QFont Font(QLatin1String face, qreal points, bool bold)
{
    QFont font{QString(face)};
    // Fractions of a point count: 8.25 points at 96 dots per inch are exactly 11 pixels.
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

QFont DialogFont()
{
    return Font(MSSansSerif, 8.25);
}

void SetForeColour(QWidget *widget, const QColor &colour)
{
    // Starting from the present palette keeps colours set earlier, so the two setters can be
    // called in either order.
    QPalette palette = widget->palette();
    const bool textBox = qobject_cast<QLineEdit *>(widget) != nullptr;
    palette.setColor(textBox ? QPalette::Text : QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    const bool textBox = qobject_cast<QLineEdit *>(widget) != nullptr;
    palette.setColor(textBox ? QPalette::Base : QPalette::Window, colour);
    if (!textBox) {
        palette.setColor(QPalette::Button, colour);
        // Without this a plain widget such as a label would leave its background unpainted; a line
        // edit fills its own from Base.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QLabel *Label(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *const label = Placed(new QLabel(caption, parent), name, geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque, so that a label lying over another covers it.
    label->setAutoFillBackground(true);
    return label;
}

QPushButton *CommandButton(QWidget *parent, const char *name, const QString &caption,
                           const QRect &geometry)
{
    auto *const button = Placed(new QPushButton(caption, parent), name, geometry);
    // Enter and Esc press no button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLineEdit *TextBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *const box = Placed(new QLineEdit(parent), name, geometry);
    // QLineEdit otherwise cuts its text at 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

// The undo history goes with the text, so the user cannot undo this clearing.
void ClearText(QLineEdit *box)
{
    // setText rather than clear(): clear() records every removed character for undo, which
    // takes long for a box holding megabytes.
    box->setText(QString());
}

} // namespace brelvane::design
