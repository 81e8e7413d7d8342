// Characters in and out of their resources' JSON documents.
#include "CharacterJson.h"

#include "CharacterClipSet.h"
#include "CharacterResourceData.h"
#include "JsonRead.h"

namespace ns_zarn {

void WriteCharacterJson(const CharacterResourceData& data, const CharacterClipSet& clips, Json::Value& document)
{
    // The whole document is replaced, so keys from earlier contents do not survive.
    document = Json::Value(Json::objectValue);
    Json::Value& components = document["components"] = Json::Value(Json::arrayValue);
    for (const std::string& name : data.GetComponentNames()) {
        const CharacterResourceData::Component& component = *data.GetComponent(name);
        Json::Value entry(Json::objectValue);
        entry["name"] = name;
        entry["hasAABB"] = component.GetHasAABB();
        const CharacterResourceData::Component::Part* used = component.GetUsedPart();
        // An empty name is written when no part is in use; reading it back leaves none in use
        // unless a part has an empty name.
        entry["used"] = used != nullptr ? used->name : std::string();
        Json::Value& parts = entry["parts"] = Json::Value(Json::arrayValue);
        for (const auto& part : component.GetAllParts()) {
            Json::Value item(Json::objectValue);
            item["name"] = part.second.name;
            item["mesh"] = part.second.mesh;
            item["material"] = part.second.material;
            item["skeleton"] = part.second.skeleton;
            item["photoGroup"] = part.second.photoGroup;
            parts.append(item);
        }
        components.append(entry);
    }
    document["main"] = data.GetMainComponent();
    Json::Value& clipList = document["clips"] = Json::Value(Json::arrayValue);
    for (const std::string& name : clips.GetNames()) {
        // Cannot be null: the names come from the same set.
        const CharacterClip& clip = *clips.Find(name);
        Json::Value item(Json::objectValue);
        item["name"] = clip.name;
        item["animation"] = clip.animation;
        item["start"] = clip.start;
        item["end"] = clip.end;
        clipList.append(item);
    }
    // GetMain falls back to the first clip, so the main clip written is always named when any clip
    // exists.
    document["mainClip"] = clips.GetMain();
}

void ReadCharacterJson(const Json::Value& document, CharacterResourceData& data, CharacterClipSet& clips)
{
    // Merges into the given data and clips rather than replacing them.
    for (const Json::Value& entry : json::ArrayOf(document, "components")) {
        std::string name, used;
        // Entries without a readable name are skipped, parts and all.
        if (!json::Read(entry, "name", name))
            continue;
        CharacterResourceData::Component& component = *data.CreateComponent(name);
        bool hasBox = true;
        // The flag is set only when the key is read; otherwise the component keeps its own.
        if (json::Read(entry, "hasAABB", hasBox))
            component.SetHasAABB(hasBox);
        for (const Json::Value& item : json::ArrayOf(entry, "parts")) {
            std::string partName;
            if (!json::Read(item, "name", partName))
                continue;
            // A part name seen twice gives the same part, and the later entry's fields overwrite
            // the earlier ones it has.
            CharacterResourceData::Component::Part& part = *component.CreatePart(partName);
            json::Read(item, "mesh", part.mesh);
            json::Read(item, "material", part.material);
            json::Read(item, "skeleton", part.skeleton);
            json::Read(item, "photoGroup", part.photoGroup);
        }
        // The part in use is read after the parts, so UsePart can find it; an unknown name leaves
        // the choice unchanged.
        if (json::Read(entry, "used", used))
            component.UsePart(used);
    }
    std::string main;
    // Components are all made by now, so a main name that names one of them is accepted.
    if (json::Read(document, "main", main))
        data.SetMainComponent(main);
    for (const Json::Value& item : json::ArrayOf(document, "clips")) {
        CharacterClip clip;
        // A clip that ends before it starts plays nothing and is left out.
        if (json::Read(item, "name", clip.name) && json::Read(item, "animation", clip.animation) &&
            json::Read(item, "start", clip.start) && json::Read(item, "end", clip.end) && clip.start <= clip.end)
            clips.Add(clip);
    }
    // The main clip is set without a check; GetMain falls back when it names no clip.
    if (json::Read(document, "mainClip", main))
        clips.SetMain(main);
}

} // namespace ns_zarn
