// The trigger's related-object list: filling it, the buttons, and clearing the choice by clicking beside the items.
#include "triggerrelatedobjectselectwidget.h"

#include "ui_triggerrelatedobjectselectwidget.h"
#include "worldeditorlog.h"

#include <QMouseEvent>

namespace ns_zarn {

TriggerRelatedObjectSelectWidget::TriggerRelatedObjectSelectWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::TriggerRelatedObjectSelectWidget>())
{
    m_pUi->setupUi(this);
    // Single selection keeps at most one chosen object, which Apply reads as the front of the
    // selected items.
    m_pUi->pObjDisplayListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pUi->pObjDisplayListWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Mouse presses on an item view arrive at its viewport, not at the list itself, so the filter
    // watches the viewport.
    m_pUi->pObjDisplayListWidget->viewport()->installEventFilter(this);
}

TriggerRelatedObjectSelectWidget::~TriggerRelatedObjectSelectWidget() = default;

void TriggerRelatedObjectSelectWidget::setObjectSelectList(const QMap<unsigned int, QString>& objects,
                                                           unsigned int nTriggerID, unsigned int nRelatedID)
{
    qCDebug(lcWorldEditor) << "TriggerRelatedObjectSelectWidget::setObjectSelectList" << objects.size();
    QListWidget* list = m_pUi->pObjDisplayListWidget;
    // The list is rebuilt from scratch on each call; clear deletes the previous items.
    list->clear();
    m_nRelatedID = nRelatedID;
    m_nTriggerID = nTriggerID;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        auto* item = new QListWidgetItem(it.value());
        item->setData(OBJECT_ID_ROLE, it.key());
        list->addItem(item);
        // A related id that is none of the keys leaves no item current. QMap iterates in ascending
        // key order, so the items appear sorted by object id, not by name.
        if (it.key() == nRelatedID)
            list->setCurrentItem(item);
    }
}

bool TriggerRelatedObjectSelectWidget::eventFilter(QObject* watched, QEvent* event)
{
    QListWidget* list = m_pUi->pObjDisplayListWidget;
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press that hits no item clears the choice, so a following Apply would send
        // design::NONE.
        if (list->itemAt(press->pos()) == nullptr)
            list->clearSelection();
    }
    // The base result is returned, so the press still reaches the list after the selection was
    // cleared.
    return QWidget::eventFilter(watched, event);
}

void TriggerRelatedObjectSelectWidget::on_pClearBtn_clicked()
{
    m_pUi->pObjDisplayListWidget->clearSelection();
}

void TriggerRelatedObjectSelectWidget::on_pApplyBtn_clicked()
{
    const QList<QListWidgetItem*> chosen = m_pUi->pObjDisplayListWidget->selectedItems();
    // For example, with related id 5 and the selection cleared, selected is design::NONE, which
    // differs from 5, so the signal carries NONE. An unchanged choice emits nothing, but the menu
    // still hides.
    const unsigned int selected = chosen.isEmpty() ? design::NONE : chosen.front()->data(OBJECT_ID_ROLE).toUInt();
    if (selected != m_nRelatedID)
        Q_EMIT relatedObjectSelected(m_nTriggerID, selected);
    Q_EMIT hideMenu();
}

void TriggerRelatedObjectSelectWidget::on_pCloseBtn_clicked()
{
    Q_EMIT hideMenu();
}

} // namespace ns_zarn
