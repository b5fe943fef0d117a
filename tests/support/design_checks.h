#pragma once

#include "design/faces.h"
#include "textbox/text_box.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace brelvane::testing {

// The text a control shows: a label's caption, a box's text, a button's caption, a frame's title.
inline QString caption(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        return label->text();
    }
    if (const auto *box = qobject_cast<const brelvane::TextBox *>(widget)) {
        return box->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        return button->text();
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        return frame->title();
    }
    return {};
}

// Columns of a design table: name, caption, geometry, font face asked for, points, bold.
inline void addDesignColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
}

// A row of a design table, tagged with the control's name unless given a tag of its own.
inline QTestData &addDesignRow(const char *name, const QString &caption, const QRect &geometry,
                               const QString &family, qreal points, bool bold = false,
                               const char *tag = nullptr)
{
    return QTest::newRow(tag != nullptr ? tag : name)
           << QString::fromLatin1(name) << caption << geometry << family << points << bold;
}

// Checks the current row of a design table against the window's control of that name.
inline void checkDesignRow(const QWidget *window)
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);

    const auto *const widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(testing::caption(widget), caption);
    QCOMPARE(widget->geometry(), geometry);
    // The design's face, or the face that stands in for it here.
    QCOMPARE(widget->font().family(), design::familyFor(family));
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    QVERIFY(!widget->font().italic());
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
}

} // namespace brelvane::testing
