// The 2D effect editor: creates a 2D effect resource or edits one, with its live preview beside the fields.
#pragma once

#include <QDialog>

class QDoubleSpinBox;

namespace Ui {
class EffectSystemDialog;
}

namespace ns_zarn {

class GraphicsEffect;

// Edits one 2D effect (cylinder, board or billboard) at a time and is reused for the
// next. It reaches its preview only through the bus and hears back through the
// preview's two signals, which arrive before each emission returns. Offsets, extents
// and sizes are kept as texts in the effect's resource-tree node (5210 to 5215); the
// texture, sub-images and time live in the effect resource, written by Save. A new
// effect closed before its first save is deleted again.
class EffectSystemDialog : public QDialog {
    Q_OBJECT

public:
    explicit EffectSystemDialog(QWidget* parent);
    ~EffectSystemDialog() override;

    // Prepares the dialog for a new effect (name, type and Create enabled) or for
    // editing one (setCurrentEffectSystem follows).
    void setCreateNewEffect(bool isNew);
    // Shows an existing effect: its node's name, resource id, node id and kind (8 to 10).
    void setCurrentEffectSystem(const QString& name, unsigned int nResourceID, unsigned int nObjectID,
                                unsigned int nNodeKind);
    // The resource-tree node filed for the new effect.
    void setEffectObjectID(unsigned int nObjectID);

    void setTextureResolution(unsigned int nWidth, unsigned int nHeight);
    void setCurrentEffectSystemID(unsigned int nEffectSystemID);

    unsigned int effectResourceId() const { return nEffectResourceID; }
    unsigned int effectSystemId() const { return nEffectSystemID; }
    unsigned int effectObjectId() const { return nEffectObjectID; }
    bool isSaved() const { return bSaved; }

public Q_SLOTS:
    // Escape runs the clean-up of a close.
    void reject() override;

Q_SIGNALS:
    void aboutTobeClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void on_pCreateBtn_clicked();
    void on_pAddTextureBtn_clicked();
    void effectOffsetValueChanged(int value);
    void effectExtentValueChanged(int value);
    void effectSubImageValueChanged(int value);
    void on_pTimeDSpinBox_valueChanged(double value);
    void on_pRadiusDSpinBox_valueChanged(double arg1);
    void on_pHeightCyliderDSpinBox_valueChanged(double arg1);
    void on_pWidthDSpinBox_valueChanged(double arg1);
    void on_pHeightBoardDSpinBox_valueChanged(double arg1);
    void on_pWidthBillBoardDSpinBox_valueChanged(double arg1);
    void on_pHeightBillBoardDSpinBox_valueChanged(double arg1);
    void on_pSaveBtn_clicked();
    void on_pPalyBtn_clicked();
    void closeOnNotSaveNewEffect();
    void on_pTypeComboBox_currentIndexChanged(int index);

private:
    void resetDialog();
    void loadEffectParameters();
    // A size box of the kind at the combo index changed: sends the kind's two sizes and
    // stores the changed one (5214 first, 5215 second).
    void sizeValueChanged(int kindIndex, bool first);
    QDoubleSpinBox* sizeBox(int kindIndex, bool first) const;
    // The effect's name: the name field's text without surrounding blanks.
    QString effectName() const;
    // The preview's effect as the class of the current kind; null when there is none.
    GraphicsEffect* previewEffect() const;
    void stopPlayingButton();
    // Writes texts into the effect's node with the undo recording off; only adds the
    // properties the node lacks when addOnly.
    void writeNodeTexts(const QList<QPair<int, QString>>& texts, bool addOnly);
    void showMessage(QWidget* at, const QString& text);

    Ui::EffectSystemDialog* ui;
    bool bNewEffect = false;
    bool bSaved = false;
    bool bUpdating = false;
    bool bPlaying = false;
    unsigned int nEffectResourceID;
    unsigned int nEffectSystemID;
    unsigned int nResourceType = 0;
    unsigned int nEffectObjectID;
};

} // namespace ns_zarn
