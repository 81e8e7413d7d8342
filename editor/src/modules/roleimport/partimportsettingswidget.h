// The component rows of the character import dialog: a component's name, its imported parts and their import.
#pragma once

#include "DesignRecordIds.h"
#include "abstractroleimportsettingswidget.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace Ui {
class PartImportSettingsWidget;
}

namespace ns_zarn {

// One entry of a component's part list (the entry's Qt::UserRole data).
struct PartVariant {
    QString sPartName;
    quint32 nPhotoGroupID = design::NONE;
};

class PartImportSettingsWidget;

// Takes the conversion job's results for one import of a row and hands them on. The
// row drops it when it is reset (deleted, recycled or its dialog closed), so results
// of an import that no longer has its row are dropped by the job.
class PartImportReceiver : public QObject {
    Q_OBJECT

public:
    explicit PartImportReceiver(PartImportSettingsWidget* row);

    Q_INVOKABLE void fbxResourceConvertComplete(const QList<quint32>& resIDList);
    Q_INVOKABLE void allFbxResourceConvertComplete();

private:
    PartImportSettingsWidget* m_pRow;
};

// One component: its name, the parts imported for it (thumbnails in a drop-down list)
// and an Import button that converts FBX files into more parts. The dialog answers
// whether a name is taken through its invokable checkComponentNameExist.
class PartImportSettingsWidget : public AbstractRoleImportSettingsWidget {
    Q_OBJECT

public:
    explicit PartImportSettingsWidget(QWidget* parent = nullptr);
    ~PartImportSettingsWidget() override;

    // The name field's text, trimmed.
    QString componentName() const;
    void setComponentName(const QString& name);
    int partCount() const;
    void addPart(const QString& iconFile, const QString& partName, unsigned int photoGroupId, bool quiet);
    // Makes that entry current without announcing it.
    void setPartSelectIndex(int index);
    void setInvokableObject(QObject* object);
    void resetSettings() override;
    // Whether the name has been accepted (the field is then locked).
    bool isNameSettled() const;
    // Results of a running import will be dropped.
    void abandonImport();

    // The receiver side of the FBX conversion job.
    Q_INVOKABLE void fbxResourceConvertComplete(const QList<quint32>& resIDList);
    Q_INVOKABLE void allFbxResourceConvertComplete();

Q_SIGNALS:
    void partSelected(QString sComponentName, uint nGroupID, QString sPartName);
    void addPartResourceToComponent(QString sComponetName, uint nPhotoGroupID, QString sPartName);
    void stopAnimation();

protected:
    void focusInEvent(QFocusEvent* event) override;

private Q_SLOTS:
    void on_pImportBtn_clicked();
    void on_pFbxDisplayList_currentIndexChanged(int index);
    void on_pComponentNameEdit_returnPressed();

private:
    // Checks the name and locks the field when it is free; false (with the reason shown) otherwise.
    bool settleName();
    void refuseName(const QString& text);
    // The part's row, its icon read at the list's icon size (ShownPicture).
    void appendPart(const QString& iconFile, const QString& partName, unsigned int photoGroupId);

    Ui::PartImportSettingsWidget* ui;
    QPointer<QObject> m_pInvokableObject;
    PartImportReceiver* m_pImportReceiver = nullptr;
    bool m_bQuiet = false;
    bool m_bSelectFirstPart = false;
};

// Hands out component rows and passes their announcements on.
class PartImportSettingsWidgetManager : public AbstractSettingsWidgetManager {
    Q_OBJECT

public:
    explicit PartImportSettingsWidgetManager(QObject* parent = nullptr);

    AbstractRoleImportSettingsWidget* getSettingsWidget() override;
    // Component rows have no pending edits.
    void applyChanges() override {}

Q_SIGNALS:
    void componentPartSelectChanged(QString sComponentName, uint nPhotoGroupID, QString sPartName);
    void addPartResourceToComponent(QString sComponentName, uint nPhotoGroupID, QString sPartName);
    void stopAnimation();

private Q_SLOTS:
    void currentPartSelected(QString sComponentName, uint nPhotoGroupID, QString sPartName);
};

} // namespace ns_zarn

Q_DECLARE_METATYPE(ns_zarn::PartVariant)
