#include "design.h"

#include <QLineEdit>
#include <QPalette>

namespace brelvane::design {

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
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

} // namespace brelvane::design
