#pragma once

#include <QRadioButton>

namespace brelvane {

// An option button whose caption wraps at word boundaries within its box, its circle centred
// vertically beside the text, as the designs lay them out. A click always selects it.
class OptionButton final : public QRadioButton
{
    Q_OBJECT
  public:
    OptionButton(const QString &caption, QWidget *parent);

    // The two buttons of a frame exclude each other. Qt's own grouping would take one of them
    // out of the tab order, so the pair keeps its exclusivity itself.
    static void MakePair(OptionButton *first, OptionButton *second);

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void nextCheckState() override;

  private:
    QRect IndicatorRect() const;
    QRect CaptionRect() const;
};

} // namespace brelvane
