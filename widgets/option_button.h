#pragma once

#include <QRadioButton>

namespace brelvane {

// An option button whose caption wraps at word boundaries within its box, its circle centred
// vertically beside the text, as the designs lay them out. The option buttons of one frame
// exclude each other, and Tab visits each of them.
class OptionButton final : public QRadioButton
{
    Q_OBJECT
  public:
    OptionButton(const QString &caption, QWidget *parent);

    // Where the caption is drawn: beside the circle (right of it, or right to left, left of
    // it), to the button's edges.
    QRect captionRect() const;
    // Where the circle is drawn, centred from top to bottom.
    QRect indicatorRect() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace brelvane
