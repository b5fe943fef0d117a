#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace brelvane {

// Tells what a desktop screen reader hears as it happens to a sink instead: a browser's
// screen readers, to whom Qt gives no accessibility tree, hear it through the page's live
// region. A notification that shows (a result: the games after a Draw, the odds) is told by its
// name; a secondary window that opens, by its reading. Watches the whole application while it
// lives.
class LiveRegionMirror final : public QObject
{
    Q_OBJECT
  public:
    using Sink = std::function<void(const QString &text)>;

    explicit LiveRegionMirror(Sink tell, QObject *parent = nullptr);
    ~LiveRegionMirror() override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    Sink tell_;
};

// What a screen reader reads of a window as it opens: its caption, its description and the
// texts it shows, in the order of its accessible tree, each said once.
QString spokenReading(QWidget &window);

} // namespace brelvane
