#include "window_design.h"

#include "design/design.h"
#include "textbox/text_box.h"
#include "widgets/ball_picture.h"
#include "widgets/decoration.h"
#include "widgets/option_button.h"
#include "widgets/program_icon.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <map>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

QString acceptedText(AcceptedRange range)
{
    //: The numbers a box accepts, as a screen reader reads them after the box's name: %1 is
    //: the least, %2 the most ("1 to 15").
    return QCoreApplication::translate("brelvane::WindowDesign", "%1 to %2")
        .arg(QString::number(range.least), QString::number(range.most));
}

} // namespace

QString controlName(const ControlDesign &control, int copy)
{
    const QLatin1String name(control.name);
    if (control.count == 1) {
        return name;
    }
    qsizetype digits = name.size();
    while (digits > 0 && QChar(name.at(digits - 1)).isDigit()) {
        --digits;
    }
    return name.first(digits) + QString::number(name.sliced(digits).toInt() + copy);
}

namespace {

QWidget *make(const ControlDesign &control, const QString &caption, int number, QWidget *parent)
{
    switch (control.kind) {
    case ControlKind::Label:
        return design::label(parent, caption);
    case ControlKind::TextBox: {
        auto *const box = new TextBox(parent);
        box->setText(caption);
        return box;
    }
    case ControlKind::OptionButton:
        return new OptionButton(caption, parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::CommandButton:
        return design::commandButton(parent, caption);
    case ControlKind::Ball:
        return new BallPicture(number, parent);
    case ControlKind::Line:
        return new Decoration(Decoration::Kind::Line, Decoration::tr("Line"), parent);
    }
    return nullptr;
}

// Where a control stands in a parent of the width given: the design's place, or in a language
// written from right to left, that place seen in a mirror (Qt mirrors its layouts, not what is
// placed by hand).
QRect geometryOf(const ControlDesign &control, int copy, int parentWidth,
                 Qt::LayoutDirection direction)
{
    QRect twips = control.twips.translated(0, control.pitchTwips * copy);
    if (control.kind == ControlKind::Line) {
        // Centred on the client area's top edge: only the lower half of its thickness shows.
        twips.setHeight((twips.height() + design::TwipsPerPixel) / 2);
    }
    QRect pixels = design::px(twips);
    if (direction == Qt::RightToLeft) {
        pixels.moveLeft(parentWidth - pixels.left() - pixels.width());
    }
    return pixels;
}

void applyTraits(QWidget *widget, Traits traits)
{
    if (traits.testFlag(Trait::Centred)) {
        if (auto *const label = qobject_cast<QLabel *>(widget)) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        } else if (auto *const box = qobject_cast<TextBox *>(widget)) {
            box->setAlignment(Qt::AlignCenter);
        }
    }
    if (traits.testFlag(Trait::NoTabStop)) {
        widget->setFocusPolicy(Qt::ClickFocus);
    }
    if (traits.testFlag(Trait::Locked)) {
        qobject_cast<TextBox *>(widget)->setReadOnly(true);
    }
    if (traits.testFlag(Trait::Number)) {
        widget->setInputMethodHints(Qt::ImhPreferNumbers);
    }
    if (traits.testFlag(Trait::LeftToRight)) {
        // Set on the box itself, not marked in its text, which Copy takes as it is.
        widget->setLayoutDirection(Qt::LeftToRight);
    }
    if (traits.testFlag(Trait::Hidden)) {
        widget->setVisible(false);
    }
    if (traits.testFlag(Trait::ClosesWindow)) {
        auto *const window = qobject_cast<QDialog *>(widget->window());
        QObject::connect(qobject_cast<QPushButton *>(widget), &QPushButton::clicked, window,
                         &QDialog::accept);
    }
}

// Tab moves through the controls that take the focus by it, in the order of their positions.
void setTabOrder(std::multimap<int, QWidget *> byPosition)
{
    std::erase_if(byPosition, [](const auto &entry) {
        return (entry.second->focusPolicy() & Qt::TabFocus) == 0;
    });
    if (byPosition.empty()) {
        return;
    }
    QWidget *previous = nullptr;
    for (const auto &[position, control] : byPosition) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
    byPosition.begin()->second->setFocus();
}

bool isWindowless(const QObject *control)
{
    return qobject_cast<const QLabel *>(control) != nullptr ||
           qobject_cast<const Decoration *>(control) != nullptr;
}

// Lays the labels, pictures and lines of a container beneath the other controls they overlap,
// keeping their own order among themselves: the designs' platform draws such windowless
// controls on the face of their container, under every other control.
void stackAsDesigned(QWidget *container)
{
    QList<QWidget *> windowless;
    for (QObject *const child : container->children()) {
        if (isWindowless(child)) {
            windowless << static_cast<QWidget *>(child);
        }
    }
    // Lowered from the topmost down, each ends beneath the one lowered before it: the group
    // keeps its order at the bottom of the stack.
    for (auto control = windowless.rbegin(); control != windowless.rend(); ++control) {
        (*control)->lower();
    }
}

} // namespace

BuiltControls detail::buildWindow(QWidget *window, QWidget *client,
                                  const WindowDesign &windowDesign,
                                  std::span<const ControlDesign> controls)
{
    const char *const context = window->metaObject()->className();
    const auto translated = [context](const char *text) {
        return text != nullptr ? QCoreApplication::translate(context, text) : QString();
    };

    window->setObjectName(QLatin1String(windowDesign.name));
    window->setWindowTitle(translated(windowDesign.caption));
    giveProgramIconOnceShown(window);
    window->setWindowFlags(window->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           windowDesign.titleBar);
    client->setFont(design::font(windowDesign.face));
    if (windowDesign.back) {
        design::setBackColour(client, *windowDesign.back);
    }
    if (windowDesign.fore) {
        design::setForeColour(client, *windowDesign.fore);
    }

    // The client area is the design's size from the start; a frame is placed before what it holds.
    const int clientWidth = design::px(windowDesign.clientTwips).width();
    const auto parentWidth = [client, clientWidth](const QWidget *parent) {
        return parent == client ? clientWidth : parent->width();
    };
    const Qt::LayoutDirection direction = window->layoutDirection();
    std::map<QLatin1String, QWidget *> frames;
    std::multimap<int, QWidget *> byTabPosition;
    std::vector<std::vector<QWidget *>> built;
    for (const ControlDesign &control : controls) {
        std::vector<QWidget *> &copies = built.emplace_back();
        QWidget *const parent =
            control.frame != nullptr ? frames.at(QLatin1String(control.frame)) : client;
        for (int copy = 0; copy < control.count; ++copy) {
            const int number = copy + 1;
            // A box's text is data, the same in every language.
            const QString caption = control.kind == ControlKind::TextBox
                                        ? QLatin1String(control.caption)
                                        : translated(control.caption);
            QWidget *const widget = make(control, caption, number, parent);
            widget->setObjectName(controlName(control, copy));
            widget->setGeometry(geometryOf(control, copy, parentWidth(parent), direction));
            widget->setFont(control.face.points > 0 ? design::font(control.face) : client->font());
            if (control.fore) {
                design::setForeColour(widget, *control.fore);
            }
            if (control.back) {
                design::setBackColour(widget, *control.back);
            }
            if (control.spokenName != nullptr) {
                QString spoken = translated(control.spokenName);
                widget->setAccessibleName(control.count > 1 ? spoken.arg(number) : spoken);
            }
            if (control.accepts) {
                widget->setAccessibleDescription(acceptedText(*control.accepts));
            }
            applyTraits(widget, control.traits);
            copies.push_back(widget);
            if (control.kind == ControlKind::Frame) {
                frames.emplace(QLatin1String(control.name), widget);
            }
            if (control.tab >= 0) {
                byTabPosition.emplace(control.tab + copy, widget);
            }
        }
    }
    setTabOrder(std::move(byTabPosition));
    stackAsDesigned(client);
    for (const auto &[name, frame] : frames) {
        stackAsDesigned(frame);
    }

    // The design's client area, with a main window's menu bar above it.
    QSize size = design::px(windowDesign.clientTwips);
    if (auto *const mainWindow = qobject_cast<QMainWindow *>(window)) {
        size += QSize(0, mainWindow->menuBar()->sizeHint().height());
    }
    window->resize(size);
    // Where the design opens the window on the screen; right to left, as far from the screen's
    // right edge.
    QPoint opening = design::px(windowDesign.openingTwips);
    if (direction == Qt::RightToLeft) {
        const QRect screen = window->screen()->geometry();
        opening.setX(screen.left() + screen.width() - (opening.x() - screen.left()) - size.width());
    }
    window->move(opening);
    return BuiltControls(std::move(built));
}

} // namespace brelvane
