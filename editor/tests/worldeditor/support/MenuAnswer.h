// A stand-in for the user at the world editor's context menus: notes what a menu shows and picks an entry.
#pragma once

#include "worldeditor/generalimpliment.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace ns_zarn::test {

// Answers the menus the view runs: notes the visible entries (submenus along the path
// as "menu/entry"), then triggers the entry of that path, as a user's choice would.
class MenuAnswer {
public:
    explicit MenuAnswer(QStringList path = {}) : m_Path(std::move(path))
    {
        GeneralImpliment::setMenuRunner([this](QMenu& menu, const QPoint&) { answer(menu); });
    }
    ~MenuAnswer() { GeneralImpliment::setMenuRunner({}); }
    MenuAnswer(const MenuAnswer&) = delete;
    MenuAnswer& operator=(const MenuAnswer&) = delete;
    const QStringList& shown() const { return m_Shown; }
    bool opened() const { return m_Opened; }

private:
    static void note(QMenu& menu, const QString& prefix, QStringList& out)
    {
        for (QAction* action : menu.actions()) {
            if (action->isVisible() && !action->isSeparator())
                out << prefix + action->text();
        }
    }
    void answer(QMenu& menu)
    {
        m_Opened = true;
        note(menu, QString(), m_Shown);
        QAction* chosen = nullptr;
        QMenu* level = &menu;
        for (const QString& text : qAsConst(m_Path)) {
            chosen = nullptr;
            for (QAction* action : level->actions())
                if (action->text() == text && action->isVisible())
                    chosen = action;
            if (chosen == nullptr)
                return;
            if (chosen->menu() != nullptr) {
                note(*chosen->menu(), text + "/", m_Shown);
                level = chosen->menu();
            }
        }
        if (chosen != nullptr && chosen->menu() == nullptr)
            chosen->trigger();
    }

    QStringList m_Path;
    QStringList m_Shown;
    bool m_Opened = false;
};

} // namespace ns_zarn::test
