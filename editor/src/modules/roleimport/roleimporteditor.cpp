// The character import dialog.
#include "roleimporteditor.h"

#include "Character.h"
#include "DesignRecordIds.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "animationsettingswidget.h"
#include "messagehandler/messagehandler.h"
#include "partimportsettingswidget.h"
#include "resourcemanager/designrecords.h"
#include "roleimportlog.h"
#include "ui_roleimporteditor.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/charactereditor.h"

#include <QTimerEvent>

namespace ns_zarn {

namespace {
// Marks that no character object is in the preview. reset removes the preview's character only
// while m_nCharacterObjectID differs from this value, and then sets it back.
constexpr unsigned int NO_OBJECT = design::NONE;
// Interval of the preview repaint timer that preveiwAnimation starts. At 33 ms the preview is
// repainted about 30 times a second while a clip plays.
constexpr int PREVIEW_REPAINT_MS = 33;
// The group type that fillPart requires of a photo group's model group before it copies mesh,
// material and skeleton into a part.
constexpr ENUM_RESOURCE_GROUP_TYPE MODEL_GROUP_TYPE = 0;

// Converts a QString for the character and resource manager calls, which take std::string names.
// toStdString encodes as UTF-8.
std::string text(const QString& value)
{
    return value.toStdString();
}
} // namespace

// The slider box starts hidden. The animation and part boxes stay disabled until a character name
// is accepted or an existing character is loaded.
RoleImportEditor::RoleImportEditor(QWidget* parent)
    : QDialog(parent), ui(new Ui::RoleImportEditor), m_pAnimationManager(nullptr), m_pPartManager(nullptr)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    ui->pSliderGroupBox->hide();
    ui->pAnimationDelBtn->setEnabled(false);
    ui->pAnimationGroupBox->setEnabled(false);
    ui->pPartGrpbox->setEnabled(false);
    // Both managers are created without a parent, so the destructor deletes them itself.
    m_pPartManager = new PartImportSettingsWidgetManager();
    m_pAnimationManager = new AnimationSettingsWidgetManager();
    connect(m_pPartManager, &PartImportSettingsWidgetManager::componentPartSelectChanged, this,
            &RoleImportEditor::componentPartSelectChanged);
    connect(m_pPartManager, &PartImportSettingsWidgetManager::addPartResourceToComponent, this,
            &RoleImportEditor::addPartResourceToCurrentComponent);
    // The lambda calls stopAnimation with no argument, so its default name is used, which means
    // whatever clip is being previewed. The animation manager's signal instead carries a name and
    // connects directly.
    connect(m_pPartManager, &PartImportSettingsWidgetManager::stopAnimation, this, [this] { stopAnimation(); });
    connect(m_pAnimationManager, &AnimationSettingsWidgetManager::previewAnimation, this,
            &RoleImportEditor::preveiwAnimation);
    connect(m_pAnimationManager, &AnimationSettingsWidgetManager::stopAnimation, this,
            &RoleImportEditor::stopAnimation);
    connect(m_pAnimationManager, &AnimationSettingsWidgetManager::currentAnimationNameChanged, this,
            &RoleImportEditor::changeCurrentAnimationName);
}

// ui goes first, then the two row managers that the dialog owns.
RoleImportEditor::~RoleImportEditor()
{
    delete ui;
    delete m_pAnimationManager;
    delete m_pPartManager;
}

CharacterEditor* RoleImportEditor::preview() const
{
    return ui->pRolePreview;
}

// Anchors the tool tip at the widget's bottom-left corner, mapped to global coordinates, so it
// appears just below the widget.
void RoleImportEditor::showToolTipAt(QWidget* widget, const QString& text)
{
    UserDialogs::current().showToolTip(widget->mapToGlobal(QPoint(0, widget->height())), text, widget);
}

// In create mode the dialog always starts empty. In edit mode it reloads only when the record's
// name differs from the locked name field: reopening for "Knight" while "Knight" is shown keeps
// rows, preview and any edits. A missing record gives an empty name.
void RoleImportEditor::showRoleImportEditor(unsigned int objectId)
{
    if (m_eMode == CreateCharacter) {
        reset();
    } else {
        const IObject* record = designrecord::findRecord(objectId);
        const QString name =
            record != nullptr ? designrecord::readText(*record, design::RESOURCE_NODE_NAME) : QString();
        if (name != ui->pRoleNameEdit->text()) {
            reset();
            ui->pConfirmImportBtn->setText(tr("Save"));
            // Loading an existing character allows saving, animation edits and new components at
            // once, unlike reset, which leaves them disabled until a name is entered.
            for (QWidget* widget :
                 {static_cast<QWidget*>(ui->pConfirmImportBtn), static_cast<QWidget*>(ui->pAnimationGroupBox),
                  static_cast<QWidget*>(ui->pPartGrpbox), static_cast<QWidget*>(ui->pAddPartImportBtn)})
                widget->setEnabled(true);
            setCharacter(name);
        }
    }
    show();
    // Emitted after show so listeners can place themselves relative to the now-visible dialog.
    Q_EMIT posotionChanged();
}

// Each part row and then each animation row is deselected, taken out of its layout and handed back
// to its manager. Afterwards neither manager has a current row.
void RoleImportEditor::clearRows()
{
    qCDebug(lcRoleImport) << "clear part role settings" << m_pPartManager->settingsWidgetCount();
    for (AbstractRoleImportSettingsWidget* row : m_pPartManager->settingsWidgets()) {
        row->setSelected(false);
        takeOutPartRow(row);
    }
    m_pPartManager->setCurrentSettingsWidget(nullptr);
    qCDebug(lcRoleImport) << "clear animation settings";
    for (AbstractRoleImportSettingsWidget* row : m_pAnimationManager->settingsWidgets()) {
        row->setSelected(false);
        takeOutAnimationRow(row);
    }
    m_pAnimationManager->setCurrentSettingsWidget(nullptr);
}

// The preview must stop before m_pCharacter is cleared, because stopAnimation does nothing when
// there is no character. The timer would otherwise keep running and the clip keep playing.
void RoleImportEditor::reset()
{
    if (!m_sPreviewAnimationName.isEmpty())
        stopAnimation(m_sPreviewAnimationName);
    m_pCharacter = nullptr;
    clearRows();
    ui->pShowFrameCountEdit->clear();
    Q_EMIT animationFrameValueChanged(0);
    // The preview's character is removed only when a name had been entered and an object was added
    // for it.
    if (!ui->pRoleNameEdit->text().isEmpty()) {
        ui->pRoleNameEdit->clear();
        if (m_nCharacterObjectID != NO_OBJECT) {
            ui->pRolePreview->removeCharacter(m_nCharacterObjectID);
            m_nCharacterObjectID = NO_OBJECT;
        }
    }
    m_sCharacterName.clear();
    ui->pRoleNameEdit->setFocus(Qt::OtherFocusReason);
    ui->pRoleNameEdit->setReadOnly(false);
    // Afterwards only the name field and the part box are usable. Confirm is disabled until a part
    // is chosen and the character has animation rows.
    for (QWidget* widget : {static_cast<QWidget*>(ui->pAnimationDelBtn), static_cast<QWidget*>(ui->pAnimationAddBtn),
                            static_cast<QWidget*>(ui->pAnimationGroupBox), static_cast<QWidget*>(ui->pAddPartImportBtn),
                            static_cast<QWidget*>(ui->pDelPartImportBtn)})
        widget->setEnabled(false);
    ui->pPartGrpbox->setEnabled(true);
    ui->pConfirmImportBtn->setText(tr("Confirm Import"));
    ui->pConfirmImportBtn->setEnabled(false);
}

// Called by component rows through their invokable object. Without a character no component
// exists, so any name is accepted.
bool RoleImportEditor::checkComponentNameExist(const QString& name)
{
    qCDebug(lcRoleImport) << "check component name whether exist or not";
    return m_pCharacter != nullptr && m_pCharacter->GetResourceData().GetComponent(text(name)) != nullptr;
}

// The name must be non-empty after trimming, and no resource of any kind may already carry it.
void RoleImportEditor::on_pRoleNameEdit_returnPressed()
{
    // An accepted name is final: the field is locked and confirm announces that name.
    if (ui->pRoleNameEdit->isReadOnly())
        return;
    const QString name = ui->pRoleNameEdit->text().trimmed();
    if (name.isEmpty()) {
        showToolTipAt(ui->pRoleNameEdit, tr("The Character name can not empty, please input the name."));
        return;
    }
    if (!ResourceManager::GetSingletonPtr()->GetResourceByName(text(name)).empty()) {
        showToolTipAt(ui->pRoleNameEdit, tr("The name of character is exist, please input another name."));
        ui->pRoleNameEdit->setFocus();
        ui->pRoleNameEdit->selectAll();
        return;
    }
    // If the preview cannot give back the character object, the method returns with the field
    // still editable, so the user can press Return again.
    m_nCharacterObjectID = ui->pRolePreview->addCharacter(name);
    m_pCharacter = ui->pRolePreview->getCharacterObject(m_nCharacterObjectID);
    if (m_pCharacter == nullptr)
        return;
    m_sCharacterName = name;
    ui->pRoleNameEdit->setText(name);
    ui->pRoleNameEdit->setReadOnly(true);
    ui->pAnimationGroupBox->setEnabled(true);
    ui->pPartGrpbox->setEnabled(true);
    // Adds the first component row. With no other rows it is named "0", and it becomes the main
    // component once parts are imported into it.
    on_pAddPartImportBtn_clicked();
    ui->pAnimationAddBtn->setEnabled(true);
}

// Inserts the row in front of the layout's last item, so that item always stays at the end. In a
// layout holding one item the row goes to position 0.
void RoleImportEditor::insertPartRow(AbstractRoleImportSettingsWidget* row)
{
    auto* layout = static_cast<QBoxLayout*>(ui->pPartImportScrollContents->layout());
    layout->insertWidget(layout->count() - 1, row);
}

void RoleImportEditor::insertAnimationRow(AbstractRoleImportSettingsWidget* row)
{
    auto* layout = static_cast<QBoxLayout*>(ui->pAnimationScrollContents->layout());
    layout->insertWidget(layout->count() - 1, row);
}

// The row leaves the layout first and is then returned to the manager. Both part and animation
// rows follow this order.
void RoleImportEditor::takeOutPartRow(AbstractRoleImportSettingsWidget* row)
{
    ui->pPartImportScrollContents->layout()->removeWidget(row);
    m_pPartManager->removeSettingsWidget(row);
}

void RoleImportEditor::takeOutAnimationRow(AbstractRoleImportSettingsWidget* row)
{
    ui->pAnimationScrollContents->layout()->removeWidget(row);
    m_pAnimationManager->removeSettingsWidget(row);
}

// Null when there is no current row or the current row is not a component row.
PartImportSettingsWidget* RoleImportEditor::currentPartRow() const
{
    return qobject_cast<PartImportSettingsWidget*>(m_pPartManager->currentSettingsWidget());
}

AnimationSettingsWidget* RoleImportEditor::animationRowAt(int index) const
{
    return qobject_cast<AnimationSettingsWidget*>(m_pAnimationManager->settingsWidgetAt(index));
}

// Any running preview is ended before the rows change.
void RoleImportEditor::on_pAddPartImportBtn_clicked()
{
    endPreview();
    // A second component is refused while the only row, the main component, still has no parts.
    if (m_pPartManager->settingsWidgetCount() == 1) {
        auto* only = qobject_cast<PartImportSettingsWidget*>(m_pPartManager->settingsWidgetAt(0));
        if (only != nullptr && only->partCount() == 0) {
            showToolTipAt(only, tr("You must import main component parts before doing this."));
            return;
        }
    }
    auto* row = qobject_cast<PartImportSettingsWidget*>(m_pPartManager->getSettingsWidget());
    // Collects the other rows' names and picks the smallest non-negative number none of them uses.
    // With "0" and "2" taken the new row is named "1". The row just handed out is skipped so its
    // own earlier name cannot block a number.
    QStringList taken;
    for (AbstractRoleImportSettingsWidget* other : m_pPartManager->settingsWidgets())
        if (auto* part = qobject_cast<PartImportSettingsWidget*>(other); part != nullptr && part != row)
            taken << part->componentName();
    int number = 0;
    while (taken.contains(QString::number(number)))
        ++number;
    qCDebug(lcRoleImport) << "add part" << ui->pPartImportScrollContents->layout()->count();
    insertPartRow(row);
    row->setInvokableObject(this);
    const int rows = m_pPartManager->settingsWidgetCount();
    // A second row makes deleting possible. The very first row enables the add button, which reset
    // had disabled.
    if (rows == 2)
        ui->pDelPartImportBtn->setEnabled(true);
    else if (rows == 1)
        ui->pAddPartImportBtn->setEnabled(true);
    row->setFocus();
    row->setComponentName(QString::number(number));
    row->setSelected(true);
}

// Only the current row can be deleted, and never row 0, the main component.
void RoleImportEditor::on_pDelPartImportBtn_clicked()
{
    PartImportSettingsWidget* row = currentPartRow();
    if (row == nullptr || row->index() == 0)
        return;
    // The button also answers Ctrl+S: a component with parts goes only when the user says so.
    if (row->partCount() > 0 &&
        UserDialogs::current().question(this, tr("Delete Component"),
                                        tr("Delete the component \"%1\" and its parts?").arg(row->componentName())) !=
            QMessageBox::Yes)
        return;
    // The component is deleted from the character and the character saved. Animation rows whose
    // clips no longer exist go too, since the component's animations may have gone with it.
    endPreview();
    if (m_pCharacter != nullptr) {
        m_pCharacter->GetResourceData().DeleteComponent(text(row->componentName()));
        m_pCharacter->Refresh();
        saveCharacter();
        deleteUnexistedAnimWdgs();
    }
    takeOutPartRow(row);
    // With only the main component left, deleting is disabled again and keyboard focus is dropped.
    if (m_pPartManager->settingsWidgetCount() == 1) {
        ui->pDelPartImportBtn->setEnabled(false);
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
    }
    ui->pRolePreview->update();
}

// Requires m_pCharacter. Creates the component only when it is missing. It becomes the main
// component when the current row is row 0; the check does not look at the component's own name.
void RoleImportEditor::ensureComponent(const QString& componentName)
{
    CharacterResourceData& data = m_pCharacter->GetResourceData();
    if (data.GetComponent(text(componentName)) != nullptr)
        return;
    data.CreateComponent(text(componentName));
    const PartImportSettingsWidget* current = currentPartRow();
    if (current != nullptr && current->index() == 0)
        data.SetMainComponent(text(componentName));
}

// Requires the component to exist, because it is dereferenced without a check. The part is created
// first, so when the photo group's model group is not of MODEL_GROUP_TYPE the part stays without
// mesh, material, skeleton or photo group.
void RoleImportEditor::fillPart(const QString& componentName, const QString& partName, quint32 photoGroupId)
{
    CharacterResourceData::Component* component = m_pCharacter->GetResourceData().GetComponent(text(componentName));
    CharacterResourceData::Component::Part* part = component->CreatePart(text(partName));
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const uint32_t modelGroup = resources->GetModelGroupOfPhotoGroup(photoGroupId);
    if (resources->GetGroupType(modelGroup) != MODEL_GROUP_TYPE)
        return;
    part->mesh = resources->GetMeshFromModelGroup(modelGroup);
    part->material = resources->GetMaterialFromModelGroup(modelGroup);
    part->skeleton = resources->GetSkeletonFromModelGroup(modelGroup);
    part->photoGroup = photoGroupId;
}

// Creates the component on demand. A part name already present in it is left as it is, so the
// first import under a name is kept.
void RoleImportEditor::addPartResourceToCurrentComponent(const QString& componentName, quint32 photoGroupId,
                                                         const QString& partName)
{
    if (m_pCharacter == nullptr)
        return;
    ensureComponent(componentName);
    if (m_pCharacter->GetResourceData().GetComponent(text(componentName))->GetPart(text(partName)) != nullptr)
        return;
    fillPart(componentName, partName, photoGroupId);
    qCDebug(lcRoleImport) << "add part to current component:" << componentName << partName << photoGroupId;
}

// Any preview is stopped first, because the character's parts and clips may change below.
void RoleImportEditor::componentPartSelectChanged(const QString& componentName, quint32 photoGroupId,
                                                  const QString& partName)
{
    stopAnimation();
    if (m_pCharacter == nullptr)
        return;
    qCDebug(lcRoleImport) << "component part select" << componentName << partName;
    CharacterResourceData& data = m_pCharacter->GetResourceData();
    const CharacterResourceData::Component* existing = data.GetComponent(text(componentName));
    // A missing component is created. If the chosen part is already in use, nothing else happens:
    // no refresh and no row updates.
    if (existing == nullptr) {
        qCDebug(lcRoleImport) << "component not exist";
        ensureComponent(componentName);
    } else if (existing->GetUsedPart() != nullptr && existing->GetUsedPart()->name == text(partName)) {
        qCDebug(lcRoleImport) << "the same part";
        return;
    }
    CharacterResourceData::Component* component = data.GetComponent(text(componentName));
    if (component->GetPart(text(partName)) == nullptr)
        fillPart(componentName, partName, photoGroupId);
    const bool used = component->UsePart(text(partName));
    qCDebug(lcRoleImport) << "use part" << used;
    m_pCharacter->Refresh();
    qCDebug(lcRoleImport) << "update character";
    ui->pRolePreview->updateCharacter();
    // Only a change in the main component updates the frame count, which is read from the main
    // clip.
    if (data.GetComponent(data.GetMainComponent()) == component)
        setMaxFrameCount();
    // New clips get rows and rows of clips that vanished are removed, so the animation list
    // follows the parts in use.
    addNewAnimWdgs();
    deleteUnexistedAnimWdgs();
    // Confirm becomes possible only once at least one animation row exists.
    if (m_pAnimationManager->settingsWidgetCount() > 0) {
        ui->pAnimationAddBtn->setEnabled(true);
        ui->pConfirmImportBtn->setEnabled(true);
    }
    // The delete button follows the row count, also for rows a part brought.
    ui->pAnimationDelBtn->setEnabled(m_pAnimationManager->settingsWidgetCount() > 1);
}

// Example: 120 key frames give a last frame of 119. Zero gives 0, not the unsigned wrap to
// 4294967295.
unsigned int RoleImportEditor::lastKeyframe(unsigned int keyframes)
{
    // A clip without key frames allows none past frame 0.
    return keyframes > 0 ? keyframes - 1 : 0;
}

// The field shows the key frame count, while the emitted value is the last frame index, one less.
void RoleImportEditor::setMaxFrameCount()
{
    const unsigned int keyframes = m_pCharacter->GetNumKeyframes(m_pCharacter->GetMainClipName());
    ui->pShowFrameCountEdit->setText(QString::number(keyframes));
    Q_EMIT animationFrameValueChanged(lastKeyframe(keyframes));
}

// A linear search over the animation rows, comparing each row's name with the clip name.
bool RoleImportEditor::isAnimWidgetExisted(const QString& clip) const
{
    for (int index = 0; index < m_pAnimationManager->settingsWidgetCount(); ++index)
        if (m_pAnimationManager->animationName(index) == clip)
            return true;
    return false;
}

// Requires m_pCharacter. Adds a row for each clip that has none, with a range from 0 to that
// clip's last frame.
void RoleImportEditor::addNewAnimWdgs()
{
    for (const std::string& clip : m_pCharacter->GetAllClips()) {
        const QString name = QString::fromStdString(clip);
        if (isAnimWidgetExisted(name))
            continue;
        const unsigned int last = lastKeyframe(m_pCharacter->GetNumKeyframes(clip));
        auto* row = qobject_cast<AnimationSettingsWidget*>(m_pAnimationManager->getSettingsWidget());
        // Row 0 holds the main animation and its name cannot be edited.
        if (row->index() == 0)
            m_pAnimationManager->setAnimationEditable(0, false);
        row->setMaxFrameValue(last);
        insertAnimationRow(row);
        m_pAnimationManager->setCurrentAnimationName(name);
        m_pAnimationManager->setCurrentLowFrameValue(0);
        m_pAnimationManager->setCurrentHighFrameValue(last);
    }
}

// Requires m_pCharacter. Rows are collected first and removed afterwards, so the manager's list is
// not changed while it is being walked.
void RoleImportEditor::deleteUnexistedAnimWdgs()
{
    qCDebug(lcRoleImport) << "find need to delete related animations";
    const std::vector<std::string> clips = m_pCharacter->GetAllClips();
    QList<AbstractRoleImportSettingsWidget*> gone;
    for (AbstractRoleImportSettingsWidget* row : m_pAnimationManager->settingsWidgets()) {
        const QString name = m_pAnimationManager->animationName(row->index());
        if (std::find(clips.begin(), clips.end(), text(name)) == clips.end()) {
            qCDebug(lcRoleImport) << "find the related animation name is:" << name << row->index();
            gone << row;
        }
    }
    for (AbstractRoleImportSettingsWidget* row : gone) {
        qCDebug(lcRoleImport) << "delete the find related animation";
        takeOutAnimationRow(row);
    }
}

// Tries "<source>_1", "<source>_2", and so on, skipping names used by clips or rows. For "walk"
// with "walk_1" existing it returns "walk_2". The loop ends because names in use are finite.
QString RoleImportEditor::unusedCloneName(const QString& source) const
{
    const std::vector<std::string> clips =
        m_pCharacter != nullptr ? m_pCharacter->GetAllClips() : std::vector<std::string>();
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1_%2").arg(source).arg(n);
        if (std::find(clips.begin(), clips.end(), text(name)) == clips.end() && !isAnimWidgetExisted(name))
            return name;
    }
}

// The copy's source is the current row, or row 0 when no row is current. Its name and range are
// read through the manager.
void RoleImportEditor::on_pAnimationAddBtn_clicked()
{
    const AbstractRoleImportSettingsWidget* source = m_pAnimationManager->currentSettingsWidget();
    const int sourceIndex = source != nullptr ? source->index() : 0;
    QString name;
    unsigned int low = 0;
    unsigned int high = 0;
    m_pAnimationManager->animationSettings(name, low, high, sourceIndex);
    // A failed copy (no character, or no such clip) adds no row.
    const QString copy = unusedCloneName(name);
    if (m_pCharacter == nullptr || !m_pCharacter->CloneClip(text(name), text(copy)))
        return;
    // The row is added only after the clip was cloned, so a row always has a clip behind it.
    auto* row = qobject_cast<AnimationSettingsWidget*>(m_pAnimationManager->getSettingsWidget());
    row->setSelected(true);
    insertAnimationRow(row);
    // A first row becomes the main, non-editable row bounded by the copied end frame. Any later
    // row takes the bound of the row before it.
    if (row->index() == 0) {
        m_pAnimationManager->setAnimationEditable(0, false);
        row->setMaxFrameValue(high);
    } else {
        row->setMaxFrameValue(animationRowAt(row->index() - 1)->maxFrameValue());
    }
    m_pAnimationManager->setCurrentAnimationName(copy);
    m_pAnimationManager->setCurrentLowFrameValue(low);
    m_pAnimationManager->setCurrentHighFrameValue(high);
    if (m_pAnimationManager->settingsWidgetCount() >= 2)
        ui->pAnimationDelBtn->setEnabled(true);
}

// Row 0, the main animation, is refused with a tool tip. Any other row's clip is deleted and saved
// before the row is removed.
void RoleImportEditor::on_pAnimationDelBtn_clicked()
{
    AbstractRoleImportSettingsWidget* row = m_pAnimationManager->currentSettingsWidget();
    if (row == nullptr)
        return;
    if (row->index() == 0) {
        showToolTipAt(row, tr("The main animation can not be deleted."));
        return;
    }
    if (m_pCharacter != nullptr) {
        m_pCharacter->DeleteClip(text(m_pAnimationManager->animationName(row->index())));
        saveCharacter();
    }
    takeOutAnimationRow(row);
    // With only the main row left, deleting is disabled and focus is dropped.
    if (m_pAnimationManager->settingsWidgetCount() == 1) {
        ui->pAnimationDelBtn->setEnabled(false);
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
    }
}

// The manager always hears the outcome. Without a character, or when ChangeClipName refuses,
// renamed is false and nothing is saved.
void RoleImportEditor::changeCurrentAnimationName(const QString& oldName, const QString& newName)
{
    bool renamed = false;
    if (m_pCharacter != nullptr) {
        renamed = m_pCharacter->ChangeClipName(text(oldName), text(newName));
        if (renamed) {
            saveCharacter();
            qCDebug(lcRoleImport) << "change animation name old name is:" << oldName << "new name is:" << newName;
        }
    }
    m_pAnimationManager->animationRenamed(renamed, oldName);
}

// The row's range is written into the clip before playing it. A clip already previewing, even the
// same one, is switched off and its row's preview state toggled before the new clip starts.
void RoleImportEditor::preveiwAnimation(const QString& name, quint32 low, quint32 high)
{
    if (m_pCharacter == nullptr)
        return;
    m_pCharacter->SetClipStartKeyframe(text(name), low);
    m_pCharacter->SetClipEndKeyframe(text(name), high);
    if (!m_sPreviewAnimationName.isEmpty()) {
        const QString previous = m_sPreviewAnimationName;
        m_pCharacter->ClipPreview(text(previous), false);
        m_sPreviewAnimationName.clear();
        m_pAnimationManager->togglePreview(previous);
    }
    m_pCharacter->ClipPreview(text(name), true);
    // A timer id of -1 means no timer is running, so repeated previews share one repaint timer.
    if (m_nPreviewTimerID == -1)
        m_nPreviewTimerID = startTimer(PREVIEW_REPAINT_MS, Qt::CoarseTimer);
    m_sPreviewAnimationName = name;
}

// An empty name stops the clip being previewed and toggles its row. Any other name is only
// switched off in the character. The timer stops in both cases, and without a character nothing
// happens, including the timer.
void RoleImportEditor::stopAnimation(const QString& name)
{
    if (m_pCharacter == nullptr)
        return;
    if (name.isEmpty() && !m_sPreviewAnimationName.isEmpty()) {
        const QString previewed = m_sPreviewAnimationName;
        m_sPreviewAnimationName.clear();
        m_pCharacter->ClipPreview(text(previewed), false);
        m_pAnimationManager->togglePreview(previewed);
    } else {
        m_pCharacter->ClipPreview(text(name), false);
    }
    if (m_nPreviewTimerID != -1) {
        killTimer(m_nPreviewTimerID);
        m_nPreviewTimerID = -1;
    }
    // The previewed name is cleared even when a different clip was stopped by name.
    m_sPreviewAnimationName.clear();
}

// The row's preview state is toggled first. stopAnimation with a name then leaves the row alone
// and only stops the clip and the timer.
void RoleImportEditor::endPreview()
{
    if (m_sPreviewAnimationName.isEmpty())
        return;
    m_pAnimationManager->togglePreview(m_sPreviewAnimationName);
    stopAnimation(m_sPreviewAnimationName);
}

// Forwards the chosen frame to the current animation row through the manager.
void RoleImportEditor::lowFrameValueSelected(int value)
{
    if (m_pAnimationManager != nullptr)
        m_pAnimationManager->setCurrentLowFrameValue(static_cast<unsigned int>(value));
}

void RoleImportEditor::highFrameValueSelected(int value)
{
    if (m_pAnimationManager != nullptr)
        m_pAnimationManager->setCurrentHighFrameValue(static_cast<unsigned int>(value));
}

// Requires m_pCharacter. Fills the row quietly, one entry per part in GetAllParts order, and
// selects the entry of the part in use. A part whose photo resource is missing gets an empty icon
// path.
void RoleImportEditor::addPartToPartComboBox(const QString& componentName, PartImportSettingsWidget* row)
{
    const CharacterResourceData::Component* component =
        m_pCharacter->GetResourceData().GetComponent(text(componentName));
    if (component == nullptr)
        return;
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const CharacterResourceData::Component::Part* used = component->GetUsedPart();
    int count = 0;
    for (const auto& [partName, part] : component->GetAllParts()) {
        Resource* photo = resources->GetResource(resources->GetPhoto(part.photoGroup));
        const QString photoFile = photo != nullptr ? QString::fromStdString(photo->GetFileAbsolutePath()) : QString();
        row->addPart(photoFile, QString::fromStdString(partName), part.photoGroup, true);
        if (used != nullptr && used->name == partName)
            row->setPartSelectIndex(count);
        ++count;
    }
}

// The name field is locked even if no resource with that name is found. When several resources
// share the name, the first is loaded.
void RoleImportEditor::setCharacter(const QString& name)
{
    ui->pRoleNameEdit->setText(name);
    ui->pRoleNameEdit->setReadOnly(true);
    const std::vector<uint32_t> handles = ResourceManager::GetSingletonPtr()->GetResourceByName(text(name));
    if (handles.empty())
        return;
    const uint32_t resource = handles.front();
    ui->pRolePreview->loadCharacterResource(resource);
    m_nCharacterObjectID = ui->pRolePreview->addCharacter(resource);
    m_pCharacter = ui->pRolePreview->getCharacterObject(m_nCharacterObjectID);
    if (m_pCharacter == nullptr)
        return;
    m_sCharacterName = name;
    CharacterResourceData& data = m_pCharacter->GetResourceData();
    const QString mainComponent = QString::fromStdString(data.GetMainComponent());

    // A row that is still current is reused for the main component, so the main component stays
    // first. Only without a current row is a new one made.
    auto* mainRow = currentPartRow();
    if (mainRow == nullptr) {
        mainRow = qobject_cast<PartImportSettingsWidget*>(m_pPartManager->getSettingsWidget());
        insertPartRow(mainRow);
    }
    mainRow->setComponentName(mainComponent);
    mainRow->setInvokableObject(this);
    addPartToPartComboBox(mainComponent, mainRow);
    const std::vector<std::string> components = data.GetComponentNames();
    if (components.size() > 1)
        ui->pDelPartImportBtn->setEnabled(true);
    // The other components follow in GetComponentNames order. The main one is skipped because it
    // already has its row.
    for (const std::string& component : components) {
        qCDebug(lcRoleImport) << "the component is" << component.c_str() << components.size();
        if (component == data.GetMainComponent())
            continue;
        auto* row = qobject_cast<PartImportSettingsWidget*>(m_pPartManager->getSettingsWidget());
        insertPartRow(row);
        row->setComponentName(QString::fromStdString(component));
        row->setInvokableObject(this);
        addPartToPartComboBox(QString::fromStdString(component), row);
    }
    if (AbstractRoleImportSettingsWidget* first = m_pPartManager->settingsWidgetAt(0))
        first->setSelected(true);

    const std::vector<std::string> clips = m_pCharacter->GetAllClips();
    if (clips.empty())
        return;
    const std::string mainClip = m_pCharacter->GetMainClipName();
    const unsigned int keyframes = m_pCharacter->GetNumKeyframes(mainClip);
    // Each row's bound is the last key frame of its own clip. Its stored range comes from the
    // clip's start and end key frames.
    const auto addClipRow = [&](const std::string& clip) {
        uint32_t low = 0;
        uint32_t high = 0;
        m_pCharacter->GetStartEndKeyframe(clip, low, high);
        AbstractRoleImportSettingsWidget* row = m_pAnimationManager->getSettingsWidget();
        // Each clip's range is bounded by its own animation, as when its row was made.
        qobject_cast<AnimationSettingsWidget*>(row)->setMaxFrameValue(
            lastKeyframe(m_pCharacter->GetNumKeyframes(clip)));
        insertAnimationRow(row);
        m_pAnimationManager->setAnimationSettings(row->index(), low, high, QString::fromStdString(clip));
        return std::make_pair(low, high);
    };
    // The main clip is added first so it takes row 0, which is then made non-editable.
    const auto mainRange = addClipRow(mainClip);
    qCDebug(lcRoleImport) << "the main animation name is:" << mainClip.c_str() << mainRange.first << mainRange.second;
    for (const std::string& clip : clips)
        if (clip != mainClip)
            addClipRow(clip);
    ui->pAnimationAddBtn->setEnabled(true);
    m_pAnimationManager->setAnimationEditable(0, false);
    if (AbstractRoleImportSettingsWidget* first = m_pAnimationManager->settingsWidgetAt(0))
        first->setSelected(true);
    if (clips.size() > 1)
        ui->pAnimationDelBtn->setEnabled(true);
    // Shows the main clip's key frame count, the same value setMaxFrameCount shows.
    ui->pShowFrameCountEdit->setText(QString::number(keyframes));
}

// Requires m_pCharacter. A failed save is reported together with the character's resource file.
void RoleImportEditor::saveCharacter()
{
    if (!m_pCharacter->SaveResource())
        ResourceFiles::reportUnwritten(this, tr("The character %1").arg(m_sCharacterName),
                                       {ResourceFiles::fileOf(m_pCharacter->GetResourceId())});
}

void RoleImportEditor::on_pConfirmImportBtn_clicked()
{
    if (m_pCharacter == nullptr)
        return;
    // Row 0, the main animation, is skipped. Only the other rows' ranges are written into their
    // clips before saving.
    for (int index = 1; index < m_pAnimationManager->settingsWidgetCount(); ++index) {
        QString name;
        unsigned int low = 0;
        unsigned int high = 0;
        m_pAnimationManager->animationSettings(name, low, high, index);
        m_pCharacter->SetClipStartKeyframe(text(name), low);
        m_pCharacter->SetClipEndKeyframe(text(name), high);
    }
    saveCharacter();
    endPreview();
    qCDebug(lcRoleImport) << "the size of resource data name"
                          << m_pCharacter->GetResourceData().GetComponentNames().size();
    // Only the first confirm of a new character announces it. The dialog then switches to edit
    // mode, and later confirms just save.
    if (m_eMode == CreateCharacter) {
        const unsigned int resource = ui->pRolePreview->currentCharacterResourceID();
        const unsigned int photo = ui->pRolePreview->getCurrentPictureID();
        Q_EMIT MessageHandler::getInstance()->confirmImportCharacter(m_sCharacterName, resource, photo);
        m_eMode = EditCharacter;
        ui->pConfirmImportBtn->setText(tr("Save"));
    }
    // A save takes no new picture: its photo would be referenced by nothing and stay
    // behind as a stray resource and file with every save.
    m_pAnimationManager->applyChanges();
}

// Repaints only for the preview timer. Other timers are ignored.
void RoleImportEditor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nPreviewTimerID)
        ui->pRolePreview->update();
}

// Ends the preview and abandons every row's pending import before listeners hear that the dialog
// closes.
void RoleImportEditor::closeEvent(QCloseEvent* event)
{
    endPreview();
    // Parts still being converted for this dialog are dropped.
    for (AbstractRoleImportSettingsWidget* row : m_pPartManager->settingsWidgets())
        if (auto* part = qobject_cast<PartImportSettingsWidget*>(row))
            part->abandonImport();
    Q_EMIT aboutTobeClosed();
    QDialog::closeEvent(event);
}

void RoleImportEditor::showEvent(QShowEvent* event)
{
    Q_EMIT aboutTobeShow();
    QDialog::showEvent(event);
}

// Emitted after the base handler so listeners read the new position.
void RoleImportEditor::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    Q_EMIT posotionChanged();
}

// Emitted after the base handler so listeners read the new size.
void RoleImportEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Q_EMIT posotionChanged();
}

} // namespace ns_zarn
