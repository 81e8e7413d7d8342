// The entity panel in a window of its own on the Harbour sample, with the world editor answering on the bus.
#pragma once

#include "HarbourFixture.h"
#include "entitypanel/battleentitymanagertabwidget.h"
#include "entitypanel/entitykinds.h"
#include "entitypanel/resourcemanagewidget.h"
#include "entitypanel/sceneentitymanagerstackedwidget.h"
#include "entitypanel/sceneentitymanagertreewidget.h"
#include "entitypanel/scenewaypointtreewidget.h"
#include "redoundomanager/dataspheremanager.h"

#include <QButtonGroup>
#include <QTreeWidget>

#include <memory>

namespace ns_zarn::test {

using entitykind::Kind;

// The panel is made before the scene loads, so it hears every entity placed; the
// scene's undo sphere is the current edit sphere.
class EntityPanel : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_Panel = std::make_unique<ResourceManageWidget>();
        m_Panel->resize(282, 478);
        m_Panel->show();
        showView();
        DataSphereManager::getInstance()->setCurrentEditSphere(m_Sphere);
        if (m_bLoadOnSetUp)
            loadHarbour();
    }
    void TearDown() override
    {
        m_Panel.reset();
        HarbourFixture::TearDown();
    }
    SceneEntityManagerStackedWidget& lists() const { return *m_Panel->entityLists(); }
    SceneEntityManagerTreeWidget& list(Kind kind) const { return *lists().list(kind); }
    static QStringList names(const QTreeWidget& tree)
    {
        QStringList out;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            out << tree.topLevelItem(i)->text(0);
        out.sort();
        return out;
    }
    static QStringList selectedNames(const QTreeWidget& tree)
    {
        QStringList out;
        for (const QTreeWidgetItem* item : tree.selectedItems())
            out << item->text(0);
        out.sort();
        return out;
    }
    int checkedKind() const { return m_Panel->kindButtons()->checkedId(); }

    std::unique_ptr<ResourceManageWidget> m_Panel;
    // Cleared by tests that watch the load itself.
    bool m_bLoadOnSetUp = true;
};

} // namespace ns_zarn::test
