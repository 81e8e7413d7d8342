// The particle preview: shows a particle template live and applies the edit dialog's changes to it.
#include "particlesystempreviewwidget.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ParticleSystem.h"
#include "Pass.h"
#include "ResourceManager.h"
#include "TextureUnit.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectsaving.h"
#include "utilsmodule/materialsaving.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditorlog.h"

#include <QFileInfo>
#include <QMap>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace ns_zarn {

namespace {
// The repaint timer's interval, about 30 repaints a second while a system is shown.
constexpr int REPAINT_INTERVAL_MS = 33;
// The basic property whose value names a default material. setParticleBasicParameter turns that
// value into a material name under MATERIAL_PREFIX before the system is given it.
const QString MATERIAL_PROPERTY = QStringLiteral("material");
// Prefix of the material names made from default materials: the value "Smoke" becomes
// "Ps/Material//Smoke", and prepareMaterial strips the prefix again to find the look.
const QString MATERIAL_PREFIX = QStringLiteral("Ps/Material//");

// The default materials the dialog offers, by the value it sends: which texture each
// shows and how it blends.
enum class MaterialLook { Smoke, Flare, Droplet };
// One row of DEFAULT_MATERIALS: the value the dialog sends, the texture file the material gets,
// and which group of settings applyDefaultLook uses.
struct DefaultMaterial {
    const char* value;
    const char* texture;
    MaterialLook look;
};
// Six values map onto three looks. A value not listed here gets no look from applyDefaultLook, and
// the material keeps whatever settings Create gave it.
constexpr DefaultMaterial DEFAULT_MATERIALS[] = {
    {"Smoke", "smoke.png", MaterialLook::Smoke},   {"Aureola", "aureola.png", MaterialLook::Smoke},
    {"Flare", "flare.png", MaterialLook::Flare},   {"Flare2", "flare2.png", MaterialLook::Flare},
    {"Flare3", "flare3.png", MaterialLook::Flare}, {"Droplet", "droplet.png", MaterialLook::Droplet},
};
// Addressing mode given to the texture unit of Smoke-look materials only.
constexpr int ADDRESSING_CLAMP = 2;

// Finds the row whose value matches exactly, case included, and sets its texture, vertex lighting,
// blending and, for two looks, depth writing. A value with no row leaves the material untouched.
void applyDefaultLook(Material& material, const QString& value)
{
    for (const DefaultMaterial& entry : DEFAULT_MATERIALS) {
        if (value != QLatin1String(entry.value))
            continue;
        switch (entry.look) {
        case MaterialLook::Smoke:
            material.SetDepthWrite(false);
            material.SetVertexLighting(true);
            material.SetTexture(true, std::string(entry.texture));
            material.SetBlending(0);
            // The pass or its texture unit may be missing. The addressing mode is then skipped,
            // and the rest of the look still holds.
            if (Pass* pass = material.GetDefaultPass())
                if (TextureUnit* unit = pass->GetTextureUnit())
                    unit->SetAddressingMode(ADDRESSING_CLAMP);
            break;
        case MaterialLook::Flare:
            material.SetVertexLighting(true);
            material.SetBlending(2);
            material.SetDepthWrite(false);
            material.SetTexture(true, std::string(entry.texture));
            break;
        // Droplet is the only look that leaves depth writing as the material already had it.
        case MaterialLook::Droplet:
            material.SetVertexLighting(true);
            material.SetBlending(1);
            material.SetTexture(true, std::string(entry.texture));
            break;
        }
        // Only the first matching row is applied; the values in the table are all different.
        return;
    }
}
} // namespace

// State of the one shown system. m_pParticleSystem is set by addParticleSystemPreview and
// retakeShownSystem, and cleared together with the id and tables by forgetShownSystem.
struct ParticleSystemPreviewWidgetPrivate {
    // Graphics object id of the shown system in the root, design::NONE when none is shown.
    // retakeShownSystem and takeShownPart test it before touching the system.
    unsigned int m_nParticleObjectID = design::NONE;
    // The template resource loaded last. It is 0 before any load and is kept by forgetShownSystem,
    // so showing the same template again skips the reload.
    unsigned int m_nTemplateResID = 0;
    // Emitter name to emitter id in the shown system. QMap::insert replaces, so of two emitters
    // with one name only the later id is kept.
    QMap<QString, unsigned int> m_mapEmitters;
    // Affector type to id, one entry per type: a second affector of a type replaces the first
    // one's id here.
    QMap<QString, unsigned int> m_mapAffectors;
    // The shown object as a ParticleSystem. It is null when nothing is shown or when the object is
    // of another kind, and every edit handler then does nothing.
    ParticleSystem* m_pParticleSystem = nullptr;
    // Created on the first startTimerUpdatePreview call, with this widget as its Qt parent.
    QTimer* m_pRepaintTimer = nullptr;
};

ParticleSystemPreviewWidget::ParticleSystemPreviewWidget(QWidget* parent)
    : AbstractEditor(parent), m_pPrivate(std::make_unique<ParticleSystemPreviewWidgetPrivate>())
{
    // The preview window is set up before the bus connections, so no edit can arrive before the
    // view exists.
    initEditor();
    connectMessage();
}

ParticleSystemPreviewWidget::~ParticleSystemPreviewWidget()
{
    // Deleting a QObject child detaches it from its parent, so the parent's own child cleanup does
    // not delete it a second time.
    delete m_pPrivate->m_pRepaintTimer;
}

QUuid ParticleSystemPreviewWidget::editorUuid() const
{
    return QUuid(QStringLiteral("particlesystempreviewwidget"));
}

void ParticleSystemPreviewWidget::initEditor()
{
    initPreviewWindow();
}

void ParticleSystemPreviewWidget::connectMessage()
{
    using Self = ParticleSystemPreviewWidget;
    // Sender and receiver live on the GUI thread, so each connection below is direct and an edit
    // is applied before its emission returns.
    MessageHandler* bus = MessageHandler::getInstance();
    // The signal's second argument is ignored; only the resource id is used.
    connect(bus, &MessageHandler::addParticleSystemPreview, this,
            [this](unsigned int nParticleResID, bool) { addParticleSystemPreview(nParticleResID); });
    connect(bus, &MessageHandler::clearParticlePreviewWidget, this, &Self::clearParticlePreviewWidget);
    connect(bus, &MessageHandler::addEmitterComplete, this, &Self::addEmitterComplete);
    connect(bus, &MessageHandler::addAffectorComplete, this, &Self::addAffectorComplete);
    connect(bus, &MessageHandler::removeEmitterComplete, this, &Self::removeEmitterComplete);
    connect(bus, &MessageHandler::removeAffectorComplete, this, &Self::removeAffectorComplete);
    connect(bus, &MessageHandler::setParticleBasicParameter, this, &Self::setParticleBasicParameter);
    connect(bus, &MessageHandler::setParticleEmitterParameter, this, &Self::setParticleEmitterParameter);
    connect(bus, &MessageHandler::setParticleAffectorParameter, this, &Self::setParticleAffectorParameter);
    connect(bus, &MessageHandler::setTexture, this, &Self::setTexture);
    connect(bus, &MessageHandler::restoreParticleBasicParameter, this, &Self::restoreParticleBasicParameter);
    connect(bus, &MessageHandler::restoreParticleEmitterParameter, this, &Self::restoreParticleEmitterParameter);
    connect(bus, &MessageHandler::restoreParticleAffectorParameter, this, &Self::restoreParticleAffectorParameter);
    connect(bus, &MessageHandler::saveCurrentParticleTemplate, this, &Self::saveCurrentParticleTemplate);
}

// The timer and its connection are made on the first call only, so repeated loads do not connect
// timeout twice. start() restarts a timer that is already running.
void ParticleSystemPreviewWidget::startTimerUpdatePreview()
{
    if (m_pPrivate->m_pRepaintTimer == nullptr) {
        m_pPrivate->m_pRepaintTimer = new QTimer(this);
        // Each timeout only schedules a repaint; Qt merges repaints still pending into one.
        connect(m_pPrivate->m_pRepaintTimer, &QTimer::timeout, this, [this] { update(); });
    }
    m_pPrivate->m_pRepaintTimer->start(REPAINT_INTERVAL_MS);
}

bool ParticleSystemPreviewWidget::isRepainting() const
{
    // False before the first load, because there is no timer yet, and after forgetShownSystem
    // stops the timer.
    return m_pPrivate->m_pRepaintTimer != nullptr && m_pPrivate->m_pRepaintTimer->isActive();
}

void ParticleSystemPreviewWidget::showFailure(const QString& sText)
{
    // Logged as well as shown, so the text outlives the tool tip.
    qCWarning(lcWorldEditor) << "particle preview:" << sText;
    UserDialogs::current().showToolTip(mapToGlobal(pos()), sText, this);
}

void ParticleSystemPreviewWidget::addParticleSystemPreview(unsigned int nParticleResID)
{
    ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    if (nParticleResID != d.m_nTemplateResID) {
        // The resource is loaded only on a change. Showing the same template again, for example
        // after clearParticlePreviewWidget, reuses it.
        ResourceManager::GetSingletonPtr()->LoadResource(nParticleResID, false, 1);
        d.m_nTemplateResID = nParticleResID;
    }
    GraphicsRoot* root = graphicsRoot();
    // A new object is added on every call; an earlier shown object is not removed here.
    d.m_nParticleObjectID = root->AddParticleSystem(nParticleResID, VISIABLE_MASK_PARTICLE_PREVIEW, renderWindowId());
    // Null when the root returns no object or one that is not a ParticleSystem.
    d.m_pParticleSystem = dynamic_cast<ParticleSystem*>(root->GetGraphicsObject(d.m_nParticleObjectID));
    // Emitted before the tables are filled, so a direct handler that reads emitters or affectors
    // during this emission sees the tables as they were.
    Q_EMIT MessageHandler::getInstance()->loadParticleTemplateComplete(nParticleResID, d.m_nParticleObjectID);
    if (d.m_pParticleSystem != nullptr) {
        // Affectors are keyed by their type, so two of one type leave a single entry holding the
        // later id.
        for (const uint32_t id : d.m_pParticleSystem->GetAllAffectorIds())
            d.m_mapAffectors.insert(QString::fromStdString(d.m_pParticleSystem->GetAffectorType(id)), id);
        for (const uint32_t id : d.m_pParticleSystem->GetAllEmitterIds()) {
            std::string name;
            // The name comes from each emitter's "name" parameter. If that read fails, name stays
            // empty and the emitter is keyed by the empty string.
            d.m_pParticleSystem->GetEmitterParameter(id, "name", name);
            d.m_mapEmitters.insert(QString::fromStdString(name), id);
        }
    }
    // Repainting starts even when the cast gave null.
    startTimerUpdatePreview();
}

// Looks the object up again by its id instead of trusting the cached pointer, and stores the
// result back into the cache.
ParticleSystem* ParticleSystemPreviewWidget::retakeShownSystem()
{
    ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    if (d.m_nParticleObjectID == design::NONE)
        return nullptr;
    d.m_pParticleSystem = dynamic_cast<ParticleSystem*>(graphicsRoot()->GetGraphicsObject(d.m_nParticleObjectID));
    return d.m_pParticleSystem;
}

void ParticleSystemPreviewWidget::addEmitterComplete(const QString& sEmitterName, const QString& sEmitterType)
{
    // The id the system returns for the new emitter is stored under the given name. Nothing
    // happens when no system is shown.
    if (ParticleSystem* system = retakeShownSystem())
        m_pPrivate->m_mapEmitters.insert(sEmitterName,
                                         system->AddEmitter(sEmitterName.toStdString(), sEmitterType.toStdString()));
}

void ParticleSystemPreviewWidget::addAffectorComplete(const QString& sAffectorType)
{
    ParticleSystem* system = retakeShownSystem();
    if (system == nullptr)
        return;
    // The new id is both stored under its type and sent back on the bus together with the type.
    const unsigned int id = system->AddAffector(sAffectorType.toStdString());
    m_pPrivate->m_mapAffectors.insert(sAffectorType, id);
    Q_EMIT MessageHandler::getInstance()->setCurrentAffectorSystemID(sAffectorType, id);
}

// A name the table lacks acts on nothing: id 0 could be a real part of the system.
bool ParticleSystemPreviewWidget::takeShownPart(QMap<QString, unsigned int>& table, const QString& sName,
                                                unsigned int& nId)
{
    const ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    if (d.m_nParticleObjectID == design::NONE || d.m_pParticleSystem == nullptr || !table.contains(sName))
        return false;
    // take() removes the entry, so a second remove of the same name finds nothing and leaves the
    // system alone.
    nId = table.take(sName);
    return true;
}

void ParticleSystemPreviewWidget::removeEmitterComplete(const QString& sEmitterName)
{
    unsigned int id = 0;
    // 0 is only a start value; it is used only after takeShownPart returns true and has
    // overwritten it.
    if (takeShownPart(m_pPrivate->m_mapEmitters, sEmitterName, id))
        m_pPrivate->m_pParticleSystem->RemoveEmitter(id);
}

void ParticleSystemPreviewWidget::removeAffectorComplete(const QString& sAffectorType)
{
    unsigned int id = 0;
    if (takeShownPart(m_pPrivate->m_mapAffectors, sAffectorType, id))
        m_pPrivate->m_pParticleSystem->RemoveAffector(id);
}

void ParticleSystemPreviewWidget::restoreParticleBasicParameter()
{
    // No table is involved: the basic parameters belong to the system as a whole.
    if (m_pPrivate->m_pParticleSystem != nullptr)
        m_pPrivate->m_pParticleSystem->RestoreParticleSystemParameter();
}

void ParticleSystemPreviewWidget::restoreParticleEmitterParameter(const QString& sEmitterName)
{
    const ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    // Unlike the setters, a name missing from the table restores nothing.
    if (d.m_pParticleSystem != nullptr && d.m_mapEmitters.contains(sEmitterName))
        d.m_pParticleSystem->RestoreEmitterParameters(d.m_mapEmitters.value(sEmitterName));
}

void ParticleSystemPreviewWidget::restoreParticleAffectorParameter(const QString& sAffectorType)
{
    const ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    if (d.m_pParticleSystem != nullptr && d.m_mapAffectors.contains(sAffectorType))
        d.m_pParticleSystem->RestoreAffectorParameters(d.m_mapAffectors.value(sAffectorType));
}

void ParticleSystemPreviewWidget::setParticleEmitterParameter(const QString& sEmitterName, const QString& sPropertyName,
                                                              const QString& sPropertyValue)
{
    const ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    if (d.m_pParticleSystem == nullptr)
        return;
    // A name missing from the table passes id 0 to the system. A false return is logged and shown
    // as a tool tip.
    if (!d.m_pParticleSystem->SetEmitterParameter(d.m_mapEmitters.value(sEmitterName, 0), sPropertyName.toStdString(),
                                                  sPropertyValue.toStdString()))
        showFailure(tr("Set Emitter[%1] Property[%2] Failed.").arg(sEmitterName, sPropertyName));
}

void ParticleSystemPreviewWidget::setParticleAffectorParameter(const QString& sAffectorType,
                                                               const QString& sPropertyName,
                                                               const QString& sPropertyValue)
{
    const ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    if (d.m_pParticleSystem == nullptr)
        return;
    if (!d.m_pParticleSystem->SetAffectorParameter(d.m_mapAffectors.value(sAffectorType, 0),
                                                   sPropertyName.toStdString(), sPropertyValue.toStdString()))
        showFailure(tr("Set Affector[%1] Property[%2] Failed.").arg(sAffectorType, sPropertyName));
}

// Only the material property is rewritten before it is set. prepareMaterial runs first, so the
// material exists under its final name when the system is given that name.
void ParticleSystemPreviewWidget::setParticleBasicParameter(const QString& sPropertyName, const QString& sPropertyValue)
{
    ParticleSystem* system = m_pPrivate->m_pParticleSystem;
    if (system == nullptr)
        return;
    QString valueToSet = sPropertyValue;
    if (sPropertyName == MATERIAL_PROPERTY) {
        const QString current = QString::fromStdString(system->GetParticleSystemParameter("material"));
        // The raw value is compared with the stored name, which carries the prefix. Choosing
        // "Flare" while "Ps/Material//Flare" is set counts as changed and yields the same name
        // again, with creation allowed.
        const bool changed = sPropertyValue != current;
        // When unchanged, the current name is kept and prepareMaterial may not create a material.
        valueToSet = changed ? MATERIAL_PREFIX + sPropertyValue : current;
        prepareMaterial(valueToSet, sPropertyValue, changed);
    }
    // Any other property is passed through untouched.
    if (!system->SetParticleSystemParameter(sPropertyName.toStdString(), valueToSet.toStdString()))
        showFailure(tr("Set Basic Property[%1] Failed.").arg(sPropertyName));
}

// Reuses a material when the project has a resource of that name or creation is not allowed: the
// material is reloaded, and its file is written if the file is missing. When that lookup finds
// nothing, it reports this and builds the material again. Otherwise the material is created with
// its default look, written, and the resource script is saved.
void ParticleSystemPreviewWidget::prepareMaterial(const QString& sMaterialName, const QString& sValue, bool bMayCreate)
{
    MaterialManager* materials = MaterialManager::GetSingletonPtr();
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const std::string name = sMaterialName.toStdString();
    // Resource ids registered under the name; empty when the project has no such material
    // resource.
    const std::vector<uint32_t> known = resources->GetResourceByName(name);
    // With bMayCreate false the lookup runs even when no resource has the name.
    if (!known.empty() || !bMayCreate) {
        Material* material = materials->GetMaterial(name);
        if (material == nullptr && !known.empty())
            material = materials->GetMaterial(known.front());
        if (material != nullptr) {
            material->Reload();
            // One whose file could not be written when it was made is written now.
            if (!QFileInfo::exists(ResourceFiles::fileOf(material->GetIndex())))
                writeMaterial(*material, sMaterialName);
            return;
        }
        // Neither in memory nor readable from its file: made again as the first
        // time, with the look of the default material its name stands for.
        showFailure(
            tr("The particle material %1 could not be read: it is made again with its first look.").arg(sMaterialName));
    }
    Material* material = materials->Create(name);
    if (material == nullptr) {
        showFailure(tr("The particle material %1 could not be made.").arg(sMaterialName));
        return;
    }
    // The look comes from the name without its prefix: "Ps/Material//Smoke" gives "Smoke". A name
    // without the prefix uses the raw value instead.
    applyDefaultLook(*material,
                     sMaterialName.startsWith(MATERIAL_PREFIX) ? sMaterialName.mid(MATERIAL_PREFIX.size()) : sValue);
    // Reloaded after the look is applied and before it is written, the same order setTexture uses
    // before its reload.
    material->Reload();
    writeMaterial(*material, sMaterialName);
    // The designer is told when the script could not be written.
    if (!ProjectSaving::saveResourceScript())
        qCWarning(lcWorldEditor) << "particle material" << sMaterialName << "is listed at a later save";
}

void ParticleSystemPreviewWidget::writeMaterial(Material& material, const QString& sMaterialName)
{
    // A successful write is silent. Only a failure is shown, together with the file path of the
    // material's index.
    if (MaterialSaving::write(material.GetIndex()))
        return;
    showFailure(tr("The particle material %1 could not be written to %2: the particles show it, and the project's "
                   "next save writes it once the file can be written.")
                    .arg(sMaterialName, ResourceFiles::fileOf(material.GetIndex())));
}

void ParticleSystemPreviewWidget::setTexture(const QString& sTexture)
{
    ParticleSystem* system = m_pPrivate->m_pParticleSystem;
    // An empty texture name, or no shown system, changes nothing.
    if (sTexture.isEmpty() || system == nullptr)
        return;
    // The material is the one whose name the shown system currently holds. If the manager has no
    // material by that name, nothing changes.
    Material* material =
        MaterialManager::GetSingletonPtr()->GetMaterial(system->GetParticleSystemParameter("material"));
    if (material == nullptr)
        return;
    material->SetTexture(false, std::vector<std::string>());
    material->SetTexture(true, sTexture.toStdString());
    material->Reload();
}

void ParticleSystemPreviewWidget::saveCurrentParticleTemplate(unsigned int nParticleResID)
{
    ParticleSystem* system = m_pPrivate->m_pParticleSystem;
    if (system == nullptr)
        return;
    // When the save fails, nothing is refreshed.
    if (!system->SaveResource()) {
        showFailure(tr("Save this particle template failed."));
        return;
    }
    graphicsRoot()->RefreshParticleSystems(nParticleResID, m_pPrivate->m_nParticleObjectID);
}

// Returns true when nothing is shown, so callers go on to forget their state. When the root
// refuses, the id and tables are kept, so the widget still names the object that remains.
bool ParticleSystemPreviewWidget::removeShownObject(const char* sFailure)
{
    const unsigned int shown = m_pPrivate->m_nParticleObjectID;
    if (shown == design::NONE)
        return true;
    if (!graphicsRoot()->RemoveObject(shown)) {
        // Callers mark the text with QT_TR_NOOP, so tr() here finds its translation.
        showFailure(tr(sFailure));
        return false;
    }
    update();
    return true;
}

// m_nTemplateResID is left as it is, so a later load of the same template skips the reload.
void ParticleSystemPreviewWidget::forgetShownSystem()
{
    ParticleSystemPreviewWidgetPrivate& d = *m_pPrivate;
    d.m_pParticleSystem = nullptr;
    d.m_mapEmitters.clear();
    d.m_mapAffectors.clear();
    d.m_nParticleObjectID = design::NONE;
    if (d.m_pRepaintTimer != nullptr)
        d.m_pRepaintTimer->stop();
}

void ParticleSystemPreviewWidget::clearParticlePreviewWidget()
{
    // Only a shown system is cleared; without one the id and tables are left as they are.
    if (m_pPrivate->m_pParticleSystem == nullptr)
        return;
    if (!removeShownObject(QT_TR_NOOP("Remove Particle Object Failed..")))
        return;
    forgetShownSystem();
}

// A failed deletion of the template still reports the template removed: no part of
// the editor listens to that report.
void ParticleSystemPreviewWidget::deleteCurrentParticleTemplate(unsigned int nParticleResID)
{
    if (m_pPrivate->m_pParticleSystem == nullptr)
        return;
    if (!removeShownObject(QT_TR_NOOP("Remove Particle Object Failed.")))
        return;
    // The pointer is cleared before the template resource is deleted, so nothing here touches the
    // system once its resource is gone.
    m_pPrivate->m_pParticleSystem = nullptr;
    if (!graphicsRoot()->DeleteParticleSystemTemplateResource(nParticleResID))
        showFailure(tr("Delete this particle template failed."));
    Q_EMIT MessageHandler::getInstance()->removeParticleResourceComplete(nParticleResID);
    // Runs after the emission, so direct handlers of that signal still see the old tables and
    // object id.
    forgetShownSystem();
}

QList<QString> ParticleSystemPreviewWidget::currentParticleAffectorNames() const
{
    if (m_pPrivate->m_pParticleSystem == nullptr)
        return {};
    // QMap::keys() come in key order, which gives the name order the header states.
    return m_pPrivate->m_mapAffectors.keys();
}

QList<unsigned int> ParticleSystemPreviewWidget::getCurrentParticleEmitterIDList() const
{
    // values() come in key order, so the i-th id belongs to the i-th emitter name in sorted order.
    return m_pPrivate->m_mapEmitters.values();
}

unsigned int ParticleSystemPreviewWidget::getAffectorTypeID(const QString& sType) const
{
    // design::NONE for a missing type, while the setters fall back to 0.
    return m_pPrivate->m_mapAffectors.value(sType, design::NONE);
}

unsigned int ParticleSystemPreviewWidget::getEmitterIDByName(const QString& sName) const
{
    return m_pPrivate->m_mapEmitters.value(sName, design::NONE);
}

QString ParticleSystemPreviewWidget::getEmitterName(unsigned int nId) const
{
    // QMap::key() searches the values one by one and returns an empty string when no emitter has
    // that id.
    return m_pPrivate->m_mapEmitters.key(nId);
}

QString ParticleSystemPreviewWidget::getEmitterType(unsigned int nId) const
{
    if (m_pPrivate->m_pParticleSystem == nullptr)
        return QString();
    return QString::fromStdString(m_pPrivate->m_pParticleSystem->GetEmitterType(nId));
}

void ParticleSystemPreviewWidget::getEmitterParameter(unsigned int nId, const QString& sProperty, QString& sValue) const
{
    if (m_pPrivate->m_pParticleSystem == nullptr)
        return;
    std::string value;
    // A failed read clears the value instead of leaving it as it was.
    sValue = m_pPrivate->m_pParticleSystem->GetEmitterParameter(nId, sProperty.toStdString(), value)
                 ? QString::fromStdString(value)
                 : QString();
}

void ParticleSystemPreviewWidget::getEmitterNumbers(unsigned int nId, const char* sProperty, float* pNumbers,
                                                    int nCount) const
{
    // The buffer is zero-filled on failure, so callers never read stale numbers. nCount must not
    // exceed the buffer's size.
    if (m_pPrivate->m_pParticleSystem == nullptr ||
        !m_pPrivate->m_pParticleSystem->GetEmitterNumbers(nId, sProperty, pNumbers, nCount))
        std::fill(pNumbers, pNumbers + nCount, 0.0f);
}

void ParticleSystemPreviewWidget::getAffectorParameter(const QString& sType, const QString& sProperty,
                                                       QString& sValue) const
{
    if (m_pPrivate->m_pParticleSystem == nullptr)
        return;
    std::string value;
    // A type missing from the table passes design::NONE to the system, not the 0 the setters use.
    sValue =
        m_pPrivate->m_pParticleSystem->GetAffectorParameter(getAffectorTypeID(sType), sProperty.toStdString(), value)
            ? QString::fromStdString(value)
            : QString();
}

void ParticleSystemPreviewWidget::getParticleSystemParameter(const QString& sProperty, QString& sValue) const
{
    // The value is left untouched while nothing is shown.
    if (m_pPrivate->m_pParticleSystem != nullptr)
        sValue =
            QString::fromStdString(m_pPrivate->m_pParticleSystem->GetParticleSystemParameter(sProperty.toStdString()));
}

unsigned int ParticleSystemPreviewWidget::particleEntityID() const
{
    return m_pPrivate->m_nParticleObjectID;
}

unsigned int ParticleSystemPreviewWidget::templateResourceID() const
{
    // 0 until the first load.
    return m_pPrivate->m_nTemplateResID;
}

} // namespace ns_zarn
