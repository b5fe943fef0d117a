#pragma once

#include "decoration.h"

namespace brelvane {

// A row-number picture: a red ball carrying the row's number in black on the window's grey.
class BallPicture final : public Decoration
{
    Q_OBJECT
  public:
    BallPicture(int number, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    const int number_;
};

} // namespace brelvane
