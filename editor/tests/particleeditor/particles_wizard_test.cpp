// The particle system wizard: the template list, the name checks and what a confirmed creation announces, in order.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "ParticleSystem.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "particleeditor/createparticlesystemwizarddialg.h"
#include "messagehandler/messagehandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace ns_zarn::test {
namespace {

// Each test builds the wizard itself through makeWizard, after creating whatever templates it
// needs, and reaches the dialog's controls by their object names; a renamed control makes
// findChild return nullptr, which the helpers dereference unchecked.
class ParticleWizard : public HarbourProject {
protected:
    void TearDown() override
    {
        // The wizard is destroyed before the base fixture's teardown runs, so it never outlives
        // the project state that fixture tears down.
        m_Wizard.reset();
        HarbourProject::TearDown();
    }
    void makeWizard() { m_Wizard = std::make_unique<CreateParticleSystemWizardDialg>(nullptr); }
    template <typename T>
    T* control(const char* name) const
    {
        // findChild searches every descendant, not just direct children, and matches the exact
        // object name.
        return m_Wizard->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* name() const { return control<QLineEdit>("pParticleSystemNameLineEdit"); }
    QComboBox* templates() const { return control<QComboBox>("pTemplateComboBox"); }
    QCheckBox* useTemplate() const { return control<QCheckBox>("pTemplateUsedCheckBox"); }
    void confirm() const { control<QPushButton>("pConfirmBtn")->click(); }
    // The announcements of a creation, in the order they reached their receivers.
    void watchAnnouncements(QObject& guard)
    {
        // Each connection uses guard as its context, so it is cut when the test's local guard is
        // destroyed, before the fixture and m_Heard go; entries keep arrival order, e.g. an id of
        // 7 gives "add fire 7", "edit fire 7", "save 7".
        MessageHandler* bus = MessageHandler::getInstance();
        QObject::connect(
            bus, &MessageHandler::addParticleResourceComplete, &guard,
            [this](const QString& n, unsigned int id) { m_Heard << QStringLiteral("add %1 %2").arg(n).arg(id); });
        QObject::connect(
            m_Wizard.get(), &CreateParticleSystemWizardDialg::createParticleSystemComplete, &guard,
            [this](const QString& n, quint32 id) { m_Heard << QStringLiteral("edit %1 %2").arg(n).arg(id); });
        QObject::connect(bus, &MessageHandler::saveCurrentParticleTemplate, &guard,
                         [this](unsigned int id) { m_Heard << QStringLiteral("save %1").arg(id); });
    }
    // Gives the first id GetResourceByName lists for the name, or design::NONE when it lists none;
    // with several matches only the first counts.
    static unsigned int particleNamed(const QString& name)
    {
        for (const uint32_t id : ResourceManager::GetSingletonPtr()->GetResourceByName(name.toStdString()))
            return id;
        return design::NONE;
    }

    std::unique_ptr<CreateParticleSystemWizardDialg> m_Wizard;
    QStringList m_Heard;
};

TEST_F(ParticleWizard, ListsTheTemplatesThatExistWhenItIsMade)
{
    // Templates are made before the wizard because it reads the list once, when it is constructed.
    const unsigned int embers = graphics().CreateParticleSystemTemplateResource("Embers");
    const unsigned int mist = graphics().CreateParticleSystemTemplateResource("Mist");
    makeWizard();
    ASSERT_EQ(templates()->count(), 2);
    EXPECT_EQ(templates()->itemText(0), QStringLiteral("Embers"));
    // Ids travel under TEMPLATE_ID_ROLE, not Qt::UserRole, in creation order; the list starts
    // disabled until the template box is checked.
    EXPECT_EQ(templates()->itemData(0, CreateParticleSystemWizardDialg::TEMPLATE_ID_ROLE).toUInt(), embers);
    EXPECT_EQ(templates()->itemData(1, CreateParticleSystemWizardDialg::TEMPLATE_ID_ROLE).toUInt(), mist);
    EXPECT_FALSE(templates()->itemData(0, Qt::UserRole).isValid());
    EXPECT_FALSE(templates()->isEnabled());
    // A template made after construction is not added, so the count stays 2.
    graphics().CreateParticleSystemTemplateResource("Later");
    EXPECT_EQ(templates()->count(), 2) << "the list is built once";
}

TEST_F(ParticleWizard, AConfirmedNameIsTrimmedCreatedAndAnnouncedInOrder)
{
    makeWizard();
    QObject guard;
    watchAnnouncements(guard);
    // The surrounding spaces are trimmed, so the resource is found under "fire", and all three
    // announcements carry its id.
    name()->setText(QStringLiteral(" fire "));
    confirm();
    const unsigned int id = particleNamed(QStringLiteral("fire"));
    ASSERT_NE(id, design::NONE);
    EXPECT_EQ(m_Heard, (QStringList{QStringLiteral("add fire %1").arg(id), QStringLiteral("edit fire %1").arg(id),
                                    QStringLiteral("save %1").arg(id)}));
    EXPECT_EQ(m_Wizard->result(), QDialog::Accepted);
    // After success the name field is emptied and no tool tip was shown.
    EXPECT_TRUE(name()->text().isEmpty()) << "ready for the next run";
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
}

TEST_F(ParticleWizard, BadNamesAreToldAndNothingIsAnnounced)
{
    graphics().CreateParticleSystemTemplateResource("taken");
    makeWizard();
    QObject guard;
    watchAnnouncements(guard);
    // Each row is typed, confirmed and must yield exactly that one tool tip; whitespace alone
    // counts as empty, and " taken" clashes with "taken" once trimmed.
    const struct {
        const char* typed;
        const char* told;
    } cases[] = {{"", "The parctilce system name can not empty."},
                 {"   ", "The parctilce system name can not empty."},
                 {" taken", "The particle system is already exist, please input another one."}};
    for (const auto& row : cases) {
        // Cleared per row so each check sees only the tool tip that row produced.
        m_Dialogs.m_ToolTips.clear();
        name()->setText(QString::fromLatin1(row.typed));
        confirm();
        EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QString::fromLatin1(row.told)}) << row.typed;
        // On refusal the typed text is kept and fully selected, ready to be overwritten.
        EXPECT_EQ(name()->text(), QString::fromLatin1(row.typed)) << "the wizard stays with the name";
        EXPECT_EQ(name()->selectedText(), QString::fromLatin1(row.typed));
    }
    EXPECT_TRUE(m_Heard.isEmpty());
}

TEST_F(ParticleWizard, ATemplateIsCopiedOnlyWhenChosenFromTheList)
{
    const unsigned int embers = graphics().CreateParticleSystemTemplateResource("Embers");
    // A system made from Embers gets quota 17 and is saved back to the template, so a copy can be
    // told from a default system.
    const unsigned int object = graphics().AddParticleSystem(embers, VISIABLE_MASK_PARTICLE_SCENE, 0);
    auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(object));
    ASSERT_TRUE(system->SetParticleSystemParameter("quota", "17"));
    ASSERT_TRUE(system->SaveResource());
    makeWizard();
    const auto quotaOf = [this](const char* made) {
        const unsigned int id = particleNamed(QString::fromLatin1(made));
        auto* shown = dynamic_cast<ParticleSystem*>(
            graphics().GetGraphicsObject(graphics().AddParticleSystem(id, VISIABLE_MASK_PARTICLE_SCENE, 0)));
        return shown != nullptr ? shown->GetParticleSystemParameter("quota") : std::string("<none>");
    };

    name()->setText(QStringLiteral("copy"));
    // Clicking checks the box, which enables the template list.
    useTemplate()->click();
    EXPECT_TRUE(templates()->isEnabled());
    confirm();
    EXPECT_EQ(quotaOf("copy"), "17");
    // A creation unchecks the box and disables the list again, so the next confirm on its own uses
    // no template.
    EXPECT_FALSE(useTemplate()->isChecked()) << "reset after the creation";
    EXPECT_FALSE(templates()->isEnabled());

    name()->setText(QStringLiteral("plain"));
    confirm();
    // 200 is the quota this test expects of a system made without a template.
    EXPECT_EQ(quotaOf("plain"), "200") << "the list's choice is ignored without the check";
}

TEST_F(ParticleWizard, AChosenTemplateThatDoesNotLoadIsToldAndNothingIsMade)
{
    const unsigned int embers = graphics().CreateParticleSystemTemplateResource("Embers");
    makeWizard();
    // Destroyed after construction, so Embers is still listed and chosen but no longer loads.
    ResourceManager::GetSingleton().DestoryResource(embers);
    QObject guard;
    watchAnnouncements(guard);
    name()->setText(QStringLiteral("sparks"));
    useTemplate()->click();
    confirm();
    EXPECT_EQ(m_Dialogs.m_ToolTips,
              QStringList{"The template Embers could not be loaded: choose another one, or none."});
    EXPECT_EQ(particleNamed(QStringLiteral("sparks")), design::NONE);
    EXPECT_TRUE(m_Heard.isEmpty());
    EXPECT_NE(m_Wizard->result(), QDialog::Accepted) << "the wizard stays for another choice";
}

// An empty template list has no current item: its id would read as 0, the
// resource script's own id.
TEST_F(ParticleWizard, UseTemplateWithAnEmptyListCreatesWithoutTemplate)
{
    makeWizard();
    ASSERT_EQ(templates()->count(), 0);
    // Checking the box with nothing listed still lets the creation go through, without a template
    // and without a tool tip.
    useTemplate()->click();
    name()->setText(QStringLiteral("alone"));
    confirm();
    EXPECT_NE(particleNamed(QStringLiteral("alone")), design::NONE);
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
}

// Names are kept in the resource's record; its file is named by its id.
TEST_F(ParticleWizard, ANameNeverBecomesAFileName)
{
    makeWizard();
    name()->setText(QStringLiteral("a/../b"));
    confirm();
    const unsigned int id = particleNamed(QStringLiteral("a/../b"));
    ASSERT_NE(id, design::NONE);
    const std::string file = ResourceManager::GetSingletonPtr()->GetResource(id)->GetFileAbsolutePath();
    // An empty result fails the test: the file must sit below the program folder, and neither ".."
    // nor the typed "a/" may appear in its path there.
    const QString inside = belowProgramFolder(file);
    ASSERT_FALSE(inside.isEmpty()) << file;
    EXPECT_FALSE(inside.contains(QStringLiteral(".."))) << file;
    EXPECT_FALSE(inside.contains(QStringLiteral("a/"))) << file;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
}

TEST_F(ParticleWizard, CancelResetsTheWizard)
{
    graphics().CreateParticleSystemTemplateResource("Embers");
    graphics().CreateParticleSystemTemplateResource("Mist");
    makeWizard();
    name()->setText(QStringLiteral("half"));
    useTemplate()->click();
    // Index 1 is Mist; cancelling must take the list back to index 0, clear the name and the box,
    // disable the list and create nothing.
    templates()->setCurrentIndex(1);
    control<QPushButton>("pCancelBtn")->click();
    EXPECT_EQ(m_Wizard->result(), QDialog::Rejected);
    EXPECT_TRUE(name()->text().isEmpty());
    EXPECT_EQ(templates()->currentIndex(), 0);
    EXPECT_FALSE(useTemplate()->isChecked());
    EXPECT_FALSE(templates()->isEnabled());
    EXPECT_EQ(particleNamed(QStringLiteral("half")), design::NONE);
}

} // namespace
} // namespace ns_zarn::test
