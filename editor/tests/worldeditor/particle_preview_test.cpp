// The particle preview: showing a template, its emitter and affector tables, edits from the bus, materials, saving.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ParticleSystem.h"
#include "Pass.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TextureUnit.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/particlesystempreviewwidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <vector>

namespace ns_zarn::test {
namespace {

// Each test gets the Harbour project, a new particle template resource named Embers and a 320 by
// 240 preview widget with no parent. The emitter, affector and parameter values checked below are
// the ones this template is created with.
class ParticlePreview : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        m_Template = graphics().CreateParticleSystemTemplateResource("Embers");
        ASSERT_NE(m_Template, design::NONE);
        m_Preview = std::make_unique<ParticleSystemPreviewWidget>(nullptr);
        m_Preview->resize(320, 240);
    }
    void TearDown() override
    {
        // The widget is destroyed before HarbourProject::TearDown runs.
        m_Preview.reset();
        HarbourProject::TearDown();
    }

    ParticleSystem* shown() const
    {
        // dynamic_cast gives nullptr when the preview's entity has no graphics object or the
        // object is not a ParticleSystem. So shown() also checks whether a system is displayed.
        return dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(m_Preview->particleEntityID()));
    }
    static MessageHandler* bus() { return MessageHandler::getInstance(); }
    std::string systemParameter(const char* name) const { return shown()->GetParticleSystemParameter(name); }
    std::string emitterParameter(unsigned int id, const char* name) const
    {
        std::string value = "<none>";
        shown()->GetEmitterParameter(id, name, value);
        return value;
    }
    static size_t resourcesNamed(const std::string& name)
    {
        // Counts the resources under one name: 0 means none is made yet, and more than 1 means a
        // duplicate.
        return ResourceManager::GetSingletonPtr()->GetResourceByName(name).size();
    }

    unsigned int m_Template = design::NONE;
    std::unique_ptr<ParticleSystemPreviewWidget> m_Preview;
};

TEST_F(ParticlePreview, ShowsATemplateWithItsEmitterAndAffectorTables)
{
    QSignalSpy loaded(bus(), &MessageHandler::loadParticleTemplateComplete);
    m_Preview->addParticleSystemPreview(m_Template);
    ASSERT_NE(shown(), nullptr);
    ASSERT_EQ(loaded.count(), 1);
    // The load signal carries the template id first and the new entity id second.
    EXPECT_EQ(loaded.at(0).at(0).toUInt(), m_Template);
    EXPECT_EQ(loaded.at(0).at(1).toUInt(), m_Preview->particleEntityID());
    // Embers starts with one ColourFader affector and one Point emitter named default.
    EXPECT_EQ(m_Preview->currentParticleAffectorNames(), QList<QString>{QStringLiteral("ColourFader")});
    const unsigned int emitter = m_Preview->getEmitterIDByName(QStringLiteral("default"));
    EXPECT_EQ(m_Preview->getCurrentParticleEmitterIDList(), QList<unsigned int>{emitter});
    EXPECT_EQ(m_Preview->getEmitterName(emitter), QStringLiteral("default"));
    EXPECT_EQ(m_Preview->getEmitterType(emitter), QStringLiteral("Point"));
    QString value;
    m_Preview->getParticleSystemParameter(QStringLiteral("quota"), value);
    EXPECT_EQ(value, QStringLiteral("200"));
    // On a shown system, reading an unknown emitter attribute empties the out value, which still
    // held the quota read before.
    m_Preview->getEmitterParameter(emitter, QStringLiteral("no_such_attribute"), value);
    EXPECT_TRUE(value.isEmpty()) << "a failed read clears the value";
    // The slots are seeded with -1, so any slot the call skips would stand out. The colour
    // attribute gives five numbers.
    float colour[5] = {-1, -1, -1, -1, -1};
    m_Preview->getEmitterNumbers(emitter, "colour", colour, 5);
    EXPECT_EQ(std::vector<float>(colour, colour + 5), (std::vector<float>{1.0f, 0.7f, 0.3f, 1.0f, 0.0f}));
    // An unknown attribute writes zeros into both requested slots.
    m_Preview->getEmitterNumbers(emitter, "no_such_attribute", colour, 2);
    EXPECT_EQ(std::vector<float>(colour, colour + 2), std::vector<float>(2, 0.0f)) << "a failed read gives zeros";
    EXPECT_TRUE(m_Preview->isRepainting());

    // Unknown names and ids.
    EXPECT_EQ(m_Preview->getEmitterIDByName(QStringLiteral("nobody")), design::NONE);
    // Scaler is not among this system's affectors, so its type has no id.
    EXPECT_EQ(m_Preview->getAffectorTypeID(QStringLiteral("Scaler")), design::NONE);
    // 4711 is an id that no emitter has.
    EXPECT_TRUE(m_Preview->getEmitterName(4711).isEmpty());
}

TEST_F(ParticlePreview, ClearingForgetsTheSystemAndKeepsTheTemplateForTheNextLoad)
{
    m_Preview->addParticleSystemPreview(m_Template);
    const unsigned int first = m_Preview->particleEntityID();
    Q_EMIT bus()->clearParticlePreviewWidget();
    EXPECT_EQ(m_Preview->particleEntityID(), design::NONE);
    EXPECT_EQ(graphics().GetGraphicsObject(first), nullptr) << "the object left the scene";
    EXPECT_TRUE(m_Preview->currentParticleAffectorNames().isEmpty());
    EXPECT_TRUE(m_Preview->getCurrentParticleEmitterIDList().isEmpty());
    EXPECT_FALSE(m_Preview->isRepainting());
    // The template id survives the clear, so the same template can be shown again below.
    EXPECT_EQ(m_Preview->templateResourceID(), m_Template);

    QString untouched = QStringLiteral("kept");
    // With nothing shown, the text read leaves its out value as it was. On a shown system, a
    // failed read empties it instead.
    m_Preview->getParticleSystemParameter(QStringLiteral("quota"), untouched);
    EXPECT_EQ(untouched, QStringLiteral("kept")) << "nothing shown leaves the value alone";
    float angle = -1.0f;
    m_Preview->getEmitterNumbers(1, "angle", &angle, 1);
    EXPECT_EQ(angle, 0.0f) << "numbers of nothing shown are zeros";
    // An edit with no system is neither applied nor reported in a tooltip.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("quota"), QStringLiteral("7"));
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty()) << "edits without a system are dropped silently";

    m_Preview->addParticleSystemPreview(m_Template);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(m_Preview->getCurrentParticleEmitterIDList().size(), 1);
}

TEST_F(ParticlePreview, EditsFromTheBusReachTheShownSystem)
{
    m_Preview->addParticleSystemPreview(m_Template);
    const unsigned int emitter = m_Preview->getEmitterIDByName(QStringLiteral("default"));
    // Each edit names its target as text: a system parameter, an emitter by its name, and an
    // affector by its type.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("quota"), QStringLiteral("50"));
    Q_EMIT bus()->setParticleEmitterParameter(QStringLiteral("default"), QStringLiteral("emission_rate"),
                                              QStringLiteral("12"));
    Q_EMIT bus()->setParticleAffectorParameter(QStringLiteral("ColourFader"), QStringLiteral("red"),
                                               QStringLiteral("-0.5"));
    EXPECT_EQ(systemParameter("quota"), "50");
    EXPECT_EQ(emitterParameter(emitter, "emission_rate"), "12");
    QString red;
    m_Preview->getAffectorParameter(QStringLiteral("ColourFader"), QStringLiteral("red"), red);
    // The affector value comes back as text and is compared as a number, so any formatting of -0.5
    // passes.
    EXPECT_EQ(red.toDouble(), -0.5);
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());

    // Each failed edit shows exactly one tooltip naming what it tried: an unknown basic property,
    // an unknown emitter property, and an affector type the system lacks.
    const struct {
        std::function<void()> edit;
        const char* told;
    } failures[] = {
        {[] { Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("no_such"), QStringLiteral("1")); },
         "Set Basic Property[no_such] Failed."},
        {[] {
             Q_EMIT bus()->setParticleEmitterParameter(QStringLiteral("default"), QStringLiteral("no_such"),
                                                       QStringLiteral("1"));
         },
         "Set Emitter[default] Property[no_such] Failed."},
        {[] {
             Q_EMIT bus()->setParticleAffectorParameter(QStringLiteral("Scaler"), QStringLiteral("rate"),
                                                        QStringLiteral("1"));
         },
         "Set Affector[Scaler] Property[rate] Failed."},
    };
    for (const auto& failure : failures) {
        // The tooltips are cleared before each edit, so each edit's tooltip is checked alone.
        m_Dialogs.m_ToolTips.clear();
        failure.edit();
        EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QString::fromLatin1(failure.told)});
    }
}

TEST_F(ParticlePreview, TwoAffectorsOfOneTypeKeepTheLaterId)
{
    m_Preview->addParticleSystemPreview(m_Template);
    QSignalSpy told(bus(), &MessageHandler::setCurrentAffectorSystemID);
    // Each add reports the new affector's id as the second argument of setCurrentAffectorSystemID.
    Q_EMIT bus()->addAffectorComplete(QStringLiteral("Scaler"));
    Q_EMIT bus()->addAffectorComplete(QStringLiteral("Scaler"));
    ASSERT_EQ(told.count(), 2);
    const unsigned int earlier = told.at(0).at(1).toUInt();
    const unsigned int later = told.at(1).at(1).toUInt();
    // The type table holds one id per type, so the second Scaler replaces the first.
    EXPECT_EQ(m_Preview->getAffectorTypeID(QStringLiteral("Scaler")), later);

    // Removing by type removes the id the table holds, which is the later one. The earlier
    // affector stays in the system, and the table no longer has Scaler.
    Q_EMIT bus()->removeAffectorComplete(QStringLiteral("Scaler"));
    const std::vector<uint32_t> left = shown()->GetAllAffectorIds();
    EXPECT_NE(std::find(left.begin(), left.end(), earlier), left.end()) << "the earlier one stays";
    EXPECT_EQ(std::find(left.begin(), left.end(), later), left.end());
    EXPECT_EQ(m_Preview->getAffectorTypeID(QStringLiteral("Scaler")), design::NONE);
}

TEST_F(ParticlePreview, NamesTheTablesLackChangeNothing)
{
    m_Preview->addParticleSystemPreview(m_Template);
    const unsigned int emitter = m_Preview->getEmitterIDByName(QStringLiteral("default"));
    // A changed value is set first, so the restore below has something to undo.
    Q_EMIT bus()->setParticleEmitterParameter(QStringLiteral("default"), QStringLiteral("emission_rate"),
                                              QStringLiteral("99"));
    const std::vector<uint32_t> emitters = shown()->GetAllEmitterIds();
    const std::vector<uint32_t> affectors = shown()->GetAllAffectorIds();

    // None of the tables knows these names, so the removes and restores leave both id lists and
    // the changed rate untouched.
    Q_EMIT bus()->removeEmitterComplete(QStringLiteral("nobody"));
    Q_EMIT bus()->removeAffectorComplete(QStringLiteral("Rotator"));
    m_Preview->restoreParticleEmitterParameter(QStringLiteral("nobody"));
    m_Preview->restoreParticleAffectorParameter(QStringLiteral("Rotator"));
    EXPECT_EQ(shown()->GetAllEmitterIds(), emitters);
    EXPECT_EQ(shown()->GetAllAffectorIds(), affectors);
    EXPECT_EQ(emitterParameter(emitter, "emission_rate"), "99");

    // Restoring by a known name puts the emitter back to the template's rate of 40.
    m_Preview->restoreParticleEmitterParameter(QStringLiteral("default"));
    EXPECT_EQ(emitterParameter(emitter, "emission_rate"), "40") << "a known name is restored";
}

TEST_F(ParticlePreview, AddedAndRemovedEmittersFollowTheirNames)
{
    m_Preview->addParticleSystemPreview(m_Template);
    // The new emitter is appended after default in the id list and keeps the type it was added
    // with.
    m_Preview->addEmitterComplete(QStringLiteral("wide"), QStringLiteral("Box"));
    const unsigned int wide = m_Preview->getEmitterIDByName(QStringLiteral("wide"));
    EXPECT_EQ(m_Preview->getEmitterType(wide), QStringLiteral("Box"));
    EXPECT_EQ(m_Preview->getCurrentParticleEmitterIDList(),
              (QList<unsigned int>{m_Preview->getEmitterIDByName(QStringLiteral("default")), wide}));
    // Removal by name drops the name from the table and leaves one emitter in the system.
    Q_EMIT bus()->removeEmitterComplete(QStringLiteral("wide"));
    EXPECT_EQ(m_Preview->getEmitterIDByName(QStringLiteral("wide")), design::NONE);
    EXPECT_EQ(shown()->GetAllEmitterIds().size(), 1u);
}

TEST_F(ParticlePreview, ADefaultMaterialIsMadeOnceThenReloaded)
{
    m_Preview->addParticleSystemPreview(m_Template);
    // The material name is the prefix Ps/Material// followed by the chosen value.
    const std::string smoke = "Ps/Material//Smoke";
    ASSERT_EQ(resourcesNamed(smoke), 0u);
    // The first choice of a value makes a material with that value's look and saves it as one
    // resource.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Smoke"));
    EXPECT_EQ(systemParameter("material"), smoke);
    ASSERT_EQ(resourcesNamed(smoke), 1u) << "made and saved as a resource";
    const Material* made = MaterialManager::GetSingletonPtr()->GetMaterial(smoke);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->GetDepthWrite());
    EXPECT_TRUE(made->GetVertexLighting());
    EXPECT_EQ(made->GetBlending(), 0);
    EXPECT_EQ(made->GetDefaultPass()->GetTextureUnit()->GetTextureName(), "smoke.png");
    EXPECT_EQ(made->GetDefaultPass()->GetTextureUnit()->GetAddressingMode(), 2);

    // Choosing another material and then Smoke again reuses the stored Smoke, so the count stays
    // at one.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Flare"));
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Smoke"));
    EXPECT_EQ(resourcesNamed(smoke), 1u) << "chosen again: only reloaded";
    EXPECT_EQ(systemParameter("material"), smoke);

    // A value that is already a full material name is set as it is. No second prefix is added, and
    // no resource under the doubled name appears.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QString::fromStdString(smoke));
    EXPECT_EQ(systemParameter("material"), smoke) << "the current name is set without the prefix";
    EXPECT_EQ(resourcesNamed("Ps/Material//" + smoke), 0u);
}

TEST_F(ParticlePreview, DefaultMaterialsTakeTheLookOfTheirOwnName)
{
    m_Preview->addParticleSystemPreview(m_Template);
    // Each preset value sets its own blending, depth write and texture, and Droplet is the only
    // one that writes depth.
    const struct {
        const char* value;
        int blending;
        bool depthWrite;
        const char* texture;
    } looks[] = {{"Aureola", 0, false, "aureola.png"},
                 {"Flare", 2, false, "flare.png"},
                 {"Flare2", 2, false, "flare2.png"},
                 {"Flare3", 2, false, "flare3.png"},
                 {"Droplet", 1, true, "droplet.png"}};
    for (const auto& look : looks) {
        Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QString::fromLatin1(look.value));
        const Material* made =
            MaterialManager::GetSingletonPtr()->GetMaterial(std::string("Ps/Material//") + look.value);
        ASSERT_NE(made, nullptr) << look.value;
        EXPECT_EQ(made->GetBlending(), look.blending) << look.value;
        EXPECT_EQ(made->GetDepthWrite(), look.depthWrite) << look.value;
        EXPECT_EQ(made->GetDefaultPass()->GetTextureUnit()->GetTextureName(), look.texture) << look.value;
    }
    // A value outside the presets is still made and saved under the prefixed name.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Mine"));
    EXPECT_EQ(resourcesNamed("Ps/Material//Mine"), 1u) << "any other value is still made and saved";
}

TEST_F(ParticlePreview, AMaterialWhoseFileIsGoneIsMadeAgain)
{
    m_Preview->addParticleSystemPreview(m_Template);
    const std::string smoke = "Ps/Material//Smoke";
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Smoke"));
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const unsigned int resource = resources->GetResourceByName(smoke).front();
    const QString file = QString::fromStdString(resources->GetResource(resource)->GetFileAbsolutePath());
    // The system moves off Smoke before the material cache is emptied, the resource is unloaded
    // and its file is deleted. The next choice of Smoke then finds nothing stored.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Flare"));
    MaterialManager::GetSingletonPtr()->CleanAllResources();
    resources->UnloadResource(resource);
    ASSERT_TRUE(QFile::remove(file));

    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Smoke"));
    const Material* made = MaterialManager::GetSingletonPtr()->GetMaterial(smoke);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->GetDepthWrite()) << "with the look of Smoke";
    EXPECT_EQ(systemParameter("material"), smoke);
}

// A new material whose file cannot be written (a file stands where its folder was): it
// is said with the file, the particles keep it, the project's save names it as unsaved
// work, and chosen again once the folder is back, it is written and unsaved no more.
TEST_F(ParticlePreview, AMaterialThatCannotBeWrittenIsSaidKeptAndWrittenWhenChosenAgain)
{
    m_Preview->addParticleSystemPreview(m_Template);
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // The material folder is the resource root, a slash, and the material type's folder.
    const QString folder =
        QString::fromStdString(resources->GetRootFolder() + "/" +
                               resources->GetFolderPathByResourceType(ResourceManager::MATERIAL_TYPE, false));
    // The folder is moved aside and a plain file takes its path, so writing a material there
    // fails.
    ASSERT_TRUE(QDir().rename(folder, folder + ".aside"));
    ASSERT_TRUE(WriteWholeFile(folder.toStdString(), "not a folder"));
    m_Dialogs.m_ToolTips.clear();
    QSignalSpy unsaved(bus(), &MessageHandler::projectFileNotSaved);
    // Clears the spy, saves the project, and returns whether any unsaved-file report has the given
    // path as its first argument.
    const auto namedByTheProjectsSave = [&](const QString& file) {
        unsaved.clear();
        Q_EMIT bus()->saveProject();
        return std::any_of(unsaved.begin(), unsaved.end(),
                           [&](const QList<QVariant>& report) { return report.at(0).toString() == file; });
    };

    // Smoke is made and set on the system even though its file cannot be written.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Smoke"));
    const std::string smoke = "Ps/Material//Smoke";
    EXPECT_EQ(systemParameter("material"), smoke) << "the particles keep the material";
    const Material* made = MaterialManager::GetSingletonPtr()->GetMaterial(smoke);
    ASSERT_NE(made, nullptr);
    const QString file = QString::fromStdString(resources->GetResource(made->GetIndex())->GetFileAbsolutePath());
    EXPECT_TRUE(namedByTheProjectsSave(QDir::toNativeSeparators(file)));

    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(folder + ".aside", folder));
    // Putting the folder back writes nothing by itself.
    EXPECT_FALSE(QFileInfo::exists(file));
    // The single tooltip, from the failed write, names both the material and its file path.
    ASSERT_EQ(m_Dialogs.m_ToolTips.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_ToolTips.first().contains(QString::fromStdString(smoke)))
        << m_Dialogs.m_ToolTips.first().toStdString();
    EXPECT_TRUE(m_Dialogs.m_ToolTips.first().contains(QDir::toNativeSeparators(file)))
        << m_Dialogs.m_ToolTips.first().toStdString();

    // Switching away and choosing Smoke again writes the file now that the folder exists. No
    // further tooltip appears, and the next project save no longer lists the file.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Flare"));
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Smoke"));
    EXPECT_TRUE(QFileInfo(file).isFile()) << "written once it could be";
    EXPECT_EQ(m_Dialogs.m_ToolTips.size(), 1) << m_Dialogs.m_ToolTips.join('\n').toStdString();
    EXPECT_FALSE(namedByTheProjectsSave(QDir::toNativeSeparators(file)));
}

TEST_F(ParticlePreview, APropertyThatOnlyLooksLikeMaterialIsSetAsGiven)
{
    m_Preview->addParticleSystemPreview(m_Template);
    // Only the lower-case name is handled as the material. Material with a capital fails as an
    // unknown basic property, and no Smoke resource is made.
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("Material"), QStringLiteral("Smoke"));
    EXPECT_EQ(resourcesNamed("Ps/Material//Smoke"), 0u);
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QStringLiteral("Set Basic Property[Material] Failed.")});
}

TEST_F(ParticlePreview, TextureGoesOnTheSystemsMaterial)
{
    m_Preview->addParticleSystemPreview(m_Template);
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("material"), QStringLiteral("Smoke"));
    const Material* material = MaterialManager::GetSingletonPtr()->GetMaterial(systemParameter("material"));
    // The texture name goes onto the texture unit of the material the shown system uses.
    Q_EMIT bus()->setTexture(QString());
    EXPECT_EQ(material->GetDefaultPass()->GetTextureUnit()->GetTextureName(), "smoke.png") << "empty changes nothing";
    Q_EMIT bus()->setTexture(QStringLiteral("spark.png"));
    EXPECT_EQ(material->GetDefaultPass()->GetTextureUnit()->GetTextureName(), "spark.png");
}

TEST_F(ParticlePreview, SavingWritesTheTemplateAndRefreshesItsOtherSystems)
{
    m_Preview->addParticleSystemPreview(m_Template);
    // This is a second system built from the same template, outside the preview.
    const unsigned int other = graphics().AddParticleSystem(m_Template, VISIABLE_MASK_PARTICLE_SCENE, 0);
    ASSERT_NE(other, design::NONE);
    Q_EMIT bus()->setParticleBasicParameter(QStringLiteral("quota"), QStringLiteral("77"));
    // Saving the template refreshes other systems built from it, so the other system picks up the
    // quota set in the preview.
    Q_EMIT bus()->saveCurrentParticleTemplate(m_Template);
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
    auto* otherSystem = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(other));
    ASSERT_NE(otherSystem, nullptr);
    EXPECT_EQ(otherSystem->GetParticleSystemParameter("quota"), "77");
}

TEST_F(ParticlePreview, DeletingTheTemplateEmptiesTheViewEvenWhenTheDeletionFails)
{
    QSignalSpy removed(bus(), &MessageHandler::removeParticleResourceComplete);
    m_Preview->addParticleSystemPreview(m_Template);
    // The template is deleted through the graphics first, so the widget's own delete fails.
    ASSERT_TRUE(graphics().DeleteParticleSystemTemplateResource(m_Template));
    m_Preview->deleteCurrentParticleTemplate(m_Template);
    // The failure is shown as one tooltip. The removal signal is still sent once and the view is
    // emptied.
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QStringLiteral("Delete this particle template failed.")});
    ASSERT_EQ(removed.count(), 1) << "reported all the same";
    EXPECT_EQ(m_Preview->particleEntityID(), design::NONE);
    EXPECT_TRUE(m_Preview->getCurrentParticleEmitterIDList().isEmpty());
    EXPECT_FALSE(m_Preview->isRepainting());
}

} // namespace
} // namespace ns_zarn::test
