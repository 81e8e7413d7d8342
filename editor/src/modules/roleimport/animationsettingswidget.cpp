// The animation clip rows of the character import dialog and their manager.
#include "animationsettingswidget.h"

#include "roleimportlog.h"
#include "ui_animationsettingswidget.h"
#include "utilsmodule/userdialogs.h"

namespace ns_zarn {

namespace {
// These two strings are both the button's object name and the state stopPreview tests.
const QString PREVIEW_STATE = QStringLiteral("Preview");
const QString STOP_STATE = QStringLiteral("Stop");

void showToolTipAt(QWidget* widget, const QString& text)
{
    // The tooltip is anchored at the widget's bottom-left corner in global coordinates.
    UserDialogs::current().showToolTip(widget->mapToGlobal(QPoint(0, widget->height())), text, widget);
}
} // namespace

AnimationSettingsWidget::AnimationSettingsWidget(QWidget* parent)
    : AbstractRoleImportSettingsWidget(parent), ui(new Ui::AnimationSettingsWidget)
{
    ui->setupUi(this);
    // The reset also sets m_nMaxFrameValue to 0, so until setMaxFrameValue is called every frame
    // entry and preview is refused.
    resetSettings();
    // Presses on the fields and on the button pass through the row's event filter, so clicking any
    // of them selects the row.
    for (QWidget* control :
         {static_cast<QWidget*>(ui->pFrameHighValueEdit), static_cast<QWidget*>(ui->pFrameLowValueEdit),
          static_cast<QWidget*>(ui->pAnimationNameEdit), static_cast<QWidget*>(ui->pPreviewBtn)})
        control->installEventFilter(this);
}

AnimationSettingsWidget::~AnimationSettingsWidget()
{
    delete ui;
}

QString AnimationSettingsWidget::animationName() const
{
    return ui->pAnimationNameEdit->text();
}

QString AnimationSettingsWidget::simplifiedNameText() const
{
    // simplified() trims the ends and turns each inner run of white space into one space, so "
    // run   fast " becomes "run fast".
    return ui->pAnimationNameEdit->text().simplified();
}

void AnimationSettingsWidget::resetSettings()
{
    ui->pFrameHighValueEdit->clear();
    ui->pFrameHighValueEdit->setReadOnly(false);
    ui->pFrameLowValueEdit->clear();
    ui->pFrameLowValueEdit->setReadOnly(false);
    ui->pAnimationNameEdit->clear();
    ui->pAnimationNameEdit->setEnabled(true);
    ui->pAnimationNameEdit->setReadOnly(false);
    ui->pPreviewBtn->setEnabled(true);
    setPreviewCaption(false);
    ui->pPreviewBtn->clearFocus();
    ui->pPreviewBtn->setAutoDefault(false);
    // A maximum of 0 refuses every low frame and every high frame above 0 until the dialog sets
    // the clip's range again.
    m_nMaxFrameValue = 0;
}

void AnimationSettingsWidget::setPreviewCaption(bool playing)
{
    // The object name and the caption change together; stopPreview reads only the object name.
    ui->pPreviewBtn->setObjectName(playing ? STOP_STATE : PREVIEW_STATE);
    ui->pPreviewBtn->setText(playing ? tr("Stop") : tr("Preview"));
}

void AnimationSettingsWidget::showAnimationName(const QString& name)
{
    ui->pAnimationNameEdit->setText(name);
    m_sAnimationName = name;
    // The read-only rule uses the current index, so the row must already have its place in the
    // list when this is called.
    ui->pAnimationNameEdit->setReadOnly(index() == 0);
}

void AnimationSettingsWidget::setLowFrameText(unsigned int value)
{
    ui->pFrameLowValueEdit->setText(QString::number(value));
}

void AnimationSettingsWidget::setHighFrameText(unsigned int value)
{
    ui->pFrameHighValueEdit->setText(QString::number(value));
}

void AnimationSettingsWidget::setFieldsEditable(bool editable)
{
    ui->pAnimationNameEdit->setReadOnly(!editable);
    ui->pFrameLowValueEdit->setReadOnly(!editable);
    ui->pFrameHighValueEdit->setReadOnly(!editable);
}

void AnimationSettingsWidget::getSettings(QString& name, unsigned int& low, unsigned int& high) const
{
    name = ui->pAnimationNameEdit->text();
    // toUInt returns 0 for empty or non-numeric text, so an empty field reads as frame 0.
    low = ui->pFrameLowValueEdit->text().toUInt();
    high = ui->pFrameHighValueEdit->text().toUInt();
}

bool AnimationSettingsWidget::isPreviewing() const
{
    // The checked state of the button is the preview toggle that the manager and the dialog test.
    return ui->pPreviewBtn->isChecked();
}

void AnimationSettingsWidget::togglePreviewButton()
{
    ui->pPreviewBtn->toggle();
}

void AnimationSettingsWidget::refuseRename(const QString& oldName)
{
    ui->pAnimationNameEdit->setText(oldName);
    showToolTipAt(this, tr("The animation name is aready exist, please change another one!"));
}

void AnimationSettingsWidget::stopPreview()
{
    // An idle button (object name Preview) makes this a no-op, so calling it on a row that is not
    // previewing emits nothing.
    if (ui->pPreviewBtn->objectName() == PREVIEW_STATE)
        return;
    Q_EMIT stopAnimation(ui->pAnimationNameEdit->text());
    setPreviewCaption(false);
    ui->pPreviewBtn->setChecked(false);
}

void AnimationSettingsWidget::refusePreview(QWidget* at, const QString& text)
{
    showToolTipAt(at, text);
    // Unchecking the button enters on_pPreviewBtn_toggled with false.
    ui->pPreviewBtn->setChecked(false);
}

void AnimationSettingsWidget::on_pPreviewBtn_toggled(bool checked)
{
    // Unchecking, by a click or in code, asks for the clip to stop and restores the Preview
    // caption.
    if (!checked) {
        Q_EMIT stopAnimation(ui->pAnimationNameEdit->text());
        setPreviewCaption(false);
        return;
    }
    if (ui->pAnimationNameEdit->text().isEmpty()) {
        refusePreview(ui->pAnimationNameEdit, tr("The Character name can not empty, please input the name."));
        return;
    }
    const unsigned int low = ui->pFrameLowValueEdit->text().toUInt();
    const unsigned int high = ui->pFrameHighValueEdit->text().toUInt();
    // Equal frames are refused too: low 10 with high 10 gives no preview.
    if (low >= high) {
        refusePreview(ui->pFrameLowValueEdit,
                      tr("The animation low frame value can not larger than the high frame value."));
        return;
    }
    // Example: with a maximum of 24, low 0 and high 30 are refused, while low 0 and high 24 start
    // the preview.
    if (high > m_nMaxFrameValue) {
        qCDebug(lcRoleImport) << "the higheset frame valuse is:" << m_nMaxFrameValue << high;
        refusePreview(ui->pFrameLowValueEdit,
                      tr("The animation high frame can not larger than the maximum frame value."));
        return;
    }
    // The typed name, not the stored one, is sent with the range, and the caption switches to
    // Stop.
    Q_EMIT previewAnimation(ui->pAnimationNameEdit->text(), low, high);
    setPreviewCaption(true);
}

void AnimationSettingsWidget::on_pAnimationNameEdit_returnPressed()
{
    const QString name = simplifiedNameText();
    // After an empty name the focus moves to the high frame field.
    if (name.isEmpty()) {
        showToolTipAt(ui->pAnimationNameEdit, tr("The Character name can not empty, please input the name."));
        ui->pFrameHighValueEdit->setFocus();
        return;
    }
    // Only a real change is announced, with the stored name as the old name; the row keeps its
    // stored name until the dialog answers through the manager.
    if (name != m_sAnimationName)
        Q_EMIT animationNameChanged(m_sAnimationName, name);
}

void AnimationSettingsWidget::on_pFrameLowValueEdit_returnPressed()
{
    ui->pPreviewBtn->clearFocus();
    // Any running preview is stopped before the range changes.
    stopPreview();
    const QString text = ui->pFrameLowValueEdit->text().simplified();
    if (text.isEmpty())
        return;
    // toInt gives 0 for non-numeric text, so such text is sent as frame 0.
    int low = text.toInt();
    // Example: with a maximum of 100, "-5" is rewritten to 0 and sent, 40 is sent, and 100 or more
    // is refused with no signal.
    if (low < 0) {
        low = 0;
        ui->pFrameLowValueEdit->setText(QStringLiteral("0"));
    } else if (low >= static_cast<int>(m_nMaxFrameValue)) {
        showToolTipAt(ui->pFrameLowValueEdit,
                      tr("The animation low frame value can not larger than the maximum frame value."));
        return;
    }
    Q_EMIT lowFrameValueChanged(low);
}

void AnimationSettingsWidget::on_pFrameHighValueEdit_returnPressed()
{
    ui->pPreviewBtn->clearFocus();
    stopPreview();
    const QString text = ui->pFrameHighValueEdit->text().simplified();
    if (text.isEmpty())
        return;
    const unsigned int high = text.toUInt();
    // The upper bound is checked against the low frame as it is typed now, not as last sent.
    const unsigned int low = ui->pFrameLowValueEdit->text().simplified().toUInt();
    // Example: with low 10 and a maximum of 100, entering 10 or 101 is refused while 100 is sent;
    // negative text reads as 0 and is refused as well.
    if (high <= low || high > m_nMaxFrameValue) {
        showToolTipAt(ui->pFrameHighValueEdit,
                      tr("The animation high frame value can not smaller than the low frame value \nor can not "
                         "larger than the frane range maximum value."));
        return;
    }
    Q_EMIT highFrameValueChanged(static_cast<int>(high));
}

AnimationSettingsWidgetManager::AnimationSettingsWidgetManager(QObject* parent) : AbstractSettingsWidgetManager(parent)
{
    // The manager listens to its own selection signal so it can stop the preview of the row losing
    // selection.
    connect(this, &AbstractSettingsWidgetManager::settingsWidgetSelectChanged, this,
            &AnimationSettingsWidgetManager::onSettingsWidgetSelectChanged);
}

AbstractRoleImportSettingsWidget* AnimationSettingsWidgetManager::getSettingsWidget()
{
    // A recycled row already has its connections, so it is only selected; setSelected announces it
    // to settingsWidgetSelected.
    if (AbstractRoleImportSettingsWidget* recycled = takeRecycledWidget()) {
        recycled->setSelected(true);
        return recycled;
    }
    auto* row = new AnimationSettingsWidget();
    // The connections are made before setSelected below, so the new row's selection reaches the
    // manager.
    connect(row, &AbstractRoleImportSettingsWidget::settingsWidgetSelected, this,
            &AnimationSettingsWidgetManager::settingsWidgetSelected);
    connect(row, &AnimationSettingsWidget::previewAnimation, this, &AnimationSettingsWidgetManager::previewAnimation);
    connect(row, &AnimationSettingsWidget::stopAnimation, this, &AnimationSettingsWidgetManager::stopAnimation);
    connect(row, &AnimationSettingsWidget::lowFrameValueChanged, this,
            &AnimationSettingsWidgetManager::lowFrameValueChanged);
    connect(row, &AnimationSettingsWidget::highFrameValueChanged, this,
            &AnimationSettingsWidgetManager::highFrameValueChanged);
    connect(row, &AnimationSettingsWidget::animationNameChanged, this,
            &AnimationSettingsWidgetManager::onAnimationRename);
    adoptNewWidget(row);
    row->setSelected(true);
    settingsWidgetSelected(row);
    return row;
}

AnimationSettingsWidget* AnimationSettingsWidgetManager::rowAt(int index) const
{
    return qobject_cast<AnimationSettingsWidget*>(settingsWidgetAt(index));
}

AnimationSettingsWidget* AnimationSettingsWidgetManager::currentRow() const
{
    return qobject_cast<AnimationSettingsWidget*>(currentSettingsWidget());
}

void AnimationSettingsWidgetManager::applyChanges()
{
    // The loop starts at 1 because row 0 is the main clip, whose name is never renamed here.
    for (int index = 1; index < settingsWidgetCount(); ++index) {
        AnimationSettingsWidget* row = rowAt(index);
        if (row == nullptr)
            continue;
        const QString text = row->simplifiedNameText();
        // Empty names and names equal to the stored one are skipped; only real renames go out.
        if (text.isEmpty() || text == row->storedAnimationName())
            continue;
        // Each announcement overwrites the renaming index, so animationRenamed finds the right row
        // only if the dialog answers before the next row is announced.
        m_nRenamingIndex = index;
        Q_EMIT currentAnimationNameChanged(row->storedAnimationName(), text);
    }
}

QString AnimationSettingsWidgetManager::animationName(int index) const
{
    const AnimationSettingsWidget* row = rowAt(index);
    // An index with no row gives an empty name.
    return row != nullptr ? row->animationName() : QString();
}

void AnimationSettingsWidgetManager::setAnimationEditable(int index, bool editable)
{
    if (AnimationSettingsWidget* row = rowAt(index))
        row->setFieldsEditable(editable);
}

void AnimationSettingsWidgetManager::togglePreview(const QString& name)
{
    for (int index = 0; index < settingsWidgetCount(); ++index) {
        AnimationSettingsWidget* row = rowAt(index);
        // The typed name is compared, and only the first matching row is toggled.
        if (row != nullptr && row->animationName() == name) {
            row->togglePreviewButton();
            return;
        }
    }
}

void AnimationSettingsWidgetManager::animationSettings(QString& name, unsigned int& low, unsigned int& high,
                                                       int index) const
{
    // An index with no row leaves name, low and high as the caller passed them.
    if (const AnimationSettingsWidget* row = rowAt(index))
        row->getSettings(name, low, high);
}

void AnimationSettingsWidgetManager::animationRenamed(bool accepted, const QString& oldName)
{
    // The answer applies to the row recorded at the last announcement; -1 or a removed row makes
    // it a no-op.
    AnimationSettingsWidget* row = rowAt(m_nRenamingIndex);
    if (row == nullptr)
        return;
    if (accepted) {
        // The clip bears the simplified name: the row shows and keeps exactly that.
        row->showAnimationName(row->simplifiedNameText());
    } else {
        // A refused rename writes the old name back into the field, and the stored name stays as
        // it was.
        row->refuseRename(oldName);
    }
}

void AnimationSettingsWidgetManager::setAnimationSettings(int index, unsigned int low, unsigned int high,
                                                          const QString& name)
{
    AnimationSettingsWidget* row = rowAt(index);
    if (row == nullptr)
        return;
    // Frames always go to the row at index; an empty name stops after the frames.
    row->setLowFrameText(low);
    row->setHighFrameText(high);
    if (name.isEmpty())
        return;
    // The name is shown on the current row and stored on the row at index.
    setCurrentAnimationName(name);
    row->setStoredAnimationName(name);
}

void AnimationSettingsWidgetManager::setCurrentAnimationName(const QString& name)
{
    if (AnimationSettingsWidget* row = currentRow())
        row->showAnimationName(name);
}

void AnimationSettingsWidgetManager::setCurrentLowFrameValue(unsigned int value)
{
    if (AnimationSettingsWidget* row = currentRow())
        row->setLowFrameText(value);
}

void AnimationSettingsWidgetManager::setCurrentHighFrameValue(unsigned int value)
{
    if (AnimationSettingsWidget* row = currentRow())
        row->setHighFrameText(value);
}

void AnimationSettingsWidgetManager::onSettingsWidgetSelectChanged(AbstractRoleImportSettingsWidget*,
                                                                   AbstractRoleImportSettingsWidget* previous)
{
    auto* row = qobject_cast<AnimationSettingsWidget*>(previous);
    // Toggling the button on the row losing selection runs its toggled slot with false, which
    // sends stopAnimation and restores the Preview caption.
    if (row != nullptr && row->isPreviewing())
        row->togglePreviewButton();
}

void AnimationSettingsWidgetManager::onAnimationRename(QString sOldName, QString sNewNames)
{
    // The row that asked; its press into the name field has made it current as well.
    auto* row = qobject_cast<AnimationSettingsWidget*>(sender());
    // sender() is the row that emitted; without one, the index is -1 and animationRenamed will
    // find no row.
    m_nRenamingIndex = row != nullptr ? row->index() : -1;
    // The row's own request is passed on under the manager's signal name, the same one
    // applyChanges uses.
    Q_EMIT currentAnimationNameChanged(sOldName, sNewNames);
}

} // namespace ns_zarn
