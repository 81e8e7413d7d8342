// The dialog that names a custom sky box and chooses its six face pictures, or changes the pictures of one.
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class SkyBoxSettingsDialog;
}

namespace ns_zarn {

// Writes nothing itself: the sky and light page fills it with setModeAndModeValue,
// runs it and, when accepted, reads the results with getSkyBoxSettings. Whether a new
// name is taken is asked of that page's checkSkyBoxExist (invoked by name, so the
// dialog needs nothing of the page's class).
class SkyBoxSettingsDialog : public QDialog {
    Q_OBJECT

public:
    enum SkyBoxSettingsMode {
        CREATE = 0, // a new sky box: the name is typed and must be new
        EDIT = 1,   // an existing sky box: the name is shown read-only
    };
    Q_ENUM(SkyBoxSettingsMode)

    explicit SkyBoxSettingsDialog(QWidget* parent = nullptr);
    ~SkyBoxSettingsDialog() override;

    // The page whose checkSkyBoxExist(const QString&) decides whether a name is taken.
    void setSkyBoxWidget(QObject* skyBoxWidget);
    // Faces in the order right, left, top, bottom, front, back, file names in folder;
    // CREATE ignores name, faces and folder.
    void setModeAndModeValue(SkyBoxSettingsMode mode, const QString& name, const QStringList& faces,
                             const QString& folder);
    // The results of an accepted run; folder is the top picture's folder.
    void getSkyBoxSettings(QString& name, QString& top, QString& bottom, QString& left, QString& right, QString& front,
                           QString& back, QString& folder) const;
    // Empties the name and forgets the six pictures.
    void resetDialog();

private Q_SLOTS:
    void on_pOKBtn_clicked();
    void on_pCancelBtn_clicked();

private:
    bool nameIsAcceptable(const QString& name);

    std::unique_ptr<Ui::SkyBoxSettingsDialog> m_Form;
    QObject* m_pSkyBoxWidget = nullptr;
    SkyBoxSettingsMode m_Mode = CREATE;
};

} // namespace ns_zarn
