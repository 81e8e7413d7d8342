// The dialog that asks for a new indoor or outdoor scene's parameters and edits an existing scene's few changeable
// ones.
#pragma once

#include "worldeditortype.h"

#include <QColor>
#include <QDialog>
#include <QMap>
#include <QStringList>
#include <QVariant>

namespace Ui {
class IndoorSceneEditorDialog;
}

namespace ns_zarn {

// The scene parameters the dialog records for its edit mode and hands on.
struct SceneParamStruct {
    QString sSize;
    QString sTemplateName;
    QVariant vEnvironmentLight;
    QString sTexture;
    int nLayers = 0;
    unsigned int nTemplateIndex = 0;
};

// One class serves both kinds, fixed at construction: 5 indoor, 6 outdoor. The
// dialog touches no record: the scene tree gets its results through the dialog's
// signals, the world editor and the tool panels through the bus.
class IndoorSceneEditorDialog : public QDialog {
    Q_OBJECT
public:
    // The range the terrain precision must lie in.
    static constexpr int MIN_PRECISION = 2;
    static constexpr int MAX_PRECISION = 2049;

    IndoorSceneEditorDialog(WORLD_EDITOR_TYPE type, QWidget* parent = nullptr);
    ~IndoorSceneEditorDialog() override;

    void setIsEditOldSceneItem(bool b);
    void setNameParamHide(bool b);
    void setOutdoorParamVisible(bool b);
    void setOutdoorRightMenuVisible(bool b);

    void setSceneName(const QString& name);
    void setSceneSize(const QString& size);
    void setSceneTemplate(const QString& templateName);
    void setSceneTemplate(unsigned int templateIndex);
    void setSceneTexture(const QString& caption);
    void setSceneEnvironmentLight(const QString& caption);
    void setSceneLayers(int layers);
    void setTerrian(int precision);
    // The light an indoor edit announces: the edited scene's own.
    void setEditedSceneLight(const QColor& light);
    void initSceneParamStruct();
    void setCustomSkyBoxMaterial();

    QString getSceneName() const;
    QString getSceneSize() const;
    QString getSceneTemplateName() const;
    QString getSceneTexture() const;
    QVariant getSceneEnvironmentLight() const;
    int getSceneLayers() const;

    // The precision cap for a side length: 2 to the power ceil(log2 side), plus 1.
    static int precisionCap(int side);

Q_SIGNALS:
    void createNewIndoorSceneName(const QString& sName, unsigned int sTempalteName);
    void createNewIndoorSceneParam(const QString& sSize, const QStringList& sTemplateList, const QVariant& sEnvLight);
    void createNewOutdoorSceneName(const QString& sName, unsigned int sTemplateName, unsigned short nPrecisousSize);
    void createNewOutdoorSceneParam(const QString& sSize, const QString& sTemplate, const QVariant& EnvLight,
                                    int nLayers, const QString& sTexture);
    void updateIndoorScene(unsigned int nTemplateIndex);
    void updateOutdoorScene(unsigned int nLength, unsigned int nWidth, unsigned int nTemplateIndex,
                            unsigned int nLayers);

private Q_SLOTS:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();
    void on_templateCombo_currentIndexChanged(int index);
    void on_pTerrianPrecisionComboBox_currentTextChanged(const QString& arg1);

private:
    void createIndoorTemplateMap();
    void createOutdootTemplateMap();
    void addLight(const QString& caption, const QColor& colour);
    // The file of the terrain texture listed at index: in the program's "Model/" folder.
    QString textureFile(int index) const;
    // The texture's icon in the list, read at the list's icon size (ShownPicture).
    void showTextureIcon(int index);
    // Whether the chosen terrain texture may be taken; false, with a message naming the
    // file, for one that is no regular file or has more pixels than a picture may have.
    bool chosenTextureFits();
    // The precision typed or chosen; 0 when it is no number.
    int precision() const;
    void acceptIndoor();
    void acceptOutdoor();
    void announceLight(bool outdoor) const;

    Ui::IndoorSceneEditorDialog* ui;
    WORLD_EDITOR_TYPE editorType;
    bool isEditOldSceneItem = false;
    bool isFillingTemplates = false;
    SceneParamStruct sceneParam;
    QMap<unsigned int, QStringList> indoorTemplateMap;
    QMap<unsigned int, QString> outdoorTemplateMap;
    QColor editedSceneLight;
};

} // namespace ns_zarn
