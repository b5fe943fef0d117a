#include "look.h"

#include "colours.h"
#include "faces.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace brelvane::design {
namespace {

// The classic bevel of a grey face: white above and left, dark grey and black below and right.
constexpr QColor Midlight{223, 223, 223};
constexpr QColor Mid{160, 160, 160};
// The classic selection: white text on navy.
constexpr QColor Navy{0, 0, 128};
constexpr QColor TooltipYellow{255, 255, 225};

// Qt's Fusion style. Fusion keeps the buttons it has drawn in a cache keyed by their palette's
// cache key, and Qt gives the application's palette a new key in every window it opens: each
// button would be drawn afresh at every opening. A button in the design's colours is drawn with
// one palette of those colours, so its picture is drawn once and reused.
class DesignStyle final : public QProxyStyle
{
  public:
    DesignStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , designPalette_(design::palette())
    {}

    QPalette standardPalette() const override { return designPalette_; }

    // A touch screen's keyboard opens at the first tap on a box, as a phone's own boxes open it,
    // not only at a second one.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_RequestSoftwareInputPanel) {
            return RSIP_OnMouseClick;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *const button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (button != nullptr && button->palette == designPalette_) {
            QStyleOptionButton inDesignColours = *button;
            inDesignColours.palette = designPalette_;
            QProxyStyle::drawPrimitive(element, &inDesignColours, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

  private:
    const QPalette designPalette_;
};

} // namespace

QPalette palette()
{
    QPalette result(colours::Black, colours::FaceGrey, colours::White, colours::DarkGrey, Mid,
                    colours::Black, colours::White, colours::White, colours::FaceGrey);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        result.setColor(group, QPalette::ButtonText, colours::Black);
        result.setColor(group, QPalette::Midlight, Midlight);
        result.setColor(group, QPalette::Shadow, colours::Black);
        result.setColor(group, QPalette::Highlight, Navy);
        result.setColor(group, QPalette::HighlightedText, colours::White);
        result.setColor(group, QPalette::AlternateBase, Midlight);
        result.setColor(group, QPalette::ToolTipBase, TooltipYellow);
        result.setColor(group, QPalette::ToolTipText, colours::Black);
        result.setColor(group, QPalette::PlaceholderText, colours::DarkGrey);
        result.setColor(group, QPalette::Link, colours::Blue);
        result.setColor(group, QPalette::LinkVisited, Navy);
    }
    // Disabled: grey text on the same faces, the classic greyed-out look.
    result.setColor(QPalette::Disabled, QPalette::WindowText, colours::DarkGrey);
    result.setColor(QPalette::Disabled, QPalette::Text, colours::DarkGrey);
    result.setColor(QPalette::Disabled, QPalette::ButtonText, colours::DarkGrey);
    result.setColor(QPalette::Disabled, QPalette::Base, colours::FaceGrey);
    result.setColor(QPalette::Disabled, QPalette::Midlight, Midlight);
    result.setColor(QPalette::Disabled, QPalette::Shadow, colours::Black);
    result.setColor(QPalette::Disabled, QPalette::Highlight, colours::DarkGrey);
    result.setColor(QPalette::Disabled, QPalette::HighlightedText, colours::FaceGrey);
    result.setColor(QPalette::Disabled, QPalette::PlaceholderText, colours::DarkGrey);
    result.setColor(QPalette::Disabled, QPalette::ToolTipBase, TooltipYellow);
    result.setColor(QPalette::Disabled, QPalette::ToolTipText, colours::DarkGrey);
    return result;
}

void keepTheDesktopsSettingsOut()
{
    QGuiApplication::setDesktopSettingsAware(false);
}

void installLook()
{
    addCarriedFaces();
    // A desktop style may draw its own colours over the palette (a dark theme's dark buttons);
    // Fusion paints with the palette. A palette set before, by a theme or by hand, gives way to
    // the style's.
    auto *const style = new DesignStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    // What the designs give no font of its own, a text box's context menu among them, takes
    // the designs' standard dialog face, as the menu bar does, not the desktop's (a qt6ct set-up
    // gives its large face to every menu). Setting the application's font drops the desktop
    // theme's fonts for each kind of control too.
    QApplication::setFont(font(DialogFace));
}

} // namespace brelvane::design
