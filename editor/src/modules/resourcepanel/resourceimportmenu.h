// The resource panel's import menu: five import entries and the game UI picture submenu.
#pragma once

#include <QMenu>

namespace ns_zarn {

// The panel connects the entries to its import flows. A grey entry says on hover
// which tab it files into, or that a project must be open first.
class ResourceImportMenu : public QMenu {
    Q_OBJECT

public:
    explicit ResourceImportMenu(QWidget* parent);

    QAction* characterEntry() const { return m_pImportCharacterAction; }
    QAction* resourceEntry() const { return m_pImportResourceAction; }
    QAction* audioEntry() const { return m_pImportAudioAction; }
    QAction* particleEntry() const { return m_pImportParticleAction; }
    QAction* effectEntry() const { return m_pImportEffectAction; }
    // The submenu's entries "Actor" to "Equip", each with its name prefix as data, and "None" without.
    QList<QAction*> gameUIResourceEntries() const;

    // Enables the entries that file into the current tab: particle systems and 2D effects
    // into the effect tab, game UI pictures into the game UI tab, the others elsewhere.
    void enableForTab(bool open, bool effectTab, bool gameUiTab);
    // The tool tips for the captions of the effect and game UI tabs.
    void explainEntries(bool projectOpen, const QString& effectTab, const QString& gameUiTab);

private:
    QAction* m_pImportCharacterAction = nullptr;
    QAction* m_pImportResourceAction = nullptr;
    QAction* m_pImportAudioAction = nullptr;
    QAction* m_pImportParticleAction = nullptr;
    QAction* m_pImportEffectAction = nullptr;
    QMenu* m_pGameUIResourceMenu = nullptr;
};

} // namespace ns_zarn
