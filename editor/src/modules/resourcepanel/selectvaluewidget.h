// The value cell of a material property row: a check box, a clickable value label and a number field.
#pragma once

#include <QColor>
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace ns_zarn {

class ValueSelectLabel;

// Kind 0 picks a colour, kind 1 a normal-map image from the texture library, kind 2
// has no picker (no label). The label and the number field follow the check box:
// shown while it is checked; unchecking forgets the picture and the image name.
class SelectValueWidget : public QWidget {
    Q_OBJECT

public:
    enum ValueKind { COLOUR = 0, MATERIAL_IMAGE = 1, NO_PICKER = 2 };

    SelectValueWidget(int type, bool withLineEdit, QWidget* parent);

    // Sets the check box and the colour.
    void setValue(bool checked, const QColor& color);
    // Stores a normal-map image name ("123.png") and shows texture/png/123.png.
    void setMaterialImage(const QString& name);

    bool isChecked() const;
    // Toggles the check box (as a click would).
    void toggleChecked();
    QCheckBox* checkBox() const { return m_pCheckBox; }
    QColor color() const { return m_color; }
    QString imageName() const { return m_sImageName; }
    // The number field's text; empty without one.
    QString lineEditText() const;
    void setLineEditText(const QString& text);
    ValueSelectLabel* valueLabel() const { return m_pValueLabel; }
    QLineEdit* lineEdit() const { return m_pLineEdit; }

Q_SIGNALS:
    void valueSelectIsChecked(bool bChecked);

public Q_SLOTS:
    void checkStateChange(int checkState);
    // Picks the row's value: a colour, or a normal-map image.
    void valueSelectWidgetVisible();

private:
    // The picture at path in the value label, read at the label's size (ShownPicture);
    // an empty path shows none.
    void showPicture(const QString& path);

    ValueSelectLabel* m_pValueLabel = nullptr;
    QCheckBox* m_pCheckBox = nullptr;
    QLineEdit* m_pLineEdit = nullptr;
    int m_nValueType;
    QColor m_color;
    QString m_sImageName;
};

} // namespace ns_zarn
