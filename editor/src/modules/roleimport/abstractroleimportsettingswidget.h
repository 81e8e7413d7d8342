// The selectable rows of the character import dialog and the manager that hands them out and keeps their order.
#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

namespace ns_zarn {

// One row of a list in the character import dialog. A left press on the row or on a
// control it filters selects it; a selected row paints itself highlighted.
class AbstractRoleImportSettingsWidget : public QWidget {
    Q_OBJECT

public:
    explicit AbstractRoleImportSettingsWidget(QWidget* parent = nullptr);

    // The position in its manager's list, -1 while the row is in no list.
    int index() const { return m_nIndex; }
    void setIndex(int index) { m_nIndex = index; }
    bool isSelected() const { return m_bSelected; }
    // Selecting announces the row; clearing announces nothing.
    void setSelected(bool selected);
    // Empties the row's controls for reuse.
    virtual void resetSettings() = 0;

    // Clears the highlight without announcing it (the manager's choice of another row).
    void clearSelection();

Q_SIGNALS:
    void settingsWidgetSelected(ns_zarn::AbstractRoleImportSettingsWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nIndex = -1;
    bool m_bSelected = false;
};

// Hands out rows (new or recycled), keeps their indexes equal to their positions and
// knows the current row. Rows the editor takes out of its layout come back without a
// parent and are reused by the next getSettingsWidget; the manager deletes those
// without a parent when it goes.
class AbstractSettingsWidgetManager : public QObject {
    Q_OBJECT

public:
    explicit AbstractSettingsWidgetManager(QObject* parent = nullptr);
    ~AbstractSettingsWidgetManager() override;

    // Announces the rows' pending edits.
    virtual void applyChanges() = 0;
    // A row appended to the list.
    virtual AbstractRoleImportSettingsWidget* getSettingsWidget() = 0;

    int settingsWidgetCount() const { return m_lstWidgets.size(); }
    // The row in use with that index; null when none has it.
    AbstractRoleImportSettingsWidget* settingsWidgetAt(int index) const;
    QList<AbstractRoleImportSettingsWidget*> settingsWidgets() const { return m_lstWidgets; }
    AbstractRoleImportSettingsWidget* currentSettingsWidget() const { return m_pCurrentWidget; }
    void setCurrentSettingsWidget(AbstractRoleImportSettingsWidget* widget) { m_pCurrentWidget = widget; }
    // Detaches the row, renumbers the rows after it and selects its neighbour.
    void removeSettingsWidget(AbstractRoleImportSettingsWidget* widget);

Q_SIGNALS:
    void settingsWidgetSelectChanged(ns_zarn::AbstractRoleImportSettingsWidget* pCurrentSelectedWidget,
                                     ns_zarn::AbstractRoleImportSettingsWidget* pPreSelectedWidget = nullptr);

protected Q_SLOTS:
    virtual void settingsWidgetSelected(ns_zarn::AbstractRoleImportSettingsWidget* widget);

protected:
    // A recycled row (no parent, waiting for reuse), or null when there is none;
    // a recycled row is appended to the list.
    AbstractRoleImportSettingsWidget* takeRecycledWidget();
    // Appends a new row to both lists.
    void adoptNewWidget(AbstractRoleImportSettingsWidget* widget);

private:
    QList<AbstractRoleImportSettingsWidget*> m_lstAllWidgets;
    QList<AbstractRoleImportSettingsWidget*> m_lstWidgets;
    AbstractRoleImportSettingsWidget* m_pCurrentWidget = nullptr;
};

} // namespace ns_zarn

Q_DECLARE_METATYPE(ns_zarn::AbstractRoleImportSettingsWidget*)
