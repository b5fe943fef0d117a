#pragma once

#include <QWidget>

namespace brelvane {

// A control that only decorates its window, a picture or a line. Assistive technologies learn
// what it is and skip it: the controls beside it carry what it shows.
class Decoration : public QWidget
{
    Q_OBJECT
  public:
    enum class Kind
    {
        Picture,
        Line
    };

    Decoration(Kind kind, const QString &description, QWidget *parent);
    Kind kind() const { return kind_; }

  private:
    const Kind kind_;
};

} // namespace brelvane
