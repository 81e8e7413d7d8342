// Writing the materials the designer changes, with those not written kept as unsaved work.
#include "materialsaving.h"

#include "Material.h"
#include "MaterialManager.h"
#include "ResourceManager.h"
#include "messagehandler/messagehandler.h"
#include "resourcefiles.h"

namespace ns_zarn {

namespace {

Material* materialOf(unsigned int material)
{
    MaterialManager* materials = MaterialManager::GetSingletonPtr();
    return materials != nullptr ? materials->GetMaterial(material) : nullptr;
}

} // namespace

MaterialSaving::MaterialSaving(QObject* bus) : QObject(bus)
{
    // The cast holds because shared() passes the message handler as the bus.
    auto* messages = static_cast<MessageHandler*>(bus);
    connect(messages, &MessageHandler::saveProject, this, &MaterialSaving::writeUnsaved);
    connect(messages, &MessageHandler::closeProject, this, &MaterialSaving::forgetUnsaved);
}

MaterialSaving& MaterialSaving::shared()
{
    MessageHandler* bus = MessageHandler::getInstance();
    auto* saving = bus->findChild<MaterialSaving*>(QString(), Qt::FindDirectChildrenOnly);
    // The first call makes the one instance as a direct child of the bus, which owns it; later
    // calls find that child.
    return saving != nullptr ? *saving : *new MaterialSaving(bus);
}

bool MaterialSaving::write(unsigned int material)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Without a resource manager nothing can be written, and the material is treated as written
    // and not recorded.
    if (resources == nullptr)
        return true;
    // Written whole even when its settings were written before: the file may have
    // gone since.
    if (Material* shown = materialOf(material))
        shown->Changed();
    const bool written = resources->DumpResource(material, false, 1);
    MaterialSaving& saving = shared();
    // A failed write is kept so the next project save tries it again; a success drops it.
    if (written)
        saving.m_unsaved.remove(material);
    else
        saving.m_unsaved.insert(material);
    return written;
}

void MaterialSaving::writeUnsaved()
{
    // A copy is walked because each write() changes the set through shared() while the loop runs.
    const QSet<unsigned int> unsaved = m_unsaved;
    for (unsigned int material : unsaved) {
        if (write(material))
            continue;
        const Material* shown = materialOf(material);
        const QString name = shown != nullptr ? QString::fromStdString(shown->GetName()) : QString::number(material);
        // A material that fails again is reported, by name or, without one, by number, and stays
        // in the set.
        Q_EMIT MessageHandler::getInstance()->projectFileNotSaved(ResourceFiles::fileOf(material),
                                                                  tr("the material %1 could not be written").arg(name));
    }
}

void MaterialSaving::forgetUnsaved()
{
    // Closing drops the list so another project's save does not retry these materials.
    m_unsaved.clear();
}

} // namespace ns_zarn
