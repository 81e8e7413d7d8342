// The indoor tool panel: wall blueprint, floor and wall textures and sizes, and the environment light.
#pragma once

#include "DesignRecordIds.h"

#include <QMap>
#include <QVariant>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QLabel;

namespace Ui {
class IndoorEditorAction;
}

namespace ns_zarn {

// Owns no scene data: every choice goes to the world editor on the bus. The only thing
// it keeps is, per indoor scene, the floor and wall textures last chosen there, in the
// project settings array "Project/UiSetting/Indoor/Material" ("sceneObjectID",
// "floorMaterialName", "wallMaterialName"), so that the previews show them again.
class IndoorEditorAction : public QWidget {
    Q_OBJECT

public:
    // Button ids in the button group (7 is not used).
    enum ButtonId {
        FIRST_LIGHT = 0,
        LAST_LIGHT = 2,
        FIRST_WALL = 3,
        LAST_WALL = 6,
        FIRST_FLOOR = 8,
        LAST_FLOOR = 11,
    };
    // No indoor scene announced yet.
    static constexpr unsigned int NO_SCENE = design::NONE;

    explicit IndoorEditorAction(QWidget* parent = nullptr);
    ~IndoorEditorAction() override;

    // The white background the panel is given when it is made (PanelLook::paintWhite).
    void initWidgetStyle();

public Q_SLOTS:
    // Moves the light sliders to a loaded scene's light (each 0 to 1) without announcing it.
    void editEnvironmentLight(float fRed, float fGreen, float fBlue);
    void on_BlueprintBtn_clicked();
    void onButtonClicked(int nBtnId);
    void on_pEnvLightSlider_valueChanged(int);
    // Shows the textures last chosen in that scene.
    void currentIndoorSceneObjectID(unsigned int nObjID);

protected:
    // A press on a texture preview chooses a texture of the material library.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMessage();
    void initButtonsGroup();
    void createMappingTable();

    void chooseLibraryTexture(bool floor);
    // Remembers the texture name under key for the current scene.
    void storeTextureChoice(const QString& key, const QString& name);
    // The preview of a stored name: the first built-in button's icon when empty.
    void showStoredTexture(QLabel* preview, const QString& name, int firstButtonId);
    void announceSliderColour();
    // Send the size typed into its field, taken on Return or when the field is left.
    void applyWallTileSize();
    void applyWallHeight();
    void applyFloorTileSize();

    std::unique_ptr<Ui::IndoorEditorAction> m_Form;
    QButtonGroup* buttonGroup = nullptr;
    QMap<int, QVariant> mappingTable;
    bool isSettingLight = false;
    unsigned int currentSceneObjectId = NO_SCENE;
};

} // namespace ns_zarn
