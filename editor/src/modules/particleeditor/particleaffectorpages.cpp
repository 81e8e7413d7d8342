// The particle edit dialog's nine affector pages: each page's loader from the preview and its sending slots.
#include "messagehandler/messagehandler.h"
#include "particleeditorlog.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "particlesystemeditdialog.h"
#include "utilsmodule/spinboxvalue.h"
#include "ui_particlesystemeditdialog.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/particlesystempreviewwidget.h"

#include <QDir>

namespace ns_zarn {

using namespace particletext;

namespace {
// Texture paths are relative to the resource root, the program folder.
QString resourceRootPath(const QString& relative)
{
    // Resolves the relative path against the program folder through ProgramFolder::filePath.
    // loadColourImage passes "texture/<suffix>/<image>", and the picker passes the library's
    // selected image path.
    return ProgramFolder::filePath(relative);
}
} // namespace

// Maps each affector type name to the member that fills its page from the preview. The keys are
// the same type strings the send slots below use, so a page loads and sends under one name.
// DeflectorPlane is served by loadDeflectionPlaneData and ColourImage by loadColourImage.
// Inserting a key again replaces its loader, so each type has one loader.
void ParticleSystemEditDialog::fillAffectorLoaders()
{
    m_affectorLoaderMap.insert(QStringLiteral("ColourFader"), &ParticleSystemEditDialog::loadColourFaderData);
    m_affectorLoaderMap.insert(QStringLiteral("ColourFader2"), &ParticleSystemEditDialog::loadColourFader2Data);
    m_affectorLoaderMap.insert(QStringLiteral("ColourInterpolator"),
                               &ParticleSystemEditDialog::loadColourInterpolatorData);
    m_affectorLoaderMap.insert(QStringLiteral("DeflectorPlane"), &ParticleSystemEditDialog::loadDeflectionPlaneData);
    m_affectorLoaderMap.insert(QStringLiteral("DirectionRandomiser"), &ParticleSystemEditDialog::loadDirectionData);
    m_affectorLoaderMap.insert(QStringLiteral("LinearForce"), &ParticleSystemEditDialog::loadLinearForceData);
    m_affectorLoaderMap.insert(QStringLiteral("Rotator"), &ParticleSystemEditDialog::loadRotatorData);
    m_affectorLoaderMap.insert(QStringLiteral("Scaler"), &ParticleSystemEditDialog::loadScalerData);
    m_affectorLoaderMap.insert(QStringLiteral("ColourImage"), &ParticleSystemEditDialog::loadColourImage);
}

QString ParticleSystemEditDialog::affectorParameter(const QString& type, const char* name) const
{
    QString value;
    m_pUi->pParticleSyPreview->getAffectorParameter(type, QString::fromLatin1(name), value);
    return value;
}

// Fills the four ColourFader boxes. Any valueChanged the boxes emit while they are filled reaches
// sendAffector, which drops it while m_bLoadParticleStatus is set.
void ParticleSystemEditDialog::loadColourFaderData(const QString& type)
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    showSpinValue(*ui.pColor_Alpha, affectorParameter(type, "alpha").toDouble(), boxChange());
    showSpinValue(*ui.pColor_R, affectorParameter(type, "red").toDouble(), boxChange());
    showSpinValue(*ui.pColor_G, affectorParameter(type, "green").toDouble(), boxChange());
    showSpinValue(*ui.pColor_B, affectorParameter(type, "blue").toDouble(), boxChange());
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadColourFaderData";
}

void ParticleSystemEditDialog::loadColourFader2Data(const QString& type)
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    const std::pair<const char*, QDoubleSpinBox*> fields[] = {
        {"red1", ui.pColor_R1},       {"red2", ui.pColor_R2},       {"green1", ui.pColor_G1},
        {"green2", ui.pColor_G2},     {"blue1", ui.pColor_B1},      {"blue2", ui.pColor_B2},
        {"alpha1", ui.pColor_Alpha1}, {"alpha2", ui.pColor_Alpha2}, {"state_change", ui.pStateChange}};
    for (const auto& field : fields)
        showSpinValue(*field.second, affectorParameter(type, field.first).toDouble(), boxChange());
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadColourFader2Data";
}

void ParticleSystemEditDialog::loadColourInterpolatorData(const QString& type)
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    // Six stops, numbered 0 to 5; stop n reads "time<n>", e.g. stop 3 reads time3 into pTime3.
    QDoubleSpinBox* const times[] = {ui.pTime0, ui.pTime1, ui.pTime2, ui.pTime3, ui.pTime4, ui.pTime5};
    for (int stop = 0; stop < 6; ++stop)
        showSpinValue(*times[stop], affectorParameter(type, QStringLiteral("time%1").arg(stop).toLatin1()).toDouble(),
                      boxChange());
    // Rows are stops and columns are R, G, B, Alpha. A stop's whole colour is one parameter text
    // split across its four boxes in this order. sendColourStop joins them in the same order, so a
    // colour that is loaded and then sent back keeps its components in place.
    QDoubleSpinBox* const colours[][4] = {{ui.pColour0_R, ui.pColour0_G, ui.pColour0_B, ui.pColour0_Alpha},
                                          {ui.pColour1_R, ui.pColour1_G, ui.pColour1_B, ui.pColour1_Alpha},
                                          {ui.pColour2_R, ui.pColour2_G, ui.pColour2_B, ui.pColour2_Alpha},
                                          {ui.pColour3_R, ui.pColour3_G, ui.pColour3_B, ui.pColour3_Alpha},
                                          {ui.pColour4_R, ui.pColour4_G, ui.pColour4_B, ui.pColour4_Alpha},
                                          {ui.pColour5_R, ui.pColour5_G, ui.pColour5_B, ui.pColour5_Alpha}};
    for (int stop = 0; stop < 6; ++stop) {
        QDoubleSpinBox* const* colour = colours[stop];
        showFields(affectorParameter(type, QStringLiteral("colour%1").arg(stop).toLatin1()),
                   {colour[0], colour[1], colour[2], colour[3]}, boxChange());
    }
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadColourInterpolatorData";
}

void ParticleSystemEditDialog::loadDeflectionPlaneData(const QString& type)
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    // plane_point and plane_normal are each one text holding X, Y and Z, shown across three boxes;
    // bounce is a single number.
    showFields(affectorParameter(type, "plane_point"), {ui.pPlanePoint_X, ui.pPlanePoint_Y, ui.pPlanePoint_Z},
               boxChange());
    showFields(affectorParameter(type, "plane_normal"), {ui.pPlaneNormal_X, ui.pPlaneNormal_Y, ui.pPlaneNormal_Z},
               boxChange());
    showSpinValue(*ui.pBounceSpinBox, affectorParameter(type, "bounce").toDouble(), boxChange());
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadDeflectionPlaneData";
}

void ParticleSystemEditDialog::loadDirectionData(const QString& type)
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    showSpinValue(*ui.pRandomness, affectorParameter(type, "randomness").toDouble(), boxChange());
    showSpinValue(*ui.pScope, affectorParameter(type, "scope").toDouble(), boxChange());
    // The keep_velocity text selects the combo item with that text. On a non-editable combo box,
    // text that matches no item leaves the current item as it was.
    ui.pKeepVelocityComboBox->setCurrentText(affectorParameter(type, "keep_velocity"));
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadDirectionData";
}

void ParticleSystemEditDialog::loadLinearForceData(const QString& type)
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    showFields(affectorParameter(type, "force_vector"), {ui.pForceVector_X, ui.pForceVector_Y, ui.pForceVector_Z},
               boxChange());
    // As with keep_velocity, the stored text picks the combo item by its text, so the combo items
    // must be spelled the way the preview reports force_application.
    ui.pForceApplicationComboBox->setCurrentText(affectorParameter(type, "force_application"));
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadLinearForceData";
}

void ParticleSystemEditDialog::loadRotatorData(const QString& type)
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    // Speed range and angle range are separate start/end pairs, and each end is its own parameter.
    showSpinValue(*ui.pRotateSpeedRangeStart, affectorParameter(type, "rotation_speed_range_start").toDouble(),
                  boxChange());
    showSpinValue(*ui.pRotateSpeedRangeEnd, affectorParameter(type, "rotation_speed_range_end").toDouble(),
                  boxChange());
    showSpinValue(*ui.pRotateRangeStart, affectorParameter(type, "rotation_range_start").toDouble(), boxChange());
    showSpinValue(*ui.pRotateRangeEnd, affectorParameter(type, "rotation_range_end").toDouble(), boxChange());
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadRotatorData";
}

void ParticleSystemEditDialog::loadScalerData(const QString& type)
{
    showSpinValue(*m_pUi->pRateSpinBox, affectorParameter(type, "rate").toDouble(), boxChange());
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadScalerData";
}

// The image is looked for in the texture library's folder of its file kind:
// "texture/<suffix>/" below the resource root.
void ParticleSystemEditDialog::loadColourImage(const QString& type)
{
    // The suffix is the text after the last dot, e.g. "fire.png" gives "png" and the path
    // "texture/png/fire.png" below the resource root. A name with no dot gives an empty suffix and
    // the folder "texture//". An empty image passes an empty path to showAsIcon.
    const QString image = affectorParameter(type, "image");
    const int dot = image.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot >= 0 ? image.mid(dot + 1) : QString();
    ShownPicture::showAsIcon(m_pUi->pColourImageBtn,
                             image.isEmpty() ? QString()
                                             : resourceRootPath(QStringLiteral("texture/%1/").arg(suffix) + image));
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog::loadColourImage";
}

// Picked from the texture library's particle colour section; the affector takes the
// file name, the button shows the picture.
void ParticleSystemEditDialog::on_pColourImageBtn_clicked()
{
    // The texture library is a shared instance, opened here on its ParticleColor section.
    // Cancelling or closing it leaves both the button and the affector unchanged.
    MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
    library->changeMaterialType(MaterialManagerDialog::ParticleColor);
    if (UserDialogs::current().execDialog(*library) != QDialog::Accepted)
        return;
    // The affector gets only the file name, while the button's icon uses the library's selected
    // image path resolved against the resource root. This send goes to the bus directly rather
    // than through sendAffector, so it does not check m_bLoadParticleStatus.
    const QString fileName = library->selectMaterialIamgeName();
    ShownPicture::showAsIcon(m_pUi->pColourImageBtn, resourceRootPath(library->selImageAbsolutePathName()));
    Q_EMIT MessageHandler::getInstance()->setParticleAffectorParameter(QStringLiteral("ColourImage"),
                                                                       QStringLiteral("image"), fileName);
}

// Common path of every affector slot below: forwards one parameter change to the bus as
// setParticleAffectorParameter(type, name, value). While m_bLoadParticleStatus is set, the loaders
// are writing the boxes and combos from the preview. The change signals they cause are dropped
// here instead of being sent back.
void ParticleSystemEditDialog::sendAffector(const char* type, const char* name, const QString& value)
{
    if (!m_bLoadParticleStatus)
        Q_EMIT MessageHandler::getInstance()->setParticleAffectorParameter(QString::fromLatin1(type),
                                                                           QString::fromLatin1(name), value);
}

// The value is the spin box's display text, passed on without parsing.
void ParticleSystemEditDialog::on_pColor_R_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader", "red", arg1);
}

void ParticleSystemEditDialog::on_pColor_G_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader", "green", arg1);
}

void ParticleSystemEditDialog::on_pColor_B_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader", "blue", arg1);
}

void ParticleSystemEditDialog::on_pColor_Alpha_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader", "alpha", arg1);
}

void ParticleSystemEditDialog::on_pStateChange_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "state_change", arg1);
}

void ParticleSystemEditDialog::on_pColor_R1_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "red1", arg1);
}

void ParticleSystemEditDialog::on_pColor_G1_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "green1", arg1);
}

void ParticleSystemEditDialog::on_pColor_B1_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "blue1", arg1);
}

void ParticleSystemEditDialog::on_pColor_Alpha1_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "alpha1", arg1);
}

void ParticleSystemEditDialog::on_pColor_R2_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "red2", arg1);
}

void ParticleSystemEditDialog::on_pColor_G2_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "green2", arg1);
}

void ParticleSystemEditDialog::on_pColor_B2_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "blue2", arg1);
}

void ParticleSystemEditDialog::on_pColor_Alpha2_valueChanged(const QString& arg1)
{
    sendAffector("ColourFader2", "alpha2", arg1);
}

// Sends the full colour of one interpolator stop as a single parameter, "colour<stop>", built by
// joinFields from its four boxes in R, G, B, Alpha order. stop must be 0 to 5 because it indexes
// the table directly. The QByteArray from toLatin1 lives until the end of the statement, so the
// name pointer is valid for this call only.
void ParticleSystemEditDialog::sendColourStop(int stop)
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    const QDoubleSpinBox* const stops[6][4] = {{ui.pColour0_R, ui.pColour0_G, ui.pColour0_B, ui.pColour0_Alpha},
                                               {ui.pColour1_R, ui.pColour1_G, ui.pColour1_B, ui.pColour1_Alpha},
                                               {ui.pColour2_R, ui.pColour2_G, ui.pColour2_B, ui.pColour2_Alpha},
                                               {ui.pColour3_R, ui.pColour3_G, ui.pColour3_B, ui.pColour3_Alpha},
                                               {ui.pColour4_R, ui.pColour4_G, ui.pColour4_B, ui.pColour4_Alpha},
                                               {ui.pColour5_R, ui.pColour5_G, ui.pColour5_B, ui.pColour5_Alpha}};
    const auto& fields = stops[stop];
    sendAffector("ColourInterpolator", QStringLiteral("colour%1").arg(stop).toLatin1().constData(),
                 joinFields({fields[0], fields[1], fields[2], fields[3]}));
}

// Each of these six slots sends the stop its name carries. Whichever component of the stop
// changed, all four go out together.
void ParticleSystemEditDialog::colourInterpolator0Changed()
{
    sendColourStop(0);
}

void ParticleSystemEditDialog::colourInterpolator1Changed()
{
    sendColourStop(1);
}

void ParticleSystemEditDialog::colourInterpolator2Changed()
{
    sendColourStop(2);
}

void ParticleSystemEditDialog::colourInterpolator3Changed()
{
    sendColourStop(3);
}

void ParticleSystemEditDialog::colourInterpolator4Changed()
{
    sendColourStop(4);
}

void ParticleSystemEditDialog::colourInterpolator5Changed()
{
    sendColourStop(5);
}

// Unlike the colours, stop times are single numbers, sent as one parameter per stop.
void ParticleSystemEditDialog::on_pTime0_valueChanged(const QString& arg1)
{
    sendAffector("ColourInterpolator", "time0", arg1);
}

void ParticleSystemEditDialog::on_pTime1_valueChanged(const QString& arg1)
{
    sendAffector("ColourInterpolator", "time1", arg1);
}

void ParticleSystemEditDialog::on_pTime2_valueChanged(const QString& arg1)
{
    sendAffector("ColourInterpolator", "time2", arg1);
}

void ParticleSystemEditDialog::on_pTime3_valueChanged(const QString& arg1)
{
    sendAffector("ColourInterpolator", "time3", arg1);
}

void ParticleSystemEditDialog::on_pTime4_valueChanged(const QString& arg1)
{
    sendAffector("ColourInterpolator", "time4", arg1);
}

void ParticleSystemEditDialog::on_pTime5_valueChanged(const QString& arg1)
{
    sendAffector("ColourInterpolator", "time5", arg1);
}

// A change to any one coordinate resends the whole plane_point, because the preview takes the
// point as one parameter. planeNormalValueChanged and forceVectorValueChanged do the same for
// their vectors.
void ParticleSystemEditDialog::planePointValueChanged()
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    sendAffector("DeflectorPlane", "plane_point", joinFields({ui.pPlanePoint_X, ui.pPlanePoint_Y, ui.pPlanePoint_Z}));
}

void ParticleSystemEditDialog::planeNormalValueChanged()
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    sendAffector("DeflectorPlane", "plane_normal",
                 joinFields({ui.pPlaneNormal_X, ui.pPlaneNormal_Y, ui.pPlaneNormal_Z}));
}

void ParticleSystemEditDialog::on_pBounceSpinBox_valueChanged(const QString& arg1)
{
    sendAffector("DeflectorPlane", "bounce", arg1);
}

void ParticleSystemEditDialog::on_pRandomness_valueChanged(const QString& arg1)
{
    sendAffector("DirectionRandomiser", "randomness", arg1);
}

void ParticleSystemEditDialog::on_pScope_valueChanged(const QString& arg1)
{
    sendAffector("DirectionRandomiser", "scope", arg1);
}

// Combo boxes send their current item's text, the same text the loader selects by.
void ParticleSystemEditDialog::on_pKeepVelocityComboBox_currentIndexChanged(const QString& arg1)
{
    sendAffector("DirectionRandomiser", "keep_velocity", arg1);
}

void ParticleSystemEditDialog::on_pForceApplicationComboBox_currentIndexChanged(const QString& arg1)
{
    sendAffector("LinearForce", "force_application", arg1);
}

void ParticleSystemEditDialog::forceVectorValueChanged()
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    sendAffector("LinearForce", "force_vector", joinFields({ui.pForceVector_X, ui.pForceVector_Y, ui.pForceVector_Z}));
}

// Each of the four Rotator values is its own parameter, matching the four read by loadRotatorData.
void ParticleSystemEditDialog::on_pRotateSpeedRangeStart_valueChanged(const QString& arg1)
{
    sendAffector("Rotator", "rotation_speed_range_start", arg1);
}

void ParticleSystemEditDialog::on_pRotateSpeedRangeEnd_valueChanged(const QString& arg1)
{
    sendAffector("Rotator", "rotation_speed_range_end", arg1);
}

void ParticleSystemEditDialog::on_pRotateRangeStart_valueChanged(const QString& arg1)
{
    sendAffector("Rotator", "rotation_range_start", arg1);
}

void ParticleSystemEditDialog::on_pRotateRangeEnd_valueChanged(const QString& arg1)
{
    sendAffector("Rotator", "rotation_range_end", arg1);
}

void ParticleSystemEditDialog::on_pRateSpinBox_valueChanged(const QString& arg1)
{
    sendAffector("Scaler", "rate", arg1);
}

} // namespace ns_zarn
