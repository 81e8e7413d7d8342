// What the graphics library knows of a character resource: its components, parts and animations.
#include "characterresourcereader.h"

#include "Character.h"
#include "CharacterResourceData.h"
#include "GraphicsResourceTypes.h"
#include "GraphicsRoot.h"
#include "ResourceManager.h"
#include "databaseeditorlog.h"
#include "utilsmodule/editorengine.h"

#include <functional>
#include <string>

namespace ns_zarn {

namespace {

// Visible in the editor's views (0x80) and in window 0 (0x01), yet hidden at once.
constexpr uint32_t CHARACTER_QUERY_MASK = 0x81;

// Runs the visit on a hidden character object of the resource; false when none was made.
bool withHiddenCharacter(unsigned int characterResource, const std::function<void(Character&)>& visit)
{
    // Three checks must pass before anything is added: the resource manager exists, the handle
    // names a resource, and the name of that resource's type equals RESOURCE_TYPE_CHARACTER.
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->HaveResource(characterResource) ||
        resources->GetResourceTypeName(resources->GetResourceType(characterResource)) != RESOURCE_TYPE_CHARACTER)
        return false;
    // A failed load only logs a warning; the character is still added, and whether it comes back
    // as a Character object decides the result.
    if (!resources->IsLoaded(characterResource) && !resources->LoadResource(characterResource, false, 1))
        qCWarning(lcDatabaseEditor) << "CharacterResourceReader: character resource" << characterResource
                                    << "did not load";
    GraphicsRoot* graphics = EditorEngine::currentGraphicsRoot();
    if (graphics == nullptr || !graphics->IsInitialised())
        return false;
    const uint32_t id = graphics->AddCharacter(characterResource, CHARACTER_QUERY_MASK, 0);
    // The cast gives null both for an id naming no object and for an object of another kind;
    // either way the visit is skipped and false is answered.
    auto* character = dynamic_cast<Character*>(graphics->GetGraphicsObject(id));
    if (character != nullptr) {
        character->SetVisiable(false);
        visit(*character);
    }
    // Removed whether the visit ran or not, so each call leaves no object behind in the graphics
    // root.
    graphics->RemoveObject(id);
    return character != nullptr;
}

} // namespace

bool CharacterResourceReader::readData(unsigned int characterResource, CharacterResourceData& data)
{
    return withHiddenCharacter(characterResource, [&data](Character& character) {
        const CharacterResourceData& read = character.GetResourceData();
        for (const std::string& name : read.GetComponentNames()) {
            // Each component is recreated in data under its name, each part copied by value; the
            // used part is chosen by name only after all its parts exist in the copy.
            const CharacterResourceData::Component& source = *read.GetComponent(name);
            CharacterResourceData::Component& copy = *data.CreateComponent(name);
            for (const auto& part : source.GetAllParts())
                *copy.CreatePart(part.first) = part.second;
            if (const CharacterResourceData::Component::Part* used = source.GetUsedPart())
                copy.UsePart(used->name);
        }
    });
}

QStringList CharacterResourceReader::animationNames(unsigned int characterResource)
{
    QStringList names;
    // The boolean answer is dropped: on failure names simply stays empty.
    withHiddenCharacter(characterResource, [&names](Character& character) {
        for (const std::string& name : character.GetAnimationController().GetAnimationNames())
            names.append(QString::fromStdString(name));
    });
    return names;
}

} // namespace ns_zarn
