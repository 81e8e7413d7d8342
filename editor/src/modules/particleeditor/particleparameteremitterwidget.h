// The panel that edits one emitter of the particle system open in the particle-system editing dialog.
#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class QDoubleSpinBox;

namespace Ui {
class ParticleParameterEmitterWidget;
}

namespace ns_zarn {

// Mirrors the emitter's parameters in its fields and sends every edit at once on the
// bus (MessageHandler::setParticleEmitterParameter: emitter name, parameter name,
// value text); the particle preview applies it. The value text is the field's display
// text, with "." as the decimal separator whatever the locale; a vector or colour
// sends all its fields joined by single blanks. In the Duration, Velocity, Repeat
// Delay and Time to Live groups a new Value is copied into Min and Max, and a new Min
// into Value. While the loading flag is set (the dialog filling the panel through the
// setters) nothing is sent or copied. The Delete button asks the dialog, on the bus
// (deleteEmitterByName), to remove the emitter. GUI thread only.
class ParticleParameterEmitterWidget : public QFrame {
    Q_OBJECT

public:
    explicit ParticleParameterEmitterWidget(QWidget* parent);
    ~ParticleParameterEmitterWidget() override;

    // Connects the fields of the vector and colour parameters to their senders.
    void connectMessage();
    void setCurrentEmitterName(const QString& name);
    // Shows the type and enables the size fields the type uses.
    void setCurrentEmitterType(const QString& type);
    void setLoadParticleStatus(bool loading);

    // Setters: each field takes the number clamped to its range.
    void setAngleValue(float angle);
    void setEmissionRate(float rate);
    void setDirectionValue(float x, float y, float z);
    void setPositionValue(float x, float y, float z);
    void setVelocityValue(float value, float minimum, float maximum);
    void setTimeToLiveValue(float value, float minimum, float maximum);
    void setDurationValue(float value, float minimum, float maximum);
    void setRepeatDelayValue(float value, float minimum, float maximum);
    void setColourValue(float red, float green, float blue, float alpha);
    void setColourStartRangeValue(float red, float green, float blue, float alpha);
    void setColourEndRangeValue(float red, float green, float blue, float alpha);
    // The size fields in the order of setShapeAndSize's numbers.
    enum class SizeField { Width, Height, Depth, InnerWidth, InnerHeight, InnerDepth };
    static constexpr int SIZE_FIELDS = 6;
    // Whether the type shows the size: the outer sizes for every known type but
    // "Point" (and for unknown types), the inner sizes the type uses ("Ring": width
    // and height, "HollowEllipsoid": all). None before a type is set or for "Point".
    bool showsSize(SizeField field) const;
    // Sets the sizes the type shows and ignores the others.
    void setShapeAndSize(float width, float height, float depth, float innerWidth, float innerHeight, float innerDepth);

private Q_SLOTS:
    void on_pAngleSpinBox_valueChanged(const QString& text);
    void on_pEmissionRate_valueChanged(const QString& text);
    void on_pVelocity_valueChanged(const QString& text);
    void on_pVelocityMin_valueChanged(const QString& text);
    void on_pVelocityMax_valueChanged(const QString& text);
    void on_pTimeToLive_valueChanged(const QString& text);
    void on_pTimeToLiveMin_valueChanged(const QString& text);
    void on_pTimeToLiveMax_valueChanged(const QString& text);
    void on_pDuration_valueChanged(const QString& text);
    void on_pDurationMin_valueChanged(const QString& text);
    void on_pDurationMax_valueChanged(const QString& text);
    void on_pRepeatDelay_valueChanged(const QString& text);
    void on_pRepeatDelayMin_valueChanged(const QString& text);
    void on_pRepeatDelayMax_valueChanged(const QString& text);
    void on_pWidth_valueChanged(const QString& text);
    void on_pHeight_valueChanged(const QString& text);
    void on_pDepth_valueChanged(const QString& text);
    void on_pInnerWidth_valueChanged(const QString& text);
    void on_pInnerHeight_valueChanged(const QString& text);
    void on_pInnerDepth_valueChanged(const QString& text);
    void colourValueChanged(const QString& text);
    void colourRangeStartValueChanged(const QString& text);
    void colourRangeEndValueChanged(const QString& text);
    void directionValueChanged(const QString& text);
    void positionValueChanged(const QString& text);
    void on_pDeleteBtn_clicked();

private:
    // The enabling table of the size fields; unknown types change nothing.
    void setEmitterWidgetEnabledByType(const QString& type);
    // Shows the number in the field; a loading panel's fields tell nobody.
    void showField(QDoubleSpinBox& field, float value);
    // Sends the parameter unless the panel is loading.
    void sendParameter(const char* parameter, const QString& text);
    // Sends the joined display texts of the fields unless the panel is loading.
    void sendFields(const char* parameter, std::initializer_list<QDoubleSpinBox*> fields);
    // A group's Value changed: copies its number into Min and Max.
    void syncFromValue(const QString& text, QDoubleSpinBox* minimum, QDoubleSpinBox* maximum);
    // A group's Min changed: copies its number into Value.
    void syncFromMinimum(const QString& text, QDoubleSpinBox* value);

    std::unique_ptr<Ui::ParticleParameterEmitterWidget> m_Form;
    QString m_EmitterName;
    QString m_EmitterType;
    bool m_ValueSync = false;
    bool m_MinimumSync = false;
    bool m_Loading = false;
};

} // namespace ns_zarn
