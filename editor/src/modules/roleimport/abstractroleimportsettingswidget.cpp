// The selectable rows of the character import dialog and their manager.
#include "abstractroleimportsettingswidget.h"

#include "roleimportlog.h"

#include <QMouseEvent>
#include <QPainter>

namespace ns_zarn {

namespace {
// Registers the row pointer type under its spelled name at static initialisation, so signals
// carrying it can be queued or stored in a QVariant.
const int rowPointerRegistered =
    qRegisterMetaType<AbstractRoleImportSettingsWidget*>("AbstractRoleImportSettingsWidget*");
} // namespace

AbstractRoleImportSettingsWidget::AbstractRoleImportSettingsWidget(QWidget* parent) : QWidget(parent)
{
    // Referencing the registration keeps it from being dropped as an unused variable.
    Q_UNUSED(rowPointerRegistered);
    // The row filters its own events; derived rows install the same filter on their child
    // controls, so a press on a field also selects the row.
    installEventFilter(this);
}

void AbstractRoleImportSettingsWidget::setSelected(bool selected)
{
    // Setting the same state again does nothing, so the row announces itself at most once per
    // selection.
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    if (selected)
        Q_EMIT settingsWidgetSelected(this);
    // repaint redraws at once, so the highlight follows the change before control returns.
    repaint();
}

void AbstractRoleImportSettingsWidget::clearSelection()
{
    if (!m_bSelected)
        return;
    m_bSelected = false;
    repaint();
}

bool AbstractRoleImportSettingsWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A left press only selects a row that is not selected yet.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        !m_bSelected) {
        m_bSelected = true;
        Q_EMIT settingsWidgetSelected(this);
        repaint();
    }
    // The base result is returned, so the press still goes on to the control that was clicked.
    return QWidget::eventFilter(watched, event);
}

void AbstractRoleImportSettingsWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bSelected ? QColor(QStringLiteral("#6495ED")) : QColor(Qt::white));
}

AbstractSettingsWidgetManager::AbstractSettingsWidgetManager(QObject* parent) : QObject(parent) {}

AbstractSettingsWidgetManager::~AbstractSettingsWidgetManager()
{
    // Rows that have a parent belong to that parent's widget tree; only parentless rows, whether
    // recycled or never placed, are deleted here.
    for (AbstractRoleImportSettingsWidget* widget : qAsConst(m_lstAllWidgets))
        if (widget->parent() == nullptr)
            delete widget;
}

// The search compares each row's index, not its position; the manager keeps the two equal.
AbstractRoleImportSettingsWidget* AbstractSettingsWidgetManager::settingsWidgetAt(int index) const
{
    for (AbstractRoleImportSettingsWidget* widget : m_lstWidgets)
        if (widget->index() == index)
            return widget;
    return nullptr;
}

void AbstractSettingsWidgetManager::removeSettingsWidget(AbstractRoleImportSettingsWidget* widget)
{
    const int position = m_lstWidgets.indexOf(widget);
    if (position < 0)
        return;
    // Dropping the parent marks the row as recycled, which is how takeRecycledWidget finds it
    // again; Qt also hides a widget whose parent changes.
    widget->setParent(nullptr);
    // Example: with rows 0 to 3 and row 1 removed, rows 2 and 3 become 1 and 2 and lose their
    // highlight; row 0 is then selected as the neighbour.
    for (int i = position + 1; i < m_lstWidgets.size(); ++i) {
        AbstractRoleImportSettingsWidget* later = m_lstWidgets.at(i);
        later->setIndex(later->index() - 1);
        later->clearSelection();
    }
    m_lstWidgets.removeAt(position);
    if (!m_lstWidgets.isEmpty())
        m_lstWidgets.at(qMax(position - 1, 0))->setSelected(true);
    // Index -1 and emptied controls leave the row ready to be handed out again.
    widget->setIndex(-1);
    widget->resetSettings();
}

void AbstractSettingsWidgetManager::settingsWidgetSelected(AbstractRoleImportSettingsWidget* widget)
{
    if (widget == nullptr)
        return;
    qCDebug(lcRoleImport) << "settingsWidgetSelected" << m_pCurrentWidget;
    AbstractRoleImportSettingsWidget* previous = m_pCurrentWidget;
    // The old row's highlight is cleared silently, so it does not re-enter this slot.
    if (previous != nullptr && previous != widget)
        previous->clearSelection();
    // m_pCurrentWidget changes only after the signal, so handlers still see the old row through
    // currentSettingsWidget().
    Q_EMIT settingsWidgetSelectChanged(widget, previous);
    m_pCurrentWidget = widget;
}

AbstractRoleImportSettingsWidget* AbstractSettingsWidgetManager::takeRecycledWidget()
{
    for (AbstractRoleImportSettingsWidget* widget : qAsConst(m_lstAllWidgets)) {
        // A recycled row is one without a parent that is not in the list in use.
        if (widget->parent() == nullptr && !m_lstWidgets.contains(widget)) {
            // The index is set to the list size before appending, so it equals the row's position.
            widget->setIndex(m_lstWidgets.size());
            m_lstWidgets.append(widget);
            return widget;
        }
    }
    return nullptr;
}

void AbstractSettingsWidgetManager::adoptNewWidget(AbstractRoleImportSettingsWidget* widget)
{
    // The index is taken before the append, so a new row at the end has index equal to its
    // position; m_lstAllWidgets keeps every row ever made, for recycling and for the destructor.
    widget->setIndex(m_lstWidgets.size());
    m_lstAllWidgets.append(widget);
    m_lstWidgets.append(widget);
}

} // namespace ns_zarn
