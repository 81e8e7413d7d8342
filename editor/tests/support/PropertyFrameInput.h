// Typing into a field of the entity property frame, which the edit tool dock shows in a graphics view.
#pragma once

#include "app/edittoolresource.h"
#include "propertyframe/entitypropertyeditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QTest>

namespace ns_zarn::test {

// Clicks into the field where the dock's view shows it (scrolled into sight first, as
// the designer scrolls to it), as the designer does, and types over what it shows,
// without Return. The dock's window must be shown and active.
inline void TypeIntoFrameField(EditToolResource& dock, QWidget& field, const QString& text)
{
    QGraphicsView* view = dock.embeddedView();
    EntityPropertyEditor& frame = *dock.propertyFrame();
    const QRectF place =
        frame.graphicsProxyWidget()->mapRectToScene(QRectF(field.mapTo(&frame, QPoint(0, 0)), QSizeF(field.size())));
    view->ensureVisible(place, 0, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(place.center()));
    // The keys go where the click put the focus.
    ASSERT_EQ(QApplication::focusWidget(), view);
    ASSERT_TRUE(field.hasFocus());
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
}

} // namespace ns_zarn::test
