// The database editor window: a local web page bound to the object engine, with a preview panel beside it.
#pragma once

#include "databaseeditorinterface.h"
#include "databaseeditorpagescripts.h"
#include "databaseeditortypes.h"

#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

#include <memory>

class QMediaPlayer;

namespace Ui {
class DataBaseEditor;
}

namespace ns_zarn {

// Shows one page of "ui/editor" below the program folder in a web view and publishes
// itself to the page as "pDataEditor": its public slots whose names begin with "__"
// are the page's interface to the object engine, the queries, the previews in the
// side panel and the sounds. Before the page's own scripts run (each time the page's
// window object is cleared) the window writes the page's variables: "UI", the kind and
// the ids ("_nType", "_sceneId", "_objectId", "_battleId"), the object type constants,
// "__locale", the script resources 100000 ("MetaData"), 100002 ("Dict"), 100003 and
// 100033, and the root ids "DatabaseRootId", "GameUIResourceRootId",
// "PlaceableRootId" and "EffectRootId"; a step whose data is missing is skipped with
// a debug line. Openers make the window without a parent, call setEditorType, hand
// over the ids and show it. Page edits open no undo record of their own. GUI thread
// only.
class DataBaseEditor : public QWidget {
    Q_OBJECT
    // The most rows, and references, a question before a deletion names one by one;
    // the others are counted. The page hands over no more names than this.
    Q_PROPERTY(int __namedRows READ namedRows CONSTANT)

public:
    static constexpr int NAMED_ROWS = 10;

    explicit DataBaseEditor(QWidget* parent);
    ~DataBaseEditor() override;

    // Stores the kind and loads its page.
    void setEditorType(ENUM_DATABASE_EDITOR_TYPE type);
    // Loads the page of the kind (asynchronously); kinds without a page load nothing.
    void initWebWidget();
    // Empties the info table and shows a side-panel page; the entity page first loads
    // the resource when it is not loaded.
    void setPreviewWidgetDisplay(PREVIEW_TYPE type, unsigned int resourceId);

    ENUM_DATABASE_EDITOR_TYPE editorType() const { return m_EditorType; }
    // The ids the page gets at its next start.
    const DataBaseEditorPageIds& pageIds() const { return m_Ids; }
    static int namedRows() { return NAMED_ROWS; }

public Q_SLOTS:
    // The start-up sequence, run whenever the page's window object is cleared.
    void addQtObjectToJavaScript();
    // The object type constants.
    void addTypeVariant();
    void setParameter(unsigned int nSceneID, unsigned int nObjectId = 0);
    void setBattleId(unsigned int nBattleId);
    // Evaluates the script in the page; the result is dropped.
    void callJavaScriptFunction(const QString& sScriptSource);
    // Evaluates a "text" script resource, headed by the header, and unloads it again.
    void callJavaScriptFunction(unsigned int resource_id, const QString& scripte_header);

    // The bridge: queries.
    QVariantList __getSceneList();
    QVariantList __getSceneObjects(const QVariant& obj_id, const QVariant& pro_type_id);
    QVariantList __getResourceListByGroup(const QVariant& obj_id);
    QVariantList __getResourceGroupListByType(const QVariant& resGroupType_id);
    QVariantList __getResourceItemListByType(const QVariant& resItemType_id);
    // The bridge: objects (created in the world-editor party).
    QVariant __createDefaultObject(const QVariant& pClassID);
    QVariant __createObject(const QVariantMap& pValue);
    QVariant __destroyObject(const QVariant& pValue);
    QVariant __erase(const QVariant& pObjId, const QVariant& pPropertyId, const QVariant& pIndex);
    QVariant __getArrayProperty(const QVariant& pObjId, const QVariant& pPropertyId, const QVariant& pIndex);
    QVariant __getArrayPropertyString(const QVariant& pObjId, const QVariant& pPropertyId, const QVariant& pIndex);
    QVariant __getClass(const QVariant& pObjId);
    QVariant __getObject(const QVariant& pObjId);
    QVariant __getProperty(const QVariant& pObjId, const QVariant& pPropertyId);
    QVariant __getPropertyString(const QVariant& pObjId, const QVariant& pPropertyId);
    QVariant __getSetting(const QVariant& pObjId);
    QVariant __getSize(const QVariant& pObjId, const QVariant& pPropertyId);
    bool __haveObject(const QVariant& pObjId);
    QVariant __insert(const QVariantMap& pValue);
    // Answers its first argument.
    QVariant __popback(const QVariant& pObjId, const QVariant& pPropertyId);
    QVariant __pushback(const QVariantMap& pValue);
    // The writes answer null, or the words of their refusal when the value typed does
    // not fit its property (see DataBaseEditorInterface), for the page to show.
    QVariant __setArrayProperty(const QVariantMap& pValue);
    QVariant __setProperty(const QVariantMap& pValue);
    QVariant __setAtomicTypeNull(const QVariantMap& pValue);
    QVariant __setSetting(const QVariant& pObjId, const QVariant& settingValue);
    // The project is saved by the editor's own save operation.
    void __save();
    // The references that deleting the object from the owner's list property takes
    // from other objects (DataBaseEditorInterface::referencesLost): [holder, property]
    // each.
    QVariantList __referencesLost(const QVariant& objectId, const QVariant& ownerId, const QVariant& propertyId);
    // The bridge: questions before a deletion no undo brings back. Each names what goes,
    // and the objects that lose a reference to it: at most NAMED_ROWS of the names given
    // ("holder – property"), the rest counted.
    //
    // Whether the designer lets a table of rowCount rows go with them: the question
    // names the first ones (at most NAMED_ROWS of the names given, the table's first
    // rows) and counts the rest.
    bool __askToDeleteTable(const QString& tableName, const QVariantList& firstRowNames, int rowCount,
                            const QVariantList& firstReferenceNames, int referenceCount);
    // Whether the designer lets a row of a table go.
    bool __askToDeleteRow(const QString& rowName, const QString& tableName, const QVariantList& firstReferenceNames,
                          int referenceCount);
    // Whether the designer lets an owned object go from its owner's list (shown under
    // the list's name), with what it owns.
    bool __askToDeleteElement(const QString& elementName, const QString& listName, const QString& ownerName,
                              const QVariantList& firstReferenceNames, int referenceCount);
    // The bridge: resources and characters.
    QVariantList __getAllCharacters();
    QVariantList __getAllCharacterComponent(const QVariant& nCharacterResourceID);
    QVariantList __getAllCharacterAnimation(const QVariant& nCharacterResID);
    QVariantMap __getResourceInformation(const QVariant& nResID);
    // The bridge: previews in the side panel and sounds.
    bool __previewGameUIResource(const QVariant& nResID, const QString& sResName);
    bool __previewCharacterResource(const QVariant& nResID, const QString& sResName);
    bool __previewBodyPartResource(const QVariant& nCharacterResID, const QString& sComponentName,
                                   const QString& sBodyName);
    bool __previewAnimationClip(const QVariant& nCharacterResID, const QString& sAnimationName);
    bool __preview2DEffect(const QVariant& nEffectObjID, const QVariant& nEffectType, const QString& sAnimationName);
    void __playMedia(const QVariant& nAudioResID);
    void __stopMedia();
    QVariantList __getWayPointsInScene(const QVariant& nSceneId);

protected:
    // Clears the side panel and stops the sound.
    void hideEvent(QHideEvent* event) override;

private:
    // Empties the preview, the picture and every cell of the info table.
    void clearDisplay();
    // Writes a label (translated) and a value into a row of the info table.
    void writeInfoRow(int row, const char* label, const QString& value);
    // Shows the picture file stretched to the picture label, read no larger than the
    // label (ShownPicture); false, the label left as it was, when the file holds no
    // picture the editor shows.
    bool showPicture(const QString& file);
    // The picture label shows the file read at that size; an empty name shows none and
    // stops a picture still being read for the label.
    void showInPictureLabel(const QString& file, const QSize& size);
    // The root-record steps of the start-up sequence.
    void writeRootIds();
    // Tells the designer that a script resource of the start-up sequence gave no text.
    void reportMissingScript(unsigned int resource_id);
    // Asks whether what the question's first paragraph names may go, adding the
    // paragraph of the references lost and that no undo brings it back.
    bool askToDelete(const QString& title, const QString& what, const QVariantList& firstReferenceNames,
                     int referenceCount);

    std::unique_ptr<Ui::DataBaseEditor> m_Form;
    // A child of the window, made at the first sound.
    QMediaPlayer* m_MediaPlayer = nullptr;
    ENUM_DATABASE_EDITOR_TYPE m_EditorType = DATABASE_EDITOR;
    DataBaseEditorPageIds m_Ids;
    DataBaseEditorInterface m_Interface;
};

} // namespace ns_zarn
