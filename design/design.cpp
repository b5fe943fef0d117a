#include "design.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace brelvane::design {
namespace {

// An opaque label covers what lies beneath its caption, but not beneath the blanks that only
// place the caption: the design's face put a label's words after those blanks, so whatever a
// neighbour draws there (the end of "Pick" under " ???") stays in sight with a stand-in too.
// Right to left, the blanks and what they leave in sight are on the label's right.
class Label final : public QLabel
{
  public:
    using QLabel::QLabel;

  protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            coverFromTheCaption();
        }
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        coverFromTheCaption();
    }

  private:
    void coverFromTheCaption()
    {
        const QString caption = text();
        const auto blanks =
            std::find_if(caption.cbegin(), caption.cend(), [](QChar c) { return c != u' '; }) -
            caption.cbegin();
        // Only a caption that begins at the label's starting edge (its left, or right to left
        // its right) has blanks that only place it, and only one with something after them.
        if (blanks == 0 || blanks == caption.size() || !alignment().testFlag(Qt::AlignLeft)) {
            clearMask();
            return;
        }
        // Where the caption lies: at the edge the label starts from. Its blanks lead it in the
        // direction its own letters run (" ???" left to right, whatever the window), so they lie
        // on its left, or in a caption of Hebrew on its right. Measured in fractions of a pixel,
        // and only whole pixels of blank left uncovered, from where the first glyph's ink may
        // begin, which can be before its advance.
        const QFontMetricsF metrics(font());
        const qreal width = metrics.horizontalAdvance(caption);
        const qreal placing = metrics.horizontalAdvance(caption.first(blanks));
        const QRect area = contentsRect();
        const bool fromTheRight =
            QStyle::visualAlignment(layoutDirection(), alignment()).testFlag(Qt::AlignRight);
        const qreal start = fromTheRight ? area.right() + 1 - width : area.left();
        if (caption.isRightToLeft()) {
            const qreal end =
                start + width - placing - std::min(0.0, metrics.rightBearing(caption.at(blanks)));
            setMask(QRegion(rect().adjusted(0, 0, int(std::ceil(end)) - rect().width(), 0)));
            return;
        }
        const qreal begin =
            start + placing + std::min(0.0, metrics.leftBearing(caption.at(blanks)));
        setMask(QRegion(rect().adjusted(int(std::floor(begin)), 0, 0, 0)));
    }
};

} // namespace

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

QLabel *label(QWidget *parent, const QString &caption)
{
    auto *const created = new Label(caption, parent);
    setSpokenName(created, caption);
    created->setWordWrap(true);
    created->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque, so that a label lying over another covers it.
    created->setAutoFillBackground(true);
    return created;
}

QPushButton *commandButton(QWidget *parent, const QString &caption)
{
    auto *const button = new QPushButton(caption, parent);
    setSpokenName(button, caption);
    // Enter and Esc press no button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace brelvane::design
