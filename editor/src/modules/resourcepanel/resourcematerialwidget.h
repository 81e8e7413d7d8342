// The resource panel: tabs of resource trees, the imports, searching and the property button.
#pragma once

#include "ResourceNodeKinds.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QColor;
class QLineEdit;
class QTableWidgetItem;

namespace Ui {
class ResourceMaterialWidget;
}

namespace ns_zarn {

class CreateParticleSystemWizardDialg;
class EffectSystemDialog;
class MaterialPropertyTable;
class MediaPlayer;
class ParticleSystemEditDialog;
class ResourceEditView;
class ResourceImportMenu;
class RoleImportEditor;

// Three fixed tabs ("Effect", "GameUIResource", "Placeable" captioned "Default") and
// the user tabs, each backed by a tab record below the project's resource root. Imports
// are filed into the tab that was current when they started. Nothing reaches the
// object engine while no project is open. The material table and the import menu are
// classes of their own.
class ResourceMaterialWidget : public QWidget {
    Q_OBJECT

public:
    explicit ResourceMaterialWidget(QWidget* parent = nullptr);
    ~ResourceMaterialWidget() override;

    QSize sizeHint() const override;

    // Called by the model conversion job, queued on the GUI thread: the photo groups of
    // one converted file, then the end of the job.
    Q_INVOKABLE void fbxResourceConvertComplete(const QList<quint32>& resIDList);
    Q_INVOKABLE void allFbxResourceConvertComplete();

    // Material property table: rows set directly, for callers outside the table.
    void setItemChecked(QTableWidgetItem* pItem, bool bChecked);
    void setItemLightValue(int nRow, bool bChecked, const QColor& color);

private Q_SLOTS:
    void addParticleResource(const QString& sParticleName, unsigned int nParticleResourceID);
    void onImportGameUIResource();
    void onImportEffectSystem();
    void add2DEffectResource(const QString& sName, unsigned int nResourceID, unsigned int nType = 0);
    void onImportResource();
    void onImportAudio();
    void resourceItemSelectChanged(unsigned int nResID, unsigned int nType, unsigned int nResObjectID);
    void on_pResourceTabWidget_currentChanged(int index);
    void onTabBarDoubleClicked(int index);
    void onSetTabTextComplete();
    void on_pDeleteResBtn_clicked();
    void on_pSearchLineEdit_textEdited(const QString& sText);
    void clearSearchText();
    void addNewResourceTab();
    void deleteResourceTab();
    void importCharacter(const QString& sCharacterName, unsigned int nCharacterResID, unsigned int nPhotoID);
    void readTabAndResource();
    void reset();
    void readResource();
    void on_pPropertyBtn_clicked();
    void playAudio(unsigned int nAudioResID);
    // Material property table.
    void getMaterialInfomationByMaterialID(unsigned int nMaterialID);
    void getMaterialInfomationByResID(unsigned int nResGroupID, unsigned int nType);
    void on_pSaveBtn_clicked();
    void onCharacterImport();
    void onImportParticleSystem();
    void showParticleSystemEditDialog(const QString& sParticleName, unsigned int nParticleSystemResID);
    // Opens the editor of a tree record by its node kind.
    void editResource(unsigned int nResObjID);

private:
    ResourceEditView* currentView() const;
    ResourceEditView* viewAt(int index) const;
    static bool isFixedTab(const ResourceEditView* view);
    // Empties the fixed tabs and removes the user tabs.
    void resetResourceTab();
    // The files the user chose, remembering their folder under the key.
    QStringList chooseFiles(const QString& caption, const QString& filter, const QString& key,
                            const QString& defaultFolder);
    // The same for the model and audio imports, which need a current tab (told when
    // there is none) and an open project.
    QStringList chooseFilesForCurrentTab(const QString& caption, const QString& filter, const QString& key);
    // Converts each file on this thread and files it into the current tab; the files
    // that did not convert are told in one message under the title.
    void convertAndFile(const QStringList& files, const std::string& prefix, int kind, const QString& title);
    void showNoTabInformation();
    // The view the results of the running import go to; null once it is gone.
    ResourceEditView* importTarget() const;
    void setImportEnabled(bool projectOpen);
    // The 2D effect dialog, made with its bus connection on first use.
    EffectSystemDialog* effectDialog();

    std::unique_ptr<Ui::ResourceMaterialWidget> m_pUi;
    std::unique_ptr<MaterialPropertyTable> m_pMaterialTable;
    // A child of the panel, held by the import button.
    ResourceImportMenu* m_pImportMenu = nullptr;
    QAction* m_pClearSearchAction = nullptr;
    std::unique_ptr<QLineEdit> m_pTabNameEdit;
    int m_nRenamingTabIndex = -1;
    int m_nNewTabCount = 0;
    std::unique_ptr<MediaPlayer> m_pMediaPlayer;
    // The character import dialog, made on first use (a child of the panel).
    RoleImportEditor* roleImportEditor();
    RoleImportEditor* m_pRoleImportEditor = nullptr;
    // Made on first use, children of the panel.
    CreateParticleSystemWizardDialg* m_pParticleWizard = nullptr;
    ParticleSystemEditDialog* m_pParticleEditDialog = nullptr;
    EffectSystemDialog* m_pEffectDialog = nullptr;
    QPointer<ResourceEditView> m_pImportTargetView;
    QHash<int, unsigned int> m_tabRecordIDs;
    int m_nCurrentResType = MESH_RESOURCE;
    unsigned int m_nCurrentResID = design::NONE;
    unsigned int m_nCurrentResObjectID = design::NONE;
    bool m_bPropertiesShown = false;
    bool m_bProjectOpen = false;
};

} // namespace ns_zarn
