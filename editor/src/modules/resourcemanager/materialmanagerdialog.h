// The texture library: one dialog, shared by the whole editor, that lists the imported
// textures of one material type, imports, overwrites and deletes them, and lets a
// panel pick one.
#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <memory>

namespace Ui {
class MaterialManagerDialog;
}

namespace ns_zarn {

class ImageMaterialDisplayDelegate;
class ImageMaterialModel;
template <typename T, typename... A>
class SingletonTemplate;

// How a panel picks a texture (GUI thread):
//
//     MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
//     library->changeMaterialType(MaterialManagerDialog::Floor);
//     if (UserDialogs::current().execDialog(*library) == QDialog::Accepted)
//         path = library->selImageAbsolutePathName(); // "texture/png/123.png"
//
// Image paths are relative to the resource root, the program folder. The library of a
// project is made with it (createNewProjectComplete) and found again on every opening
// (openProjectComplete); a project without one shows empty lists and refuses imports.
// When an import overwrites a texture of the same name, the bus's
// refreshRuntimeTexture goes out with the stored file name and refreshSameNameTextureUi
// tells the texture buttons which names of the type changed.
class MaterialManagerDialog : public QDialog {
    Q_OBJECT

public:
    enum MaterialType {
        Floor = 0,
        Wall = 1,
        OutdoorTerrian = 2,
        Water = 3,
        TwoDimensionalEffect = 4,
        NormalMapping = 5,
        SkyBox = 6,
        ParticleColor = 7,
        ParticleMaterial = 8,
        Lensflare = 9,
        None = 10,
    };
    Q_ENUM(MaterialType)

    // The one dialog, a top-level window made on the first call.
    static MaterialManagerDialog* getInstance();
    static void destroyInstance();
    ~MaterialManagerDialog() override;

    // Shows the textures of the type; the list is kept when the type is the one shown.
    // Always forgets the overwritten names.
    void changeMaterialType(MaterialType type);
    MaterialType materialType() const { return m_eCurrentMaterialType; }
    // The image path of the selected texture, such as texture/png/123.png (relative to
    // the resource root); empty without a selection.
    QString selImageAbsolutePathName() const;
    // Its file name, such as 123.png; empty without a selection.
    QString selectMaterialIamgeName() const;
    bool hasOverWriteMaterial() const { return !m_lstOverwriteNames.isEmpty(); }
    QStringList overWriteSameNameMaterialList() const { return m_lstOverwriteNames; }

    // The window title and the user-settings key of the last import folder of a type;
    // empty for None and values outside 0..9.
    static QString materialTypeTitle(MaterialType type);
    static QString lastImportKey(MaterialType type);

Q_SIGNALS:
    void refreshSameNameTextureUi(quint8 textureType, const QStringList& sTextureNameList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void on_pDelMaterialBtn_clicked();
    void on_pAddMaterialBtn_clicked();

private:
    friend class SingletonTemplate<MaterialManagerDialog>;
    MaterialManagerDialog();

    struct TypeText {
        const char* title;
        const char* lastImportKey;
    };
    // Null for None and values outside 0..9.
    static const TypeText* typeText(MaterialType type);

    // Connected to the bus.
    void createMaterialRootNodes();
    void readRootNodeIDSearchTable();
    void reset();

    void readMaterialByType(MaterialType type);
    // Whether the graphics library decodes the file as a picture, decoded on a thread
    // of its own while the window answers; false with the reason.
    bool isPicture(const QString& filePath, QString& why);
    // A file that is no picture, no regular file or a picture of more pixels than
    // ShownPicture::PIXEL_LIMIT is refused with a message naming it; nothing is stored.
    void addMaterialByType(MaterialType type, const QString& filePath);
    // Copies the chosen file over a stored texture and announces the refresh; false
    // (the user warned) when the copy failed.
    bool overwriteMaterial(MaterialType type, unsigned int resourceId, const QString& filePath);
    void importMaterial(MaterialType type, const QString& filePath);
    int selectedRow() const;
    void showImageToolTip(const QPoint& globalPos);

    std::unique_ptr<Ui::MaterialManagerDialog> m_Form;
    std::unique_ptr<ImageMaterialModel> m_pImageModel;
    ImageMaterialDisplayDelegate* m_pDelegate;
    MaterialType m_eCurrentMaterialType = None;
    QHash<unsigned int, unsigned int> m_hashRootNodeIds;
    QStringList m_lstOverwriteNames;
};

} // namespace ns_zarn
