// The scripts that the database editor writes into every page before the page's own scripts run.
#include "databaseeditorpagescripts.h"

#include <iterator>

namespace ns_zarn::databasepage {

namespace {

// One kind's page: its path, and whether its scripts carry the scene, object and battle ids. PAGES
// rows must stay in the enum's order, because pageOf indexes the array with the kind directly.
struct PageOfKind {
    const char* path;
    // Each set flag adds one id script in kindScripts. For example, the trigger editor (kind 1)
    // has scene and object set, so it gets "_nType=1", "_sceneId =<id>" and "_objectId =<id>".
    bool scene;
    bool object;
    bool battle;
};

// Indexed by ENUM_DATABASE_EDITOR_TYPE.
const PageOfKind PAGES[] = {
    {"/ui/editor/databaseeditor.html", false, false, false}, {"/ui/editor/triggereditor.html", true, true, false},
    {"/ui/editor/battleeditor.html", false, false, true},    {"/ui/editor/sceneeditor.html", true, false, false},
    {"/ui/editor/npceditor.html", true, true, false},
};

const PageOfKind* pageOf(int kind)
{
    // Negative kinds and kinds at or past the array's end (5 and above) give null. pagePath then
    // returns an empty string, and kindScripts returns no scripts.
    return kind >= 0 && kind < static_cast<int>(std::size(PAGES)) ? &PAGES[kind] : nullptr;
}

// The object types of scene entities, and the resource-node kind of audio groups.
const struct {
    const char* name;
    // Values need not be unique. "_audio_resGroup" is 4 like "_light", because it is a
    // resource-node kind and not an entity type.
    unsigned int value;
} TYPE_CONSTANTS[] = {
    {"_mesh", 0},           {"_billboard", 1},    {"_particlesystem", 2},
    {"_selection", 3},      {"_light", 4},        {"_npc", 5},
    {"_axis", 6},           {"_camera", 7},       {"_game_camera", 8},
    {"_trigger", 9},        {"_start_point", 10}, {"_effect_cylinder", 11},
    {"_effect_board", 12},  {"_effect_bill", 13}, {"_battle_position", 14},
    {"_air_wall", 15},      {"_way_point", 16},   {"_lens_flare", 17},
    {"_audio_resGroup", 4},
};

// The text as a JavaScript string literal in double quotes.
QString stringLiteral(const QString& text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            literal += QLatin1Char('\\') + c;
        else if (code < 0x20 || code == 0x7f || code == 0x2028 || code == 0x2029)
            literal += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    return literal + QLatin1Char('"');
}

} // namespace

QString pagePath(int kind)
{
    const PageOfKind* page = pageOf(kind);
    return page != nullptr ? QString::fromLatin1(page->path) : QString();
}

QStringList kindScripts(int kind, const DataBaseEditorPageIds& ids)
{
    const PageOfKind* page = pageOf(kind);
    if (page == nullptr)
        return {};
    // The kind script always comes first. Ids are written as unsigned decimals and default to 0 in
    // DataBaseEditorPageIds.
    QStringList scripts{QStringLiteral("_nType=%1").arg(kind)};
    if (page->scene)
        scripts.append(QStringLiteral("_sceneId =%1").arg(ids.sceneId));
    if (page->object)
        scripts.append(QStringLiteral("_objectId =%1").arg(ids.objectId));
    if (page->battle)
        scripts.append(QStringLiteral("_battleId =%1").arg(ids.battleId));
    return scripts;
}

QStringList typeConstantScripts()
{
    QStringList scripts;
    // Each entry becomes "name =value", for example "_trigger =9", in table order.
    for (const auto& constant : TYPE_CONSTANTS)
        scripts.append(QStringLiteral("%1 =%2").arg(QLatin1String(constant.name)).arg(constant.value));
    return scripts;
}

QString localeScript(const QString& language)
{
    // For example, "en" gives __locale ="en";
    return QStringLiteral("__locale =") + stringLiteral(language) + QLatin1Char(';');
}

QString rootIdScript(const QString& name, unsigned int id)
{
    // The name is inserted as given, without quoting. For example, ("_root", 42) gives "_root =
    // 42;".
    return QStringLiteral("%1 = %2;").arg(name).arg(id);
}

} // namespace ns_zarn::databasepage
