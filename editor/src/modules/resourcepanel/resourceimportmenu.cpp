// The resource panel's import menu: its entries and their tool tips.
#include "resourceimportmenu.h"

namespace ns_zarn {

// The members are initialised in declaration order, so the entries appear as Character, Resource,
// Audio, Particle System and Effect System, followed by the game UI submenu that the body adds.
ResourceImportMenu::ResourceImportMenu(QWidget* parent)
    : QMenu(parent), m_pImportCharacterAction(addAction(tr("Import Character"))),
      m_pImportResourceAction(addAction(tr("Import Resource"))), m_pImportAudioAction(addAction(tr("Import Audio"))),
      m_pImportParticleAction(addAction(tr("Import Particle System"))),
      m_pImportEffectAction(addAction(tr("Import Effect System"))),
      m_pGameUIResourceMenu(new QMenu(tr("Import Game UI Resource"), this))
{
    // Each entry's data is the name prefix that convertAndFile puts before an imported picture's
    // name; for example "actor@" turns hero.png into "actor@hero".
    const QList<QPair<QString, QVariant>> prefixes = {{tr("Actor"), QStringLiteral("actor@")},
                                                      {tr("Item"), QStringLiteral("item@")},
                                                      {tr("Skill"), QStringLiteral("skill@")},
                                                      {tr("State"), QStringLiteral("state@")},
                                                      {tr("Equip"), QStringLiteral("equip@")}};
    for (const auto& prefix : prefixes)
        m_pGameUIResourceMenu->addAction(prefix.first)->setData(prefix.second);
    m_pGameUIResourceMenu->addSeparator();
    // "None" carries no data, so its imports get an empty prefix.
    m_pGameUIResourceMenu->addAction(tr("None"));
    addMenu(m_pGameUIResourceMenu);
    // QMenu does not show action tool tips unless this is set, and explainEntries depends on them
    // being shown.
    setToolTipsVisible(true);
}

QList<QAction*> ResourceImportMenu::gameUIResourceEntries() const
{
    QList<QAction*> entries;
    // Separators are QActions too, so they are left out; every entry returned can then be
    // connected to an import.
    for (QAction* entry : m_pGameUIResourceMenu->actions())
        if (!entry->isSeparator())
            entries.append(entry);
    return entries;
}

void ResourceImportMenu::enableForTab(bool open, bool effectTab, bool gameUiTab)
{
    // For example, an open project on the game UI tab enables only Character and the submenu, and
    // on the effect tab it enables only Particle System and Effect System.
    m_pImportCharacterAction->setEnabled(open && !effectTab);
    m_pImportParticleAction->setEnabled(open && effectTab);
    m_pImportEffectAction->setEnabled(open && effectTab);
    m_pImportResourceAction->setEnabled(open && !effectTab && !gameUiTab);
    m_pImportAudioAction->setEnabled(open && !effectTab && !gameUiTab);
    // Disabling the submenu also greys its entry in this menu.
    m_pGameUIResourceMenu->setEnabled(open && gameUiTab);
}

void ResourceImportMenu::explainEntries(bool projectOpen, const QString& effectTab, const QString& gameUiTab)
{
    const QString noProject = tr("Open a project to import into it.");
    // Without an open project, every entry shows the same hint whatever its tab rule.
    const auto explain = [projectOpen, &noProject](QAction* entry, const QString& why) {
        entry->setToolTip(projectOpen ? why : noProject);
    };
    explain(m_pImportParticleAction,
            tr("Particle systems are filed into the \"%1\" tab: choose it to import one.").arg(effectTab));
    explain(m_pImportEffectAction,
            tr("2D effects are filed into the \"%1\" tab: choose it to import one.").arg(effectTab));
    explain(m_pImportCharacterAction, tr("Characters are filed into any tab but \"%1\".").arg(effectTab));
    explain(m_pImportResourceAction,
            tr("Models are filed into any tab but \"%1\" and \"%2\".").arg(effectTab, gameUiTab));
    explain(m_pImportAudioAction, tr("Sounds are filed into any tab but \"%1\" and \"%2\".").arg(effectTab, gameUiTab));
    // The submenu's tool tip is set on its action in this menu, which is the item the pointer
    // hovers over.
    explain(m_pGameUIResourceMenu->menuAction(),
            tr("Game UI pictures are filed into the \"%1\" tab: choose it to import one.").arg(gameUiTab));
}

} // namespace ns_zarn
