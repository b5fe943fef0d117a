#pragma once

#include <QWidget>

namespace brelvane {

// Tells screen readers a result the moment it appears, where no focus moves to it: the games
// after a Draw, the odds after a calculation. It is an invisible notification, as a desktop's
// notices are, which a screen reader speaks when it shows; it shows only for the moment it takes
// to tell them, so nothing of it is seen, kept or reached later.
class Announcer final : public QWidget
{
    Q_OBJECT
  public:
    // The longest text told at once: a person listens to a few sentences, not to megabytes.
    static constexpr qsizetype LongestText = 1000;

    explicit Announcer(QWidget *parent);

    // Tells the text, cut to LongestText characters with a word that says so.
    void announce(const QString &text);
    // What was told last, as a screen reader reads it.
    QString text() const { return text_; }

  private:
    QString text_;
};

} // namespace brelvane
