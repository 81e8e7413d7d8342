// Fields that take what the designer typed when they are left, and the save's taking of the field in edit.
#include "fieldinedit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ns_zarn {

namespace {

// Lives as a child of its line edit: takes its text on Return and when it is left
// typed, and puts back the text it held when a typed one cannot be taken.
class LineEditTaker : public QObject {
public:
    LineEditTaker(QLineEdit& edit, const std::function<void()>& take)
        : QObject(&edit), m_Edit(edit), m_Take(take), m_Held(edit.text())
    {
        edit.installEventFilter(this);
        // A text set by the editor leaves the edit unmodified; a typed one modifies it.
        connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_Edit.isModified())
                m_Held = text;
        });
        connect(&edit, &QLineEdit::returnPressed, this, &LineEditTaker::takeText);
        // Return is followed by editingFinished too, with the text taken by then; Qt
        // announces editingFinished at every leave, typed or not, with an acceptable text.
        connect(&edit, &QLineEdit::editingFinished, this, [this] {
            if (m_Edit.isModified())
                takeText();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A context menu of the edit's own takes the focus while the designer still types.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            m_Edit.isModified() && !m_Edit.hasAcceptableInput())
            m_Edit.setText(m_Held);
        return QObject::eventFilter(watched, event);
    }

private:
    void takeText()
    {
        m_Edit.setModified(false);
        m_Held = m_Edit.text();
        m_Take();
    }

    QLineEdit& m_Edit;
    const std::function<void()> m_Take;
    // The text before the designer typed: the one the editor set or the edit took last.
    QString m_Held;
};

} // namespace

void takeOnReturnOrLeave(QLineEdit& edit, const std::function<void()>& take)
{
    new LineEditTaker(edit, take);
}

void takeFieldInEdit()
{
    QWidget* focus = QApplication::focusWidget();
    // A widget in a graphics view (the property frame) has its focus through the proxy
    // the view's scene has focused.
    const auto* view = qobject_cast<QGraphicsView*>(focus);
    auto* proxy = view != nullptr && view->scene() != nullptr
                      ? qgraphicsitem_cast<QGraphicsProxyWidget*>(view->scene()->focusItem())
                      : nullptr;
    QWidget* field = proxy != nullptr && proxy->widget() != nullptr ? proxy->widget()->focusWidget() : focus;
    // Only a field that takes typing holds a value typed but not taken; other widgets
    // (the world editor's view) keep their focus undisturbed.
    if (field == nullptr || !field->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    if (proxy != nullptr) {
        proxy->clearFocus();
        proxy->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QPointer<QWidget> left(field);
    field->clearFocus();
    // Back to the field, or, when leaving closed it, to the nearest widget round it
    // that takes the focus (the view of a closed item editor).
    for (QWidget* back = left.data(); back != nullptr && QApplication::focusWidget() == nullptr;
         back = back->parentWidget())
        if (back->isVisible() && back->isEnabled() && back->focusPolicy() != Qt::NoFocus)
            back->setFocus(Qt::OtherFocusReason);
}

} // namespace ns_zarn
