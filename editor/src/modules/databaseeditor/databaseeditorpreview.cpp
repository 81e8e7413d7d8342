// The database editor's side panel: previews of characters, clips, 2D effects and pictures, and the sounds.
#include "CharacterResourceData.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "characterresourcereader.h"
#include "databaseeditor.h"
#include "databaseeditorlog.h"
#include "ui_databaseeditor.h"
#include "worldeditor/previewentitywidget.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QPixmap>
#include <QTableWidgetItem>
#include <QUrl>

namespace ns_zarn {

namespace {

// The folder part of a preview path: the text after the name's last dot.
QString suffixOf(const QString& name)
{
    // QFileInfo takes the text after the last dot of the file-name part. "hero.chr" gives "chr",
    // so the shown path is "chr/hero.chr". A name with no dot gives an empty suffix and a path
    // starting with "/".
    return QFileInfo(name).suffix();
}

// Callers check this before asking the preview widget, so unknown ids fail early. It also covers a
// missing resource manager.
bool isRegistered(unsigned int resourceId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    return resources != nullptr && resources->GetResource(resourceId) != nullptr;
}

// A picture name is a file name of the folder it is looked up in, nothing more.
bool isPlainFileName(const QString& name)
{
    // Any slash, backslash or ".." is refused, so the name cannot leave the ui/<suffix> folder it
    // is joined onto. For example, "../x.png" is refused, and so is "a..png".
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

} // namespace

void DataBaseEditor::setPreviewWidgetDisplay(PREVIEW_TYPE type, unsigned int resourceId)
{
    // Every preview starts from an empty info table, so rows from the previous preview never
    // linger after a failure.
    m_Form->pInfoTableWidget->setRowCount(0);
    if (type == PREVIEW_ENTITY) {
        m_Form->stackedWidget->setCurrentIndex(PREVIEW_ENTITY);
        ResourceManager* resources = ResourceManager::GetSingletonPtr();
        // isRegistered is checked first, so a null manager is never dereferenced. A registered
        // resource that is not yet loaded is loaded before the preview widget uses it.
        if (isRegistered(resourceId) && !resources->IsLoaded(resourceId))
            resources->LoadResource(resourceId, false, 1);
    } else if (type == PREVIEW_PICTURE) {
        m_Form->stackedWidget->setCurrentIndex(PREVIEW_PICTURE);
    }
}

void DataBaseEditor::writeInfoRow(int row, const char* label, const QString& value)
{
    QTableWidget* table = m_Form->pInfoTableWidget;
    // Grows the table only as needed, so rows 0 and 1 can be written in turn after setRowCount(0).
    if (table->rowCount() <= row)
        table->setRowCount(row + 1);
    // The labels are only marked with QT_TR_NOOP at the call sites and are translated here. The
    // table takes ownership of both items.
    table->setItem(row, 0, new QTableWidgetItem(tr(label)));
    table->setItem(row, 1, new QTableWidgetItem(value));
}

bool DataBaseEditor::showPicture(const QString& file)
{
    ShownPicture::Header header;
    // An empty path, an unreadable header or a picture over the pixel limit gives false. The
    // product is computed in qint64, so 50000×50000 = 2.5e9 does not overflow int.
    if (file.isEmpty() || !ShownPicture::readHeader(file, header) ||
        qint64(header.size.width()) * header.size.height() > ShownPicture::PIXEL_LIMIT)
        return false;
    QLabel* label = m_Form->pPixmapLabel;
    label->setScaledContents(true);
    // Read no larger than the label, which stretches it.
    QSize shown = header.size;
    // Only shrinks. An 800×600 picture in a 400×400 label becomes 400×300, keeping its aspect
    // ratio. A smaller picture keeps its own size.
    if (shown.width() > label->width() || shown.height() > label->height())
        shown.scale(label->size(), Qt::KeepAspectRatio);
    showInPictureLabel(file, shown);
    return true;
}

void DataBaseEditor::showInPictureLabel(const QString& file, const QSize& size)
{
    QLabel* label = m_Form->pPixmapLabel;
    // Uses IgnoreAspectRatio because size already carries the aspect. The callback puts the
    // resulting image into the label as its pixmap.
    ShownPicture::show(label, QStringLiteral("preview"), file, size, Qt::IgnoreAspectRatio,
                       [label](const QImage& picture) { label->setPixmap(QPixmap::fromImage(picture)); });
}

bool DataBaseEditor::__previewCharacterResource(const QVariant& nResID, const QString& sResName)
{
    // A non-numeric variant gives 0.
    const unsigned int resourceId = nResID.toUInt();
    // The entity page is shown before the checks, so a failed preview still leaves that page up
    // with an empty table.
    setPreviewWidgetDisplay(PREVIEW_ENTITY, resourceId);
    if (!isRegistered(resourceId) || !m_Form->pPreviewWidget->previewCharacter(resourceId))
        return false;
    writeInfoRow(0, QT_TR_NOOP("name"), sResName);
    writeInfoRow(1, QT_TR_NOOP("path"), suffixOf(sResName) + "/" + sResName);
    return true;
}

bool DataBaseEditor::__previewAnimationClip(const QVariant& nCharacterResID, const QString& sAnimationName)
{
    const unsigned int resourceId = nCharacterResID.toUInt();
    setPreviewWidgetDisplay(PREVIEW_ENTITY, resourceId);
    if (!isRegistered(resourceId) || !m_Form->pPreviewWidget->previewAnimationClip(resourceId, sAnimationName))
        return false;
    writeInfoRow(0, QT_TR_NOOP("name"), sAnimationName);
    return true;
}

bool DataBaseEditor::__preview2DEffect(const QVariant& nEffectObjID, const QVariant& nEffectType,
                                       const QString& sAnimationName)
{
    const unsigned int objectId = nEffectObjID.toUInt();
    const IObject* effect = VeltaneObjectEngine::GetSingleton().GetIObjectPtr(objectId);
    // Without the object or its RESOURCE_ID this is design::NONE, which setPreviewWidgetDisplay
    // will not load. The preview widget itself is given the object id, not this resource id.
    const unsigned int resourceId = effect != nullptr && effect->HaveProperty(design::RESOURCE_ID)
                                        ? (*effect)[design::RESOURCE_ID].AsUint32()
                                        : design::NONE;
    setPreviewWidgetDisplay(PREVIEW_ENTITY, resourceId);
    if (effect == nullptr || !m_Form->pPreviewWidget->preview2DEffect(objectId, nEffectType.toUInt()))
        return false;
    writeInfoRow(0, QT_TR_NOOP("name"), sAnimationName);
    return true;
}

bool DataBaseEditor::__previewBodyPartResource(const QVariant& nCharacterResID, const QString& sComponentName,
                                               const QString& sBodyName)
{
    // The picture page takes no resource, so nothing is loaded here.
    setPreviewWidgetDisplay(PREVIEW_PICTURE, design::NONE);
    CharacterResourceData character;
    // A character whose data cannot be read fails without a warning. Only a missing part or
    // picture is logged.
    if (!CharacterResourceReader::readData(nCharacterResID.toUInt(), character))
        return false;
    CharacterResourceData::Component* component = character.GetComponent(sComponentName.toStdString());
    CharacterResourceData::Component::Part* part =
        component != nullptr ? component->GetPart(sBodyName.toStdString()) : nullptr;
    if (part == nullptr) {
        qCWarning(lcDatabaseEditor) << "DataBaseEditor::__previewBodyPartResource: no part" << sBodyName
                                    << "of component" << sComponentName;
        return false;
    }
    ResourceManager& resources = ResourceManager::GetSingleton();
    // The part's photo group leads to a photo id and then to its resource. A missing resource
    // gives an empty path, which showPicture rejects.
    Resource* photo = resources.GetResource(resources.GetPhoto(part->photoGroup));
    if (!showPicture(photo != nullptr ? QString::fromStdString(photo->GetFileAbsolutePath()) : QString())) {
        qCWarning(lcDatabaseEditor) << "DataBaseEditor::__previewBodyPartResource: no picture of part" << sBodyName;
        return false;
    }
    writeInfoRow(0, QT_TR_NOOP("name"), sBodyName);
    return true;
}

bool DataBaseEditor::__previewGameUIResource(const QVariant&, const QString& sResName)
{
    setPreviewWidgetDisplay(PREVIEW_PICTURE, design::NONE);
    // Checked before the name is joined into a path.
    if (!isPlainFileName(sResName)) {
        qCWarning(lcDatabaseEditor) << "DataBaseEditor::__previewGameUIResource: refused the name" << sResName;
        return false;
    }
    // For example, "button.png" gives "ui/png/button.png", resolved below the program folder.
    const QString path = "ui/" + suffixOf(sResName) + "/" + sResName;
    if (!showPicture(ProgramFolder::filePath(path)))
        return false;
    writeInfoRow(0, QT_TR_NOOP("name"), sResName);
    writeInfoRow(1, QT_TR_NOOP("path"), path);
    return true;
}

void DataBaseEditor::__playMedia(const QVariant& nAudioResID)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Does nothing when the manager or the sound resource is missing.
    Resource* sound = resources != nullptr ? resources->GetResource(nAudioResID.toUInt()) : nullptr;
    if (sound == nullptr)
        return;
    // Created on first use with the editor as parent, so Qt deletes it with the editor. Later
    // calls reuse it and replace its media.
    if (m_MediaPlayer == nullptr)
        m_MediaPlayer = new QMediaPlayer(this);
    m_MediaPlayer->setMedia(QUrl::fromLocalFile(QString::fromStdString(sound->GetFileAbsolutePath())));
    m_MediaPlayer->play();
}

void DataBaseEditor::__stopMedia()
{
    // Stops only while playing. A paused player is left as it is.
    if (m_MediaPlayer != nullptr && m_MediaPlayer->state() == QMediaPlayer::PlayingState)
        m_MediaPlayer->stop();
}

void DataBaseEditor::hideEvent(QHideEvent* event)
{
    // Hiding clears the previews and silences sound before the base handler runs.
    clearDisplay();
    __stopMedia();
    QWidget::hideEvent(event);
}

void DataBaseEditor::clearDisplay()
{
    m_Form->pPreviewWidget->clearPreview();
    showInPictureLabel(QString(), QSize());
    // Removes the items but keeps the row count.
    m_Form->pInfoTableWidget->clearContents();
}

} // namespace ns_zarn
