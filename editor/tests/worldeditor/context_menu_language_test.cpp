// The world editor's context menus in the Chinese interface: every entry they are built with is translated.
#include "HarbourFixture.h"

#include "worldeditor/entitycontextmenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>

#include <algorithm>

namespace ns_zarn::test {
namespace {

// The texts of the menu's entries, submenus included, that are still plain ASCII.
void collectUntranslated(const QMenu& menu, QStringList& untranslated)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString text = action->text();
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; }))
            untranslated << text;
        if (action->menu() != nullptr)
            collectUntranslated(*action->menu(), untranslated);
    }
}

class ContextMenuLanguage : public HarbourFixture {};

TEST_F(ContextMenuLanguage, TheEntityAndSceneMenusAreChineseInTheChineseInterface)
{
    showView();
    loadHarbour();
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(LUMORA_TRANSLATION_FOLDER "/VeltaneSandBox_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);
    EntityContextMenus menus(general().context(), general());
    QCoreApplication::removeTranslator(&chinese);

    for (QMenu* menu : {menus.entityMenu(), menus.sceneMenu()}) {
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->actions().isEmpty());
        QStringList untranslated;
        collectUntranslated(*menu, untranslated);
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(", ").toStdString();
    }
}

} // namespace
} // namespace ns_zarn::test
