// The list inside the trigger's "Select Trigger Related Object" menu: the meshes and characters a trigger may name.
#pragma once

#include "DesignRecordIds.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TriggerRelatedObjectSelectWidget;
}

namespace ns_zarn {

// Shows the candidates by name (object id as item data of role 1256), preselects the
// trigger's current related object and, on Apply, asks for a changed choice to be
// written. Both buttons close the menu it sits in. GUI thread only.
class TriggerRelatedObjectSelectWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int OBJECT_ID_ROLE = 1256;

    explicit TriggerRelatedObjectSelectWidget(QWidget* parent);
    ~TriggerRelatedObjectSelectWidget() override;

    void setObjectSelectList(const QMap<unsigned int, QString>& objects, unsigned int nTriggerID,
                             unsigned int nRelatedID);
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void relatedObjectSelected(uint nTriggerID, uint nSelectObjID);
    void hideMenu();

private Q_SLOTS:
    void on_pClearBtn_clicked();
    void on_pApplyBtn_clicked();
    void on_pCloseBtn_clicked();

private:
    std::unique_ptr<Ui::TriggerRelatedObjectSelectWidget> m_pUi;
    unsigned int m_nRelatedID = design::NONE;
    unsigned int m_nTriggerID = design::NONE;
};

} // namespace ns_zarn
