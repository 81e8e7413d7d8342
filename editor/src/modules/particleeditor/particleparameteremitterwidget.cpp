// The panel that edits one emitter of the particle system open in the particle-system editing dialog.
#include "particleparameteremitterwidget.h"

#include "messagehandler/messagehandler.h"
#include "particleeditorlog.h"
#include "utilsmodule/spinboxvalue.h"
#include "ui_particleparameteremitterwidget.h"

#include <QLocale>

#include <utility>

namespace ns_zarn {

namespace {

// The enabled state of the six size fields (width, height, depth, inner width, inner
// height, inner depth) for each emitter type the panel knows.
const struct {
    // Compared with the type given to setCurrentEmitterType. A type not in this table leaves the
    // size fields' enabled states as they were.
    const char* type;
    bool enabled[6];
} SIZE_FIELDS_BY_TYPE[] = {
    {"Box", {true, true, true, false, false, false}},       {"Cylinder", {true, true, true, false, false, false}},
    {"Ellipsoid", {true, true, true, false, false, false}}, {"HollowEllipsoid", {true, true, true, true, true, true}},
    {"Ring", {true, true, true, true, true, false}},        {"Point", {false, false, false, false, false, false}},
};

} // namespace

ParticleParameterEmitterWidget::ParticleParameterEmitterWidget(QWidget* parent)
    : QFrame(parent), m_Form(new Ui::ParticleParameterEmitterWidget)
{
    // The preview reads the texts as numbers with a decimal point, so the fields show
    // (and send) one whatever the user's locale; set before the fields are made so
    // that they take it.
    setLocale(QLocale::c());
    m_Form->setupUi(this);
    // The two sync flags break the loop between a value field and its minimum (see syncFromValue).
    // m_Loading starts false, so edits are sent until a load begins.
    m_ValueSync = false;
    m_MinimumSync = false;
    m_Loading = false;
    // connectMessage needs the fields made by setupUi, so it must run after it.
    connectMessage();
}

ParticleParameterEmitterWidget::~ParticleParameterEmitterWidget() = default;

// Every component box of a multi-part parameter goes to the one slot of that parameter. That slot
// ignores the changed text and resends all of the parameter's components; e.g. changing only
// pColor_G resends "colour" with all four boxes. String-based connections are checked at run time,
// so a misspelled slot only fails when connecting.
void ParticleParameterEmitterWidget::connectMessage()
{
    // The text form of valueChanged carries the display text the preview is sent.
    const struct {
        std::initializer_list<QDoubleSpinBox*> fields;
        const char* slot;
    } senders[] = {
        {{m_Form->pColor_R, m_Form->pColor_G, m_Form->pColor_B, m_Form->pColor_Alpha},
         SLOT(colourValueChanged(QString))},
        {{m_Form->pColorRangeStart_R, m_Form->pColorRangeStart_G, m_Form->pColorRangeStart_B,
          m_Form->pColorRangeStart_Alpha},
         SLOT(colourRangeStartValueChanged(QString))},
        {{m_Form->pColorRangeEnd_R, m_Form->pColorRangeEnd_G, m_Form->pColorRangeEnd_B, m_Form->pColorRangeEnd_Alpha},
         SLOT(colourRangeEndValueChanged(QString))},
        {{m_Form->pDirection_X, m_Form->pDirection_Y, m_Form->pDirection_Z}, SLOT(directionValueChanged(QString))},
        {{m_Form->pPosition_X, m_Form->pPosition_Y, m_Form->pPosition_Z}, SLOT(positionValueChanged(QString))},
    };
    for (const auto& sender : senders)
        for (QDoubleSpinBox* field : sender.fields)
            connect(field, SIGNAL(valueChanged(QString)), this, sender.slot);
}

// Only stored. Every later send and the delete request use this emitter name, so it must be set
// before edits are sent.
void ParticleParameterEmitterWidget::setCurrentEmitterName(const QString& name)
{
    m_EmitterName = name;
}

// Also stores the type that showsSize reads, so this must come before setShapeAndSize for the
// right size fields to be filled.
void ParticleParameterEmitterWidget::setCurrentEmitterType(const QString& type)
{
    m_EmitterType = type;
    m_Form->pCurrentEmitterTypeLabel->setText(type);
    setEmitterWidgetEnabledByType(type);
}

// While set, the set* methods fill fields quietly, every send slot returns without emitting, and
// min/max syncing is off. The caller must clear it once the load is done, or later edits are not
// sent.
void ParticleParameterEmitterWidget::setLoadParticleStatus(bool loading)
{
    m_Loading = loading;
}

void ParticleParameterEmitterWidget::setEmitterWidgetEnabledByType(const QString& type)
{
    QDoubleSpinBox* const fields[] = {m_Form->pWidth,      m_Form->pHeight,      m_Form->pDepth,
                                      m_Form->pInnerWidth, m_Form->pInnerHeight, m_Form->pInnerDepth};
    // Linear search: the first row whose type equals the given type sets all six fields, e.g.
    // "Ring" enables all of them except inner depth.
    for (const auto& row : SIZE_FIELDS_BY_TYPE) {
        if (type != QLatin1String(row.type))
            continue;
        for (int i = 0; i < 6; ++i)
            fields[i]->setEnabled(row.enabled[i]);
        return;
    }
}

// Loading uses SpinChange::Quiet. Outside a load the change is signalled, so the field's slot
// sends the value to the preview just like a user edit.
void ParticleParameterEmitterWidget::showField(QDoubleSpinBox& field, float value)
{
    showSpinValue(field, value, m_Loading ? SpinChange::Quiet : SpinChange::Signalled);
}

void ParticleParameterEmitterWidget::setAngleValue(float angle)
{
    showField(*m_Form->pAngleSpinBox, angle);
}

void ParticleParameterEmitterWidget::setEmissionRate(float rate)
{
    showField(*m_Form->pEmissionRate, rate);
}

void ParticleParameterEmitterWidget::setDirectionValue(float x, float y, float z)
{
    showField(*m_Form->pDirection_X, x);
    showField(*m_Form->pDirection_Y, y);
    showField(*m_Form->pDirection_Z, z);
}

void ParticleParameterEmitterWidget::setPositionValue(float x, float y, float z)
{
    showField(*m_Form->pPosition_X, x);
    showField(*m_Form->pPosition_Y, y);
    showField(*m_Form->pPosition_Z, z);
}

void ParticleParameterEmitterWidget::setVelocityValue(float value, float minimum, float maximum)
{
    showField(*m_Form->pVelocity, value);
    showField(*m_Form->pVelocityMin, minimum);
    showField(*m_Form->pVelocityMax, maximum);
}

void ParticleParameterEmitterWidget::setTimeToLiveValue(float value, float minimum, float maximum)
{
    showField(*m_Form->pTimeToLive, value);
    showField(*m_Form->pTimeToLiveMin, minimum);
    showField(*m_Form->pTimeToLiveMax, maximum);
}

void ParticleParameterEmitterWidget::setDurationValue(float value, float minimum, float maximum)
{
    showField(*m_Form->pDuration, value);
    showField(*m_Form->pDurationMin, minimum);
    showField(*m_Form->pDurationMax, maximum);
}

void ParticleParameterEmitterWidget::setRepeatDelayValue(float value, float minimum, float maximum)
{
    showField(*m_Form->pRepeatDelay, value);
    showField(*m_Form->pRepeatDelayMin, minimum);
    showField(*m_Form->pRepeatDelayMax, maximum);
}

void ParticleParameterEmitterWidget::setColourValue(float red, float green, float blue, float alpha)
{
    showField(*m_Form->pColor_R, red);
    showField(*m_Form->pColor_G, green);
    showField(*m_Form->pColor_B, blue);
    showField(*m_Form->pColor_Alpha, alpha);
}

void ParticleParameterEmitterWidget::setColourStartRangeValue(float red, float green, float blue, float alpha)
{
    showField(*m_Form->pColorRangeStart_R, red);
    showField(*m_Form->pColorRangeStart_G, green);
    showField(*m_Form->pColorRangeStart_B, blue);
    showField(*m_Form->pColorRangeStart_Alpha, alpha);
}

void ParticleParameterEmitterWidget::setColourEndRangeValue(float red, float green, float blue, float alpha)
{
    showField(*m_Form->pColorRangeEnd_R, red);
    showField(*m_Form->pColorRangeEnd_G, green);
    showField(*m_Form->pColorRangeEnd_B, blue);
    showField(*m_Form->pColorRangeEnd_Alpha, alpha);
}

// Decides, from the stored type, which size values setShapeAndSize writes. An empty type or Point
// gets none, any other type gets the outer three, Ring and HollowEllipsoid also get inner width
// and height, and only HollowEllipsoid gets inner depth. This matches SIZE_FIELDS_BY_TYPE for the
// types listed there; a type missing from the table still gets its outer three written.
bool ParticleParameterEmitterWidget::showsSize(SizeField field) const
{
    if (m_EmitterType.isEmpty() || m_EmitterType == QLatin1String("Point"))
        return false;
    switch (field) {
    case SizeField::Width:
    case SizeField::Height:
    case SizeField::Depth:
        return true;
    case SizeField::InnerWidth:
    case SizeField::InnerHeight:
        return m_EmitterType == QLatin1String("Ring") || m_EmitterType == QLatin1String("HollowEllipsoid");
    case SizeField::InnerDepth:
        return m_EmitterType == QLatin1String("HollowEllipsoid");
    }
    return false;
}

void ParticleParameterEmitterWidget::setShapeAndSize(float width, float height, float depth, float innerWidth,
                                                     float innerHeight, float innerDepth)
{
    const std::pair<QDoubleSpinBox*, float> fields[] = {
        {m_Form->pWidth, width},           {m_Form->pHeight, height},           {m_Form->pDepth, depth},
        {m_Form->pInnerWidth, innerWidth}, {m_Form->pInnerHeight, innerHeight}, {m_Form->pInnerDepth, innerDepth}};
    // SizeField(field) counts in the array's order, so fields[i] and SizeField i must stay
    // aligned. A field that is not shown keeps its previous value; e.g. for Box the three inner
    // values passed in are ignored.
    for (int field = 0; field < SIZE_FIELDS; ++field)
        if (showsSize(SizeField(field)))
            showField(*fields[field].first, fields[field].second);
}

// Every emitter parameter reaches the bus here as (emitter name, parameter, text). Nothing is sent
// while loading.
void ParticleParameterEmitterWidget::sendParameter(const char* parameter, const QString& text)
{
    if (m_Loading)
        return;
    Q_EMIT MessageHandler::getInstance()->setParticleEmitterParameter(m_EmitterName, QString::fromLatin1(parameter),
                                                                      text);
}

// Joins the fields' shown texts, in the order listed, with single spaces into one parameter value;
// e.g. colour boxes showing 1, 0.5, 0 and 1 send "1 0.5 0 1".
void ParticleParameterEmitterWidget::sendFields(const char* parameter, std::initializer_list<QDoubleSpinBox*> fields)
{
    if (m_Loading)
        return;
    QStringList texts;
    for (QDoubleSpinBox* field : fields)
        texts.append(shownText(*field));
    sendParameter(parameter, texts.join(QLatin1Char(' ')));
}

// A change to the value copies it into both the minimum and the maximum. m_ValueSync stops the
// minimum's slot from writing back to the value. The minimum and maximum slots still send their
// own parameters: typing 5 in velocity sends velocity, then velocity_min and velocity_max as 5,
// each only if that box's number actually changed. The text is parsed under the C locale set in
// the constructor.
void ParticleParameterEmitterWidget::syncFromValue(const QString& text, QDoubleSpinBox* minimum,
                                                   QDoubleSpinBox* maximum)
{
    if (m_Loading || m_MinimumSync)
        return;
    const double number = locale().toDouble(text);
    m_ValueSync = true;
    minimum->setValue(number);
    maximum->setValue(number);
    m_ValueSync = false;
}

// A change to the minimum sets the value to match but leaves the maximum alone. E.g. with velocity
// at 5, setting the minimum to 3 sends velocity_min 3 and then velocity 3. syncFromValue returns
// because m_MinimumSync is set, so velocity_max stays 5.
void ParticleParameterEmitterWidget::syncFromMinimum(const QString& text, QDoubleSpinBox* value)
{
    if (m_Loading || m_ValueSync)
        return;
    m_MinimumSync = true;
    value->setValue(locale().toDouble(text));
    m_MinimumSync = false;
}

void ParticleParameterEmitterWidget::on_pAngleSpinBox_valueChanged(const QString& text)
{
    sendParameter("angle", text);
}

void ParticleParameterEmitterWidget::on_pEmissionRate_valueChanged(const QString& text)
{
    sendParameter("emission_rate", text);
}

// The value is sent first, then synced; the sends caused by the sync follow this one.
void ParticleParameterEmitterWidget::on_pVelocity_valueChanged(const QString& text)
{
    sendParameter("velocity", text);
    syncFromValue(text, m_Form->pVelocityMin, m_Form->pVelocityMax);
}

void ParticleParameterEmitterWidget::on_pVelocityMin_valueChanged(const QString& text)
{
    sendParameter("velocity_min", text);
    syncFromMinimum(text, m_Form->pVelocity);
}

void ParticleParameterEmitterWidget::on_pVelocityMax_valueChanged(const QString& text)
{
    sendParameter("velocity_max", text);
}

void ParticleParameterEmitterWidget::on_pTimeToLive_valueChanged(const QString& text)
{
    sendParameter("time_to_live", text);
    syncFromValue(text, m_Form->pTimeToLiveMin, m_Form->pTimeToLiveMax);
}

void ParticleParameterEmitterWidget::on_pTimeToLiveMin_valueChanged(const QString& text)
{
    sendParameter("time_to_live_min", text);
    syncFromMinimum(text, m_Form->pTimeToLive);
}

void ParticleParameterEmitterWidget::on_pTimeToLiveMax_valueChanged(const QString& text)
{
    sendParameter("time_to_live_max", text);
}

void ParticleParameterEmitterWidget::on_pDuration_valueChanged(const QString& text)
{
    sendParameter("duration", text);
    syncFromValue(text, m_Form->pDurationMin, m_Form->pDurationMax);
}

void ParticleParameterEmitterWidget::on_pDurationMin_valueChanged(const QString& text)
{
    sendParameter("duration_min", text);
    syncFromMinimum(text, m_Form->pDuration);
}

void ParticleParameterEmitterWidget::on_pDurationMax_valueChanged(const QString& text)
{
    sendParameter("duration_max", text);
}

void ParticleParameterEmitterWidget::on_pRepeatDelay_valueChanged(const QString& text)
{
    sendParameter("repeat_delay", text);
    syncFromValue(text, m_Form->pRepeatDelayMin, m_Form->pRepeatDelayMax);
}

void ParticleParameterEmitterWidget::on_pRepeatDelayMin_valueChanged(const QString& text)
{
    sendParameter("repeat_delay_min", text);
    syncFromMinimum(text, m_Form->pRepeatDelay);
}

void ParticleParameterEmitterWidget::on_pRepeatDelayMax_valueChanged(const QString& text)
{
    sendParameter("repeat_delay_max", text);
}

void ParticleParameterEmitterWidget::on_pWidth_valueChanged(const QString& text)
{
    qCDebug(lcParticleEditor) << "ParticleParameterEmitterWidget::on_pWidth_valueChanged";
    if (m_Loading)
        return;
    qCDebug(lcParticleEditor) << "ParticleParameterEmitterWidget::on_pWidth_valueChanged1";
    sendParameter("width", text);
}

void ParticleParameterEmitterWidget::on_pHeight_valueChanged(const QString& text)
{
    sendParameter("height", text);
}

void ParticleParameterEmitterWidget::on_pDepth_valueChanged(const QString& text)
{
    sendParameter("depth", text);
}

void ParticleParameterEmitterWidget::on_pInnerWidth_valueChanged(const QString& text)
{
    sendParameter("inner_width", text);
}

void ParticleParameterEmitterWidget::on_pInnerHeight_valueChanged(const QString& text)
{
    sendParameter("inner_height", text);
}

void ParticleParameterEmitterWidget::on_pInnerDepth_valueChanged(const QString& text)
{
    sendParameter("inner_depth", text);
}

// The changed text is ignored; the whole tuple is read back from the boxes.
void ParticleParameterEmitterWidget::colourValueChanged(const QString&)
{
    sendFields("colour", {m_Form->pColor_R, m_Form->pColor_G, m_Form->pColor_B, m_Form->pColor_Alpha});
}

void ParticleParameterEmitterWidget::colourRangeStartValueChanged(const QString&)
{
    sendFields("colour_range_start", {m_Form->pColorRangeStart_R, m_Form->pColorRangeStart_G,
                                      m_Form->pColorRangeStart_B, m_Form->pColorRangeStart_Alpha});
}

void ParticleParameterEmitterWidget::colourRangeEndValueChanged(const QString&)
{
    sendFields("colour_range_end", {m_Form->pColorRangeEnd_R, m_Form->pColorRangeEnd_G, m_Form->pColorRangeEnd_B,
                                    m_Form->pColorRangeEnd_Alpha});
}

void ParticleParameterEmitterWidget::directionValueChanged(const QString&)
{
    sendFields("direction", {m_Form->pDirection_X, m_Form->pDirection_Y, m_Form->pDirection_Z});
}

void ParticleParameterEmitterWidget::positionValueChanged(const QString&)
{
    sendFields("position", {m_Form->pPosition_X, m_Form->pPosition_Y, m_Form->pPosition_Z});
}

// Asks, through the bus, for the emitter with the stored name to be deleted; the panel itself
// changes nothing here.
void ParticleParameterEmitterWidget::on_pDeleteBtn_clicked()
{
    Q_EMIT MessageHandler::getInstance()->deleteEmitterByName(m_EmitterName);
}

} // namespace ns_zarn
