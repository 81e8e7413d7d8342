// The particle system edit dialog: loading a template, its basic parameters, emitter pages, affector list and saving.
#include "particlesystemeditdialog.h"

#include "DesignRecordIds.h"
#include "messagehandler/messagehandler.h"
#include "particleeditorlog.h"
#include "particleparameteremitterwidget.h"
#include "utilsmodule/spinboxvalue.h"
#include "resourcemanager/materialedittoolbutton.h"
#include "ui_particlesystemeditdialog.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/particlesystempreviewwidget.h"

#include <QLocale>

namespace ns_zarn {

namespace {
// Emitter pages follow the basic and the affector tab.
constexpr int FIRST_EMITTER_TAB = 2;
// At most three emitter pages: tabs 0 and 1 are the basic and affector tabs, so a tab count of 5
// means tabs 2, 3 and 4 are emitters, and on_pAddEmitterBtn_clicked refuses a fourth.
constexpr int EMITTER_TAB_LIMIT = FIRST_EMITTER_TAB + 3;
// The data of the material combo's top item is compared with this text to tell the six fixed
// materials from a system's own material inserted at the top.
const QString DEFAULT_MATERIAL = QStringLiteral("Smoke");

// Matches values to items by position, so each list given below must follow the item order of the
// combo in the form: value 0 goes to item 0, value 1 to item 1, and so on.
void setItemData(QComboBox* combo, int role, std::initializer_list<const char*> values)
{
    int index = 0;
    for (const char* value : values)
        combo->setItemData(index++, QString::fromLatin1(value), role);
}

// Builds the vector text from the shown texts of the fields, except at changedIndex, where the
// slot's new text is used. Example: changedIndex 1, changed "2.5", X showing "1" and Z showing "0"
// gives "1 2.5 0".
QString vectorWithChange(const QString& changed, int changedIndex, std::initializer_list<const QDoubleSpinBox*> fields)
{
    QStringList parts;
    int index = 0;
    for (const QDoubleSpinBox* field : fields)
        parts.append(index++ == changedIndex ? changed : shownText(*field));
    return parts.join(QLatin1Char(' '));
}

// Part index of a text split at blanks as a number; a missing or unreadable part is 0.
double partAt(const QStringList& parts, int index)
{
    // Example: the text "1 2" split for three fields gives 1, 2 and then 0 for the missing third
    // part.
    return index < parts.size() ? parts.at(index).toDouble() : 0.0;
}
} // namespace

namespace particletext {
// Gives the blank-separated layout that showFields reads back, one part per field in the given
// order.
QString joinFields(std::initializer_list<const QDoubleSpinBox*> fields)
{
    QStringList parts;
    for (const QDoubleSpinBox* field : fields)
        parts.append(shownText(*field));
    return parts.join(QLatin1Char(' '));
}

// Splits at single blanks and keeps empty parts, so "1  2" becomes "1", "", "2" and shows 1, 0, 2.
// Parts beyond the number of fields are ignored.
void showFields(const QString& text, std::initializer_list<QDoubleSpinBox*> fields, SpinChange change)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    int index = 0;
    for (QDoubleSpinBox* field : fields)
        showSpinValue(*field, partAt(parts, index++), change);
}

// When no item carries the value, findData gives -1 and the combo is left with no current item
// rather than keeping the previous one.
void selectByData(QComboBox& combo, int role, const QString& value)
{
    combo.setCurrentIndex(combo.findData(value, role, Qt::MatchExactly | Qt::MatchCaseSensitive));
}
} // namespace particletext

using namespace particletext;

// The resource id starts as design::NONE, so the first setCurrentParticleSystem has no loaded
// system to clear.
ParticleSystemEditDialog::ParticleSystemEditDialog(QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::ParticleSystemEditDialog>()), m_nCurrentParticleResID(design::NONE)
{
    // The spin boxes write and read decimals with "." whatever the user's locale:
    // the preview takes the texts as particle-script values.
    setLocale(QLocale::c());
    m_pUi->setupUi(this);
    layOutNumbersUnshaped(*this);
    m_pUi->pTextureAddBtn->setMaterialType(MaterialEditToolButton::ParticleMaterial);
    // This flag gates sendBasic and boxChange. It is set for the whole of a load so that filling
    // the fields sends nothing back to the preview.
    m_bLoadParticleStatus = false;
    // Fills m_affectorLoaderMap, which fillAffectorList and on_pAddAffectorBtn_clicked look up by
    // affector type.
    fillAffectorLoaders();

    // showAffectorPage finds a page by its object name, so each name here must equal the
    // AFFECTOR_TYPE_ROLE data given to the affector combo below, letter for letter.
    const QList<QPair<QWidget*, const char*>> pageTypes = {{m_pUi->pColourImageWidget, "ColourImage"},
                                                           {m_pUi->pScalerWidget, "Scaler"},
                                                           {m_pUi->pRotatorWidget, "Rotator"},
                                                           {m_pUi->pLinearWidget, "LinearForce"},
                                                           {m_pUi->pDirectionWidget, "DirectionRandomiser"},
                                                           {m_pUi->pDeflectorPlaneWidget, "DeflectorPlane"},
                                                           {m_pUi->pColourInterpolatorWidget, "ColourInterpolator"},
                                                           {m_pUi->pColourFader2Widget, "ColourFader2"},
                                                           {m_pUi->pColourFaderWidget, "ColourFader"}};
    for (const auto& page : pageTypes)
        page.first->setObjectName(QString::fromLatin1(page.second));

    // on_pAddEmitterBtn_clicked reads this data and passes it to the preview as the new emitter's
    // type.
    setItemData(m_pUi->pEmitterTypeComboBox, EMITTER_TYPE_ROLE, {"Box", "Point", "Ring"});
    setItemData(m_pUi->pAffectorComboBox, AFFECTOR_TYPE_ROLE,
                {"ColourFader", "ColourFader2", "ColourInterpolator", "DeflectorPlane", "DirectionRandomiser",
                 "LinearForce", "Rotator", "Scaler", "ColourImage"});
    // Item 0 must stay "Smoke" (DEFAULT_MATERIAL). loadBasicParameterData treats a top item with
    // any other data as a system's own material and may remove it.
    setItemData(m_pUi->pMaterialComboBox, MATERIAL_ROLE, {"Smoke", "Flare", "Flare2", "Flare3", "Droplet", "Aureola"});
    setItemData(m_pUi->pBillboardTypeComboBox, BILLBOARD_TYPE_ROLE,
                {"point", "oriented_common", "oriented_self", "perpendicular_common", "perpendicular_self"});
    setItemData(m_pUi->pBillboardOriginComboBox, BILLBOARD_ORIGIN_ROLE,
                {"center", "top_left", "top_center", "top_right", "center_left", "center_right", "bottom_left",
                 "bottom_center", "bottom_right"});
    setItemData(m_pUi->pBillBoardRotateComboBox, BILLBOARD_ROTATION_ROLE, {"texcoord", "vertex"});

    // Every field of one colour or vector drives the same slot. The slot takes no text, so it has
    // to read all of its fields itself.
    const auto connectStop = [this](std::initializer_list<QDoubleSpinBox*> fields,
                                    void (ParticleSystemEditDialog::*slot)()) {
        for (QDoubleSpinBox* field : fields)
            connect(field, &QDoubleSpinBox::textChanged, this, slot);
    };
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    connectStop({ui.pColour0_R, ui.pColour0_G, ui.pColour0_B, ui.pColour0_Alpha},
                &ParticleSystemEditDialog::colourInterpolator0Changed);
    connectStop({ui.pColour1_R, ui.pColour1_G, ui.pColour1_B, ui.pColour1_Alpha},
                &ParticleSystemEditDialog::colourInterpolator1Changed);
    connectStop({ui.pColour2_R, ui.pColour2_G, ui.pColour2_B, ui.pColour2_Alpha},
                &ParticleSystemEditDialog::colourInterpolator2Changed);
    connectStop({ui.pColour3_R, ui.pColour3_G, ui.pColour3_B, ui.pColour3_Alpha},
                &ParticleSystemEditDialog::colourInterpolator3Changed);
    connectStop({ui.pColour4_R, ui.pColour4_G, ui.pColour4_B, ui.pColour4_Alpha},
                &ParticleSystemEditDialog::colourInterpolator4Changed);
    connectStop({ui.pColour5_R, ui.pColour5_G, ui.pColour5_B, ui.pColour5_Alpha},
                &ParticleSystemEditDialog::colourInterpolator5Changed);
    connectStop({ui.pPlanePoint_X, ui.pPlanePoint_Y, ui.pPlanePoint_Z},
                &ParticleSystemEditDialog::planePointValueChanged);
    connectStop({ui.pPlaneNormal_X, ui.pPlaneNormal_Y, ui.pPlaneNormal_Z},
                &ParticleSystemEditDialog::planeNormalValueChanged);
    connectStop({ui.pForceVector_X, ui.pForceVector_Y, ui.pForceVector_Z},
                &ParticleSystemEditDialog::forceVectorValueChanged);
    // The emitter panels' Delete buttons reach the dialog through this bus signal, not through a
    // direct connection.
    connect(MessageHandler::getInstance(), &MessageHandler::deleteEmitterByName, this,
            &ParticleSystemEditDialog::deleteEmitterByName);

    // The dialog starts with an empty affector list and the blank page. fillAffectorList shows the
    // blank page again whenever a system has no affectors.
    ui.pCurParticleAffectorComboBox->clear();
    ui.pAffectorTypeStackedWidget->setCurrentWidget(ui.pBlank);
}

ParticleSystemEditDialog::~ParticleSystemEditDialog() = default;

// Shows the text as a tooltip at a point computed from the target widget, with the dialog as its
// parent.
void ParticleSystemEditDialog::showToolTipAt(QWidget* target, const QString& text)
{
    UserDialogs::current().showToolTip(target->mapToGlobal(target->pos()), text, this);
}

// Asking for the system that is already loaded returns at once, so the fields keep what they show.
// Otherwise the preview must load the system before the three loads below, because they read every
// value back from it.
void ParticleSystemEditDialog::setCurrentParticleSystem(const QString& name, unsigned int resID)
{
    if (resID == m_nCurrentParticleResID)
        return;
    m_bLoadParticleStatus = true;
    // Only a previously loaded system has a preview to clear.
    if (m_nCurrentParticleResID != design::NONE)
        clearLoadedSystem();
    setWindowTitle(name);
    qCDebug(lcParticleEditor) << "edit set particle 2" << name << resID;
    m_nCurrentParticleResID = resID;
    m_pUi->pParticleSyPreview->addParticleSystemPreview(resID);
    loadBasicParameterData();
    fillAffectorList();
    loadEmitterPages();
    m_bLoadParticleStatus = false;
}

// Clears the preview through the bus and puts the affector-type chooser back on its first item.
// The tabs, lists and material item are left for the next load to refill.
void ParticleSystemEditDialog::clearLoadedSystem()
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    Q_EMIT MessageHandler::getInstance()->clearParticlePreviewWidget();
    ui.pAffectorComboBox->setCurrentIndex(0);
    // The emitter tabs, the affector list and page and a material item of the last
    // system's own stay for the next system: the load fills them again, and taking
    // tabs or items out and putting the same back costs more than all of the
    // system's reads.
}

QString ParticleSystemEditDialog::basicParameter(const char* name) const
{
    QString value;
    m_pUi->pParticleSyPreview->getParticleSystemParameter(QString::fromLatin1(name), value);
    return value;
}

void ParticleSystemEditDialog::loadBasicParameterData()
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    // toUInt in base 10 gives 0 for an empty or unreadable text, so a missing quota shows as 0.
    showSpinValue(*ui.pQuotaSpinBox, static_cast<int>(basicParameter("quota").toUInt(nullptr, 10)), boxChange());

    // Keeps the text after the last "//". Example: "a//b" gives "b"; a text without "//" is kept
    // whole.
    const QString material = basicParameter("material").split(QStringLiteral("//")).last();
    const auto findMaterial = [&] {
        return ui.pMaterialComboBox->findData(material, MATERIAL_ROLE, Qt::MatchExactly | Qt::MatchCaseSensitive);
    };
    // A material outside the six has an item of its own at the top, kept for a
    // system of the same material only.
    int materialIndex = findMaterial();
    // Example: the top item is a system's own "Fire" and the six fixed items sit at 1 to 6.
    // "Flare" is found at 2, so "Fire" is removed and "Flare" is found again at 1. "Fire" itself
    // is found at 0 and stays. An unknown material gives -1, so "Fire" is removed and the search
    // gives -1 again.
    if (materialIndex != 0 && ui.pMaterialComboBox->itemData(0, MATERIAL_ROLE).toString() != DEFAULT_MATERIAL) {
        ui.pMaterialComboBox->removeItem(0);
        materialIndex = findMaterial();
    }
    if (materialIndex >= 0) {
        ui.pMaterialComboBox->setCurrentIndex(materialIndex);
    } else {
        // The selection fires on_pMaterialComboBox_currentIndexChanged before the item's data is
        // set. That is harmless only because the loading flag keeps sendBasic from sending.
        ui.pMaterialComboBox->insertItem(0, material);
        ui.pMaterialComboBox->setCurrentIndex(0);
        ui.pMaterialComboBox->setItemData(0, material, MATERIAL_ROLE);
    }
    showSpinValue(*ui.pParticleWidthSpinBox, basicParameter("particle_width").toDouble(), boxChange());
    showSpinValue(*ui.pParticleHeightSpinBox, basicParameter("particle_height").toDouble(), boxChange());
    // For these non-editable combos, setCurrentText selects an item with exactly that text. A text
    // that matches no item leaves the previous selection in place.
    ui.pCullEachComboBox->setCurrentText(basicParameter("cull_each"));
    selectByData(*ui.pBillboardTypeComboBox, BILLBOARD_TYPE_ROLE, basicParameter("billboard_type"));
    selectByData(*ui.pBillboardOriginComboBox, BILLBOARD_ORIGIN_ROLE, basicParameter("billboard_origin"));
    selectByData(*ui.pBillBoardRotateComboBox, BILLBOARD_ROTATION_ROLE, basicParameter("billboard_rotation_type"));
    // boxChange gives Quiet here, because the loading flag is set for the whole load.
    showFields(basicParameter("common_direction"), {ui.pCommonDirect_X, ui.pCommonDirect_Y, ui.pCommonDirect_Z},
               boxChange());
    showFields(basicParameter("common_up_vector"), {ui.pCommonUpVector_X, ui.pCommonUpVector_Y, ui.pCommonUpVector_Z},
               boxChange());
    ui.pSortedComboBox->setCurrentText(basicParameter("sorted"));
    ui.pLocalSpaceComboBox->setCurrentText(basicParameter("local_space"));
    ui.pPointRenderComboBox->setCurrentText(basicParameter("point_rendering"));
    ui.pAccurateFaceComboBox->setCurrentText(basicParameter("accurate_facing"));
    showSpinValue(*ui.pIterationIntervalSpinBox, basicParameter("iteration_interval").toDouble(), boxChange());
    showSpinValue(*ui.pNonvisibleUpdateSpinBox, basicParameter("nonvisible_update_timeout").toDouble(), boxChange());
}

// Rebuilds the affector list only when the preview's types differ from the list's type data,
// compared position by position. Even when the list is kept, each type's loader still runs so its
// page shows this system's values.
void ParticleSystemEditDialog::fillAffectorList()
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    const QList<QString> types = ui.pParticleSyPreview->currentParticleAffectorNames();
    QComboBox* list = ui.pCurParticleAffectorComboBox;
    // The list of the last system stays when this one has the same types in order.
    bool same = list->count() == types.size();
    // Example: the list holds "Scaler", "Rotator" and the system has "Rotator", "Scaler"; the
    // first position differs, so the list is rebuilt.
    for (int i = 0; same && i < types.size(); ++i)
        same = list->itemData(i, AFFECTOR_TYPE_ROLE).toString() == types.at(i);
    if (!same) {
        list->clear();
        for (int i = 0; i < types.size(); ++i) {
            const int known = ui.pAffectorComboBox->findData(types.at(i), AFFECTOR_TYPE_ROLE,
                                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
            // A type that the affector chooser does not know gets an empty display text, but it
            // still keeps its type data. The list was just cleared, so item i is the one just
            // added.
            list->addItem(known >= 0 ? ui.pAffectorComboBox->itemText(known) : QString());
            list->setItemData(i, types.at(i), AFFECTOR_TYPE_ROLE);
        }
    }
    // Types without a loader in the map are skipped.
    for (const QString& type : types)
        if (const AffectorLoader loader = m_affectorLoaderMap.value(type, nullptr))
            (this->*loader)(type);
    if (types.isEmpty()) {
        ui.pAffectorTypeStackedWidget->setCurrentWidget(ui.pBlank);
    } else {
        list->setCurrentIndex(0);
        // setCurrentIndex emits a signal only when the index changes. A kept list may already be
        // at 0, so the page is shown by calling the slot directly.
        on_pCurParticleAffectorComboBox_currentIndexChanged(0);
    }
}

// Fills the existing tabs from tab 2 on in emitter order, appends tabs when the system has more
// emitters, then takes out the surplus. Example: the tab count is 5 and the system has one
// emitter. The loop ends with tab 3, so tabs 4 and then 3 are removed; removing from the end keeps
// the lower indices valid.
void ParticleSystemEditDialog::loadEmitterPages()
{
    ParticleSystemPreviewWidget* preview = m_pUi->pParticleSyPreview;
    QTabWidget* tabs = m_pUi->pParameterTabWidget;
    int tab = FIRST_EMITTER_TAB;
    for (const unsigned int id : preview->getCurrentParticleEmitterIDList()) {
        const QString type = preview->getEmitterType(id), name = preview->getEmitterName(id);
        // Every tab from FIRST_EMITTER_TAB on is taken to be an emitter panel; only these
        // functions add tabs there.
        if (tab < tabs->count()) {
            fillEmitterPage(static_cast<ParticleParameterEmitterWidget*>(tabs->widget(tab)), id, type, name);
            // Each new text lays the tab bar out again.
            if (tabs->tabText(tab) != name)
                tabs->setTabText(tab, name);
        } else {
            appendEmitterPage(id, type, name);
        }
        ++tab;
    }
    for (int extra = tabs->count() - 1; extra >= tab; --extra) {
        auto* page = static_cast<ParticleParameterEmitterWidget*>(tabs->widget(extra));
        tabs->removeTab(extra);
        // removeTab does not delete the page. It waits hidden in m_lstSparePages until
        // appendEmitterPage takes it again.
        page->hide();
        m_lstSparePages.append(page);
    }
}

// Reuses the most recently stored spare page when there is one; otherwise it makes a new
// parentless page, which addTab places in the tab widget.
void ParticleSystemEditDialog::appendEmitterPage(unsigned int emitterID, const QString& type, const QString& name)
{
    const bool made = m_lstSparePages.isEmpty();
    ParticleParameterEmitterWidget* page =
        made ? new ParticleParameterEmitterWidget(nullptr) : m_lstSparePages.takeLast();
    m_pUi->pParameterTabWidget->addTab(page, name);
    // A spare page already had its numbers laid out when it was made, so only a new page needs it.
    if (made)
        layOutNumbersUnshaped(*page);
    fillEmitterPage(page, emitterID, type, name);
}

// The type has to be set first: it decides which size fields the page shows, and loadEmitterData
// asks showsSize before reading the sizes.
void ParticleSystemEditDialog::fillEmitterPage(ParticleParameterEmitterWidget* page, unsigned int emitterID,
                                               const QString& type, const QString& name)
{
    page->setCurrentEmitterType(type);
    page->setCurrentEmitterName(name);
    loadEmitterData(emitterID, page);
}

void ParticleSystemEditDialog::loadEmitterData(unsigned int emitterID, ParticleParameterEmitterWidget* page)
{
    ParticleSystemPreviewWidget* preview = m_pUi->pParticleSyPreview;
    // The value starts at 0, which is what is returned if the read writes nothing.
    const auto number = [&](const char* name) {
        float value = 0.0f;
        preview->getEmitterNumbers(emitterID, name, &value, 1);
        return value;
    };
    const auto colour = [&](const char* name,
                            void (ParticleParameterEmitterWidget::*setter)(float, float, float, float)) {
        float c[4];
        preview->getEmitterNumbers(emitterID, name, c, 4);
        (page->*setter)(c[0], c[1], c[2], c[3]);
    };
    const auto vector = [&](const char* name, void (ParticleParameterEmitterWidget::*setter)(float, float, float)) {
        float v[3];
        preview->getEmitterNumbers(emitterID, name, v, 3);
        (page->*setter)(v[0], v[1], v[2]);
    };
    const auto range = [&](const char* value, const char* minimum, const char* maximum,
                           void (ParticleParameterEmitterWidget::*setter)(float, float, float)) {
        // Value and Min are read into locals first because the order in which function arguments
        // are evaluated is unspecified. This fixes the reads to value, then min, then max.
        const float v = number(value);
        const float lo = number(minimum);
        (page->*setter)(v, lo, number(maximum));
    };
    // While the page's flag is set, its setters send nothing, and a group's Value is not copied
    // over the Min and Max read just after it.
    page->setLoadParticleStatus(true);
    page->setAngleValue(number("angle"));
    colour("colour", &ParticleParameterEmitterWidget::setColourValue);
    colour("colour_range_start", &ParticleParameterEmitterWidget::setColourStartRangeValue);
    colour("colour_range_end", &ParticleParameterEmitterWidget::setColourEndRangeValue);
    vector("direction", &ParticleParameterEmitterWidget::setDirectionValue);
    page->setEmissionRate(number("emission_rate"));
    vector("position", &ParticleParameterEmitterWidget::setPositionValue);
    range("velocity", "velocity_min", "velocity_max", &ParticleParameterEmitterWidget::setVelocityValue);
    range("time_to_live", "time_to_live_min", "time_to_live_max", &ParticleParameterEmitterWidget::setTimeToLiveValue);
    range("duration", "duration_min", "duration_max", &ParticleParameterEmitterWidget::setDurationValue);
    range("repeat_delay", "repeat_delay_min", "repeat_delay_max", &ParticleParameterEmitterWidget::setRepeatDelayValue);
    // Only the sizes the type shows are read: the others are no attributes of the
    // type, and a failed read costs a search of all its attributes.
    float size[ParticleParameterEmitterWidget::SIZE_FIELDS] = {};
    // These names follow the order of SizeField, so index i here is SizeField(i).
    const char* const sizeNames[] = {"width", "height", "depth", "inner_width", "inner_height", "inner_depth"};
    for (int i = 0; i < ParticleParameterEmitterWidget::SIZE_FIELDS; ++i)
        if (page->showsSize(ParticleParameterEmitterWidget::SizeField(i)))
            size[i] = number(sizeNames[i]);
    page->setShapeAndSize(size[0], size[1], size[2], size[3], size[4], size[5]);
    page->setLoadParticleStatus(false);
}

void ParticleSystemEditDialog::on_pAddEmitterBtn_clicked()
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    // Example: basic tab, affector tab and three emitters make a count of 5, which equals
    // EMITTER_TAB_LIMIT, so the new emitter is refused.
    if (ui.pParameterTabWidget->count() >= EMITTER_TAB_LIMIT) {
        showToolTipAt(ui.pParameterTabWidget, tr("The count of emitter is not more than three!"));
        return;
    }
    const QString name = ui.pEmitterNameLineEdit->text();
    if (name.isEmpty()) {
        showToolTipAt(ui.pEmitterNameLineEdit, tr("The emitter name is can't empty, please input it."));
        ui.pEmitterNameLineEdit->setFocus();
        return;
    }
    // Uniqueness is checked against the tab texts, which loadEmitterPages keeps equal to the
    // emitter names.
    for (int tab = FIRST_EMITTER_TAB; tab < ui.pParameterTabWidget->count(); ++tab) {
        if (ui.pParameterTabWidget->tabText(tab) == name) {
            showToolTipAt(ui.pEmitterNameLineEdit, tr("The emitter name is already exist, please input another one."));
            ui.pEmitterNameLineEdit->setFocus();
            return;
        }
    }
    const QString type = ui.pEmitterTypeComboBox->currentData(EMITTER_TYPE_ROLE).toString();
    ParticleSystemPreviewWidget* preview = ui.pParticleSyPreview;
    preview->addEmitterComplete(name, type);
    // The id is looked up by name, which works because the checks above made the name unique among
    // the tabs.
    appendEmitterPage(preview->getEmitterIDByName(name), type, name);
    ui.pEmitterNameLineEdit->clear();
    ui.pAddEmitterBtn->clearFocus();
}

void ParticleSystemEditDialog::deleteEmitterByName(const QString& sEmitterName)
{
    QTabWidget* tabs = m_pUi->pParameterTabWidget;
    // Fewer than three tabs means only the basic and affector tabs exist, so there is no emitter
    // to delete.
    if (tabs->count() < FIRST_EMITTER_TAB + 1)
        return;
    // Only the first tab with that name is removed. The preview is told through the bus, and the
    // page is deleted rather than kept as a spare. A name that matches no tab does nothing.
    for (int tab = FIRST_EMITTER_TAB; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) != sEmitterName)
            continue;
        Q_EMIT MessageHandler::getInstance()->removeEmitterComplete(sEmitterName);
        QWidget* page = tabs->widget(tab);
        tabs->removeTab(tab);
        delete page;
        return;
    }
}

// Searches the pages by object name. A type with no page leaves the current page showing.
void ParticleSystemEditDialog::showAffectorPage(const QString& type)
{
    QStackedWidget* pages = m_pUi->pAffectorTypeStackedWidget;
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->objectName() == type) {
            pages->setCurrentIndex(i);
            return;
        }
    }
}

void ParticleSystemEditDialog::on_pAddAffectorBtn_clicked()
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    const QString type = ui.pAffectorComboBox->currentData(AFFECTOR_TYPE_ROLE).toString();
    // One affector per type: a type already in the list is refused with a tooltip.
    if (ui.pCurParticleAffectorComboBox->findData(type, AFFECTOR_TYPE_ROLE,
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        showToolTipAt(ui.pAffectorComboBox, tr("This type of affector is already added!"));
        return;
    }
    Q_EMIT MessageHandler::getInstance()->addAffectorComplete(type);
    if (const AffectorLoader loader = m_affectorLoaderMap.value(type, nullptr))
        (this->*loader)(type);
    // When the list was empty, this insert already makes item 0 current before its data is set.
    // The slot then sees an empty type and skips it, and setCurrentIndex(0) changes nothing, so
    // the page is shown explicitly below.
    ui.pCurParticleAffectorComboBox->insertItem(0, ui.pAffectorComboBox->currentText());
    ui.pCurParticleAffectorComboBox->setItemData(0, type, AFFECTOR_TYPE_ROLE);
    ui.pCurParticleAffectorComboBox->setCurrentIndex(0);
    showAffectorPage(type);
}

void ParticleSystemEditDialog::on_pCurParticleAffectorComboBox_currentIndexChanged(int index)
{
    // After the list is cleared the index is -1. itemData then gives an empty type, which the
    // check below skips.
    const QString type = m_pUi->pCurParticleAffectorComboBox->itemData(index, AFFECTOR_TYPE_ROLE).toString();
    if (!type.isEmpty())
        showAffectorPage(type);
}

void ParticleSystemEditDialog::on_pDeleteAffectorBtn_clicked()
{
    Ui::ParticleSystemEditDialog& ui = *m_pUi;
    QComboBox* list = ui.pCurParticleAffectorComboBox;
    // Once the item is removed, the combo moves its selection and the index slot shows that item's
    // page. The blank page is shown only when nothing remains, or when the list was already empty.
    if (list->count() > 0) {
        Q_EMIT MessageHandler::getInstance()->removeAffectorComplete(list->currentData(AFFECTOR_TYPE_ROLE).toString());
        list->removeItem(list->currentIndex());
        if (list->count() > 0)
            return;
    }
    ui.pAffectorTypeStackedWidget->setCurrentWidget(ui.pBlank);
}

void ParticleSystemEditDialog::on_pSaveBtn_clicked()
{
    // Before any system is loaded the id sent is design::NONE.
    Q_EMIT MessageHandler::getInstance()->saveCurrentParticleTemplate(m_nCurrentParticleResID);
}

void ParticleSystemEditDialog::on_pTextureAddBtn_clicked()
{
    Q_EMIT MessageHandler::getInstance()->setTexture(m_pUi->pTextureAddBtn->materialImageName());
}

SpinChange ParticleSystemEditDialog::boxChange() const
{
    // The fill helpers get Quiet while a load is running and Signalled otherwise.
    return m_bLoadParticleStatus ? SpinChange::Quiet : SpinChange::Signalled;
}

void ParticleSystemEditDialog::sendBasic(const char* name, const QString& value)
{
    // Every basic-parameter slot goes through this, so no basic value is sent while the loading
    // flag is set.
    if (!m_bLoadParticleStatus)
        Q_EMIT MessageHandler::getInstance()->setParticleBasicParameter(QString::fromLatin1(name), value);
}

void ParticleSystemEditDialog::on_pQuotaSpinBox_valueChanged(int arg1)
{
    // The early return also keeps the debug line to edits made by the user.
    if (m_bLoadParticleStatus)
        return;
    qCDebug(lcParticleEditor) << "ParticleSystemEditDialog quota changed" << arg1;
    sendBasic("quota", QString::number(arg1, 10));
}

void ParticleSystemEditDialog::on_pMaterialComboBox_currentIndexChanged(int index)
{
    // The material data is sent, not the item text; for a system's own top item, that data is the
    // material text itself.
    sendBasic("material", m_pUi->pMaterialComboBox->itemData(index, MATERIAL_ROLE).toString());
}

void ParticleSystemEditDialog::on_pParticleWidthSpinBox_valueChanged(const QString& arg1)
{
    sendBasic("particle_width", arg1);
}

void ParticleSystemEditDialog::on_pParticleHeightSpinBox_valueChanged(const QString& arg1)
{
    sendBasic("particle_height", arg1);
}

// The item text is sent, the same text that loadBasicParameterData selects with setCurrentText.
void ParticleSystemEditDialog::on_pCullEachComboBox_currentIndexChanged(const QString& arg1)
{
    sendBasic("cull_each", arg1);
}

void ParticleSystemEditDialog::on_pBillboardTypeComboBox_currentIndexChanged(int)
{
    // The index is ignored; the value comes from the current item's BILLBOARD_TYPE_ROLE data.
    sendBasic("billboard_type", m_pUi->pBillboardTypeComboBox->currentData(BILLBOARD_TYPE_ROLE).toString());
}

void ParticleSystemEditDialog::on_pBillboardOriginComboBox_currentIndexChanged(int)
{
    sendBasic("billboard_origin", m_pUi->pBillboardOriginComboBox->currentData(BILLBOARD_ORIGIN_ROLE).toString());
}

void ParticleSystemEditDialog::on_pBillBoardRotateComboBox_currentIndexChanged(int)
{
    sendBasic("billboard_rotation_type",
              m_pUi->pBillBoardRotateComboBox->currentData(BILLBOARD_ROTATION_ROLE).toString());
}

void ParticleSystemEditDialog::on_pCommonDirect_X_valueChanged(const QString& arg1)
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    // The new X text takes position 0, and Y and Z come from their fields. The Y and Z slots below
    // do the same at positions 1 and 2.
    sendBasic("common_direction",
              vectorWithChange(arg1, 0, {ui.pCommonDirect_X, ui.pCommonDirect_Y, ui.pCommonDirect_Z}));
}

void ParticleSystemEditDialog::on_pCommonDirect_Y_valueChanged(const QString& arg1)
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    sendBasic("common_direction",
              vectorWithChange(arg1, 1, {ui.pCommonDirect_X, ui.pCommonDirect_Y, ui.pCommonDirect_Z}));
}

void ParticleSystemEditDialog::on_pCommonDirect_Z_valueChanged(const QString& arg1)
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    sendBasic("common_direction",
              vectorWithChange(arg1, 2, {ui.pCommonDirect_X, ui.pCommonDirect_Y, ui.pCommonDirect_Z}));
}

void ParticleSystemEditDialog::on_pCommonUpVector_X_valueChanged(const QString& arg1)
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    // Works like the common-direction slots, for the up-vector fields.
    sendBasic("common_up_vector",
              vectorWithChange(arg1, 0, {ui.pCommonUpVector_X, ui.pCommonUpVector_Y, ui.pCommonUpVector_Z}));
}

void ParticleSystemEditDialog::on_pCommonUpVector_Y_valueChanged(const QString& arg1)
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    sendBasic("common_up_vector",
              vectorWithChange(arg1, 1, {ui.pCommonUpVector_X, ui.pCommonUpVector_Y, ui.pCommonUpVector_Z}));
}

void ParticleSystemEditDialog::on_pCommonUpVector_Z_valueChanged(const QString& arg1)
{
    const Ui::ParticleSystemEditDialog& ui = *m_pUi;
    sendBasic("common_up_vector",
              vectorWithChange(arg1, 2, {ui.pCommonUpVector_X, ui.pCommonUpVector_Y, ui.pCommonUpVector_Z}));
}

void ParticleSystemEditDialog::on_pSortedComboBox_currentIndexChanged(const QString& arg1)
{
    sendBasic("sorted", arg1);
}

void ParticleSystemEditDialog::on_pLocalSpaceComboBox_currentIndexChanged(const QString& arg1)
{
    sendBasic("local_space", arg1);
}

void ParticleSystemEditDialog::on_pPointRenderComboBox_currentIndexChanged(const QString& arg1)
{
    sendBasic("point_rendering", arg1);
}

void ParticleSystemEditDialog::on_pAccurateFaceComboBox_currentIndexChanged(const QString& arg1)
{
    sendBasic("accurate_facing", arg1);
}

void ParticleSystemEditDialog::on_pIterationIntervalSpinBox_valueChanged(const QString& arg1)
{
    sendBasic("iteration_interval", arg1);
}

void ParticleSystemEditDialog::on_pNonvisibleUpdateSpinBox_valueChanged(const QString& arg1)
{
    // Sends the spin box's text for the timeout, like the other spin-box slots.
    sendBasic("nonvisible_update_timeout", arg1);
}

} // namespace ns_zarn
