// The road of a new outdoor scene on the Harbour sample: made from the scene tree, it
// announces its terrain texture, sky and water into the outdoor tool panel of the edit
// tool dock, which then shows the scene's pages.
#include "SceneTreeFixture.h"

#include "app/edittoolresource.h"
#include "toolpanels/outdoorlightskyboxwidget.h"
#include "messagehandler/messagehandler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace ns_zarn::test {
namespace {

class OutdoorToolsRoad : public SceneTreeFixture {
protected:
    void SetUp() override
    {
        SceneTreeFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_Dock = std::make_unique<EditToolResource>();
        m_Dock->resize(341, 720);
        m_Dock->show();
    }
    void TearDown() override
    {
        m_Dock.reset();
        SceneTreeFixture::TearDown();
    }
    template <typename T>
    T& control(const char* name) const
    {
        T* found = m_Dock->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // A control on a page of the outdoor tool panel ("page" to "page_4").
    template <typename T>
    T& on(const char* pageName, const char* name) const
    {
        auto* page = control<QWidget>("pOutdoorEditorMenu").findChild<QWidget*>(pageName);
        T* found = page != nullptr ? page->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << pageName << " " << name;
        return *found;
    }

    std::unique_ptr<EditToolResource> m_Dock;
};

TEST_F(OutdoorToolsRoad, ANewOutdoorSceneAnnouncesItsTextureSkyAndWaterIntoThePanels)
{
    buildTree();
    // Water values of another scene, which the new one must replace.
    on<QSlider>("page_3", "pRedSlider").setValue(3);
    m_Dialogs.answerDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText("Dunes");
        dialog.findChild<QLineEdit*>("sizeLineEdit")->setText("100");
        auto* sky = dialog.findChild<QComboBox*>("templateCombo");
        sky->setCurrentIndex(1);
        auto* texture = dialog.findChild<QComboBox*>("textureCombo");
        texture->setCurrentIndex(texture->findData("outdoorterrain_6.png"));
        dialog.findChild<QPushButton*>("OKBtn")->click();
        return int(QDialog::Accepted);
    });
    choose(m_Tree->rootItem(), {"New Outdoor Scene..."});
    processEvents();

    EXPECT_EQ(m_Dock->toolPage(), 1) << "the outdoor tools for an outdoor scene";
    // The terrain: the chosen texture in layer 0, the default spares in the others.
    QStringList slots;
    for (int row = 0; row < 5; ++row)
        slots << on<QToolButton>("page", qPrintable(QString("pSelectedMatBtn%1").arg(row))).toolTip();
    EXPECT_EQ(slots, (QStringList{"outdoorterrain_6.png", "outdoorterrain_7.png", "outdoorterrain_3.png",
                                  "outdoorterrain_4.png", "outdoorterrain_10.png"}));
    // The sky of the template.
    auto& outer = on<QComboBox>("page_4", "OuterSkyBoxComboBox");
    EXPECT_EQ(outer.currentData(OutdoorLightSkyBoxWidget::SkyBoxNameRole).toString(), "Sky_day");
    // The default water record, on the controls' scales.
    EXPECT_EQ(on<QSlider>("page_3", "pRedSlider").value(), 110);
    EXPECT_EQ(on<QSlider>("page_3", "pFlowSpeedSlider").value(), 100);
    EXPECT_EQ(on<QSlider>("page_3", "pHeightSlider").value(), -5);
    EXPECT_EQ(on<QSlider>("page_3", "pTransparencySlider").value(), 100);

    // The tools stay off until the designer picks one.
    auto& pages = *control<QWidget>("pOutdoorEditorMenu").findChild<QStackedWidget*>("stackedWidget");
    EXPECT_FALSE(pages.isEnabled());
    QTest::mouseClick(&control<QToolButton>("pMaterialBtn"), Qt::LeftButton);
    EXPECT_TRUE(pages.isEnabled());
    processEvents();
    EXPECT_FALSE(screenshot(*m_Dock, "edit-tool-dock-outdoor").isNull());
}

} // namespace
} // namespace ns_zarn::test
