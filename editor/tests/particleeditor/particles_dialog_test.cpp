// The particle system edit dialog: its form, loading a template, the basic, emitter and affector pages, sending and
// saving.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "MaterialManager.h"
#include "ParticleSystem.h"

#include <OGRE/OgreParticleSystem.h>
#include "ResourceManager.h"
#include "particleeditor/particleparameteremitterwidget.h"
#include "particleeditor/particlesystemeditdialog.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/particlesystempreviewwidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace ns_zarn::test {
namespace {

// Each test gets a project from HarbourProject, a particle template named "Embers" and a dialog
// with no parent. SetUp fails if the template cannot be created.
class ParticleDialog : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        m_Template = graphics().CreateParticleSystemTemplateResource("Embers");
        ASSERT_NE(m_Template, design::NONE);
        m_Dialog = std::make_unique<ParticleSystemEditDialog>(nullptr);
    }
    void TearDown() override
    {
        // The dialog is destroyed before the project is torn down, the reverse of SetUp's order.
        m_Dialog.reset();
        HarbourProject::TearDown();
    }

    template <typename T>
    T* control(const char* name) const
    {
        // findChild searches the whole tree of children and returns the first match. A missing
        // name is reported, but null is still returned to the caller.
        T* found = m_Dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Emitter pages have fields of the same names: the dialog's own are looked up
    // outside them.
    QDoubleSpinBox* spin(const char* name) const
    {
        // Each emitter page repeats the field names. The first box found outside every emitter
        // page is returned, and a test fails if there is none.
        for (QDoubleSpinBox* box : m_Dialog->findChildren<QDoubleSpinBox*>(QString::fromLatin1(name)))
            if (!isOnEmitterPage(box))
                return box;
        ADD_FAILURE() << name;
        return nullptr;
    }
    static bool isOnEmitterPage(const QWidget* widget)
    {
        // The walk starts at the widget itself and follows parents up to the top.
        for (const QObject* up = widget; up != nullptr; up = up->parent())
            if (qobject_cast<const ParticleParameterEmitterWidget*>(up) != nullptr)
                return true;
        return false;
    }
    QComboBox* combo(const char* name) const { return control<QComboBox>(name); }
    QTabWidget* tabs() const { return control<QTabWidget>("pParameterTabWidget"); }
    QStackedWidget* pages() const { return control<QStackedWidget>("pAffectorTypeStackedWidget"); }
    ParticleSystemPreviewWidget* preview() const { return control<ParticleSystemPreviewWidget>("pParticleSyPreview"); }
    // click() emits the button's clicked signal without any mouse event.
    void click(const char* button) const { control<QPushButton>(button)->click(); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs()->count(); ++i)
            texts.append(tabs()->tabText(i));
        return texts;
    }
    static MessageHandler* bus() { return MessageHandler::getInstance(); }
    // A second template saved with the given emitters and system parameters.
    unsigned int templateWith(const std::string& name, const QStringList& emitters,
                              const std::vector<std::pair<std::string, std::string>>& parameters)
    {
        // A live system object is made for the new template. Emitters of type "Box" are added in
        // the order given and the parameters are set. The system is saved back into the template,
        // then the object is removed, leaving only the saved template.
        const unsigned int id = graphics().CreateParticleSystemTemplateResource(name);
        const unsigned int object = graphics().AddParticleSystem(id, VISIABLE_MASK_PARTICLE_SCENE, 0);
        auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(object));
        for (const QString& emitter : emitters)
            system->AddEmitter(emitter.toStdString(), "Box");
        for (const auto& parameter : parameters)
            EXPECT_TRUE(system->SetParticleSystemParameter(parameter.first, parameter.second)) << parameter.first;
        EXPECT_TRUE(system->SaveResource());
        graphics().RemoveObject(object);
        return id;
    }

    // m_Template starts as NONE until SetUp creates the template.
    unsigned int m_Template = design::NONE;
    std::unique_ptr<ParticleSystemEditDialog> m_Dialog;
};

TEST_F(ParticleDialog, FormHasTheRangesStepsAndStartValuesOfItsTable)
{
    const struct {
        const char* name;
        double minimum, maximum, step, value;
    } spins[] = {
        {"pNonvisibleUpdateSpinBox", 0, 99.99, 1, 0},
        {"pParticleWidthSpinBox", 0, 99.99, 1, 0},
        {"pCommonDirect_X", 0, 99.99, 1, 0},
        {"pCommonUpVector_Z", 0, 99.99, 1, 0},
        {"pColor_R", -1, 1, 0.01, 0},
        {"pColor_Alpha2", -1, 1, 0.01, 0},
        {"pStateChange", 0, 10000000, 1, 1},
        {"pColour0_R", -1, 1, 0.01, 0.5},
        {"pColour5_B", -1, 1, 0.01, 0.5},
        {"pColour3_Alpha", -1, 1, 0.01, 0},
        {"pTime4", -300, 10000, 1, 0},
        {"pPlaneNormal_Y", -10000000, 10000000, 1, 0},
        {"pBounceSpinBox", 0, 10000000, 1, 0},
        {"pRandomness", -10000000, 10000000, 0.01, 0},
        {"pScope", -100000000, 100000000, 1, 0},
        {"pForceVector_Z", -10000000, 10000000, 1, 0},
        {"pRotateSpeedRangeEnd", -360, 360, 1, 0},
        {"pRotateRangeStart", 0, 360, 1, 0},
        {"pRateSpinBox", -10000000, 10000000, 1, 0},
    };
    // Each spin box is checked against its row and must show two decimals.
    for (const auto& row : spins) {
        const QDoubleSpinBox* box = spin(row.name);
        ASSERT_NE(box, nullptr);
        EXPECT_DOUBLE_EQ(box->minimum(), row.minimum) << row.name;
        EXPECT_DOUBLE_EQ(box->maximum(), row.maximum) << row.name;
        EXPECT_DOUBLE_EQ(box->singleStep(), row.step) << row.name;
        EXPECT_DOUBLE_EQ(box->value(), row.value) << row.name;
        EXPECT_EQ(box->decimals(), 2) << row.name;
    }
    // The quota is a whole-number box with no step buttons.
    const QSpinBox* quota = control<QSpinBox>("pQuotaSpinBox");
    EXPECT_EQ(quota->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_EQ(quota->minimum(), 1);
    EXPECT_EQ(quota->maximum(), 10000);
    EXPECT_EQ(quota->value(), 1);

    const struct {
        const char* name;
        QStringList items;
    } combos[] = {
        {"pEmitterTypeComboBox", {"Box", "Point", "Ring"}},
        {"pMaterialComboBox", {"Material 1", "Material 2", "Material 3", "Material 4", "Material 5", "Material 6"}},
        {"pBillboardTypeComboBox",
         {"point ", "oriented_common", "oriented_self", "perpendicular_common", "perpendicular_self"}},
        {"pBillBoardRotateComboBox", {"texcoord", "vertex"}},
        {"pForceApplicationComboBox", {"add", "average"}},
        {"pKeepVelocityComboBox", {"false", "true"}},
        {"pSortedComboBox", {"false", "true"}},
    };
    for (const auto& row : combos) {
        QStringList items;
        for (int i = 0; i < combo(row.name)->count(); ++i)
            items.append(combo(row.name)->itemText(i));
        EXPECT_EQ(items, row.items) << row.name;
    }
    EXPECT_EQ(combo("pBillboardTypeComboBox")->itemData(0, ParticleSystemEditDialog::BILLBOARD_TYPE_ROLE).toString(),
              QStringLiteral("point"));
    // Affector page i belongs to item i of the affector list; the last page is blank.
    QComboBox* affectors = combo("pAffectorComboBox");
    // There is one page per affector type plus a blank one. Page i's object name equals the type
    // stored on affector item i, and the blank page shows before anything is loaded.
    ASSERT_EQ(pages()->count(), affectors->count() + 1);
    for (int i = 0; i < affectors->count(); ++i)
        EXPECT_EQ(pages()->widget(i)->objectName(),
                  affectors->itemData(i, ParticleSystemEditDialog::AFFECTOR_TYPE_ROLE).toString());
    EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("pBlank"));
    // Until a system is loaded there are no emitter tabs.
    EXPECT_EQ(tabTexts(), (QStringList{"Basic", "Affector"}));
}

TEST_F(ParticleDialog, LoadingFillsThePagesAndSendsNothing)
{
    QSignalSpy basic(bus(), &MessageHandler::setParticleBasicParameter);
    QSignalSpy affector(bus(), &MessageHandler::setParticleAffectorParameter);
    QSignalSpy emitter(bus(), &MessageHandler::setParticleEmitterParameter);
    QSignalSpy cleared(bus(), &MessageHandler::clearParticlePreviewWidget);
    // The first load fills every page without sending any parameter and without clearing the
    // preview.
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    EXPECT_EQ(basic.count() + affector.count() + emitter.count(), 0);
    EXPECT_EQ(cleared.count(), 0) << "nothing to clear on the first load";
    EXPECT_EQ(m_Dialog->windowTitle(), QStringLiteral("Embers"));
    EXPECT_EQ(control<QSpinBox>("pQuotaSpinBox")->value(), 200);
    EXPECT_EQ(spin("pParticleWidthSpinBox")->text(), QStringLiteral("0.30"));
    // Embers has a single emitter, "default", which gets the third tab.
    EXPECT_EQ(tabTexts(), (QStringList{"Basic", "Affector", "default"}));
    EXPECT_EQ(combo("pBillboardTypeComboBox")->currentIndex(), 0) << "the renderer's \"point\"";
    EXPECT_EQ(combo("pBillboardOriginComboBox")->currentText(), QStringLiteral("center"));
    EXPECT_EQ(spin("pCommonUpVector_Y")->value(), 1);
    // The ColourFader is Embers' only affector, so its page comes up.
    QComboBox* current = combo("pCurParticleAffectorComboBox");
    ASSERT_EQ(current->count(), 1);
    EXPECT_EQ(current->itemText(0), QStringLiteral("ColourFader"));
    EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("ColourFader"));
    EXPECT_EQ(spin("pColor_R")->text(), QStringLiteral("-0.30"));
    EXPECT_EQ(spin("pColor_G")->text(), QStringLiteral("-0.40"));
    // The library's own material matches none of the six: it gets an item of its own.
    EXPECT_EQ(combo("pMaterialComboBox")->count(), 7);
    // The extra material item is the one selected, at index 0.
    EXPECT_EQ(combo("pMaterialComboBox")->currentIndex(), 0);

    // The same id again changes nothing.
    m_Dialog->setWindowTitle(QStringLiteral("kept"));
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    EXPECT_EQ(m_Dialog->windowTitle(), QStringLiteral("kept"));
    EXPECT_EQ(cleared.count(), 0);
}

TEST_F(ParticleDialog, LoadingAnotherSystemClearsFirstAndDropsTheExtraMaterialItem)
{
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    MaterialManager::GetSingletonPtr()->Create("Ps/Material//Smoke");
    const unsigned int smoky =
        templateWith("Smoky", {QStringLiteral("zeta"), QStringLiteral("alpha")}, {{"material", "Ps/Material//Smoke"}});
    QList<QString> order;
    // The guard is the connections' context, and it is declared after order. It is therefore
    // destroyed first, which removes both lambdas before the list they append to goes.
    QObject guard;
    QObject::connect(bus(), &MessageHandler::clearParticlePreviewWidget, &guard,
                     [&] { order.append(QStringLiteral("clear")); });
    QObject::connect(bus(), &MessageHandler::loadParticleTemplateComplete, &guard,
                     [&] { order.append(QStringLiteral("load")); });
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Smoky"), smoky);
    // Loading a different id clears the preview before the load completes.
    EXPECT_EQ(order, (QList<QString>{"clear", "load"}));
    // Tabs follow emitter names sorted: "alpha", "default", "zeta", although "zeta" was added
    // first.
    EXPECT_EQ(tabTexts(), (QStringList{"Basic", "Affector", "alpha", "default", "zeta"})) << "by emitter name";
    QComboBox* material = combo("pMaterialComboBox");
    // Smoke matches one of the six items, so the extra item Embers needed is gone. The template's
    // "Ps/Material//Smoke" maps to the item whose data is "Smoke".
    EXPECT_EQ(material->count(), 6);
    EXPECT_EQ(material->currentData(ParticleSystemEditDialog::MATERIAL_ROLE).toString(), QStringLiteral("Smoke"));

    // Five emitters loaded: every page shows, and no emitter can be added.
    const unsigned int crowded = templateWith("Crowded", {"b", "c", "d", "e"}, {});
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Crowded"), crowded);
    EXPECT_EQ(tabs()->count(), 7);
    control<QLineEdit>("pEmitterNameLineEdit")->setText(QStringLiteral("f"));
    click("pAddEmitterBtn");
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QStringLiteral("The count of emitter is not more than three!")});
}

TEST_F(ParticleDialog, TheNextSystemOfTheSameAffectorsAndMaterialShowsItsValuesFromItsFirstAffector)
{
    // Each template gets a Scaler beside its default affector, and only the Scaler's rate differs
    // between them.
    const auto scaled = [this](const std::string& name, const char* rate) {
        const unsigned int id = graphics().CreateParticleSystemTemplateResource(name);
        const unsigned int object = graphics().AddParticleSystem(id, VISIABLE_MASK_PARTICLE_SCENE, 0);
        auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(object));
        const uint32_t scaler = system->AddAffector("Scaler");
        EXPECT_TRUE(system->SetAffectorParameter(scaler, "rate", rate));
        EXPECT_TRUE(system->SaveResource());
        graphics().RemoveObject(object);
        return id;
    };
    const unsigned int slow = scaled("Slow", "0.25"), fast = scaled("Fast", "0.75");
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Slow"), slow);
    QComboBox* current = combo("pCurParticleAffectorComboBox");
    ASSERT_EQ(current->count(), 2);
    // The second affector is picked on Slow, so the next load has a selection to reset.
    current->setCurrentIndex(1);
    const QString first = current->itemData(0, ParticleSystemEditDialog::AFFECTOR_TYPE_ROLE).toString();

    m_Dialog->setCurrentParticleSystem(QStringLiteral("Fast"), fast);
    ASSERT_EQ(current->count(), 2);
    // On Fast, the selection returns to the first affector and its page. The rate box still shows
    // Fast's 0.75, although the Scaler page is not in sight.
    EXPECT_EQ(current->currentIndex(), 0);
    EXPECT_EQ(pages()->currentWidget()->objectName(), first);
    EXPECT_DOUBLE_EQ(spin("pRateSpinBox")->value(), 0.75);
    QComboBox* material = combo("pMaterialComboBox");
    // Embers and Fast both use the library's material, which keeps a single extra item instead of
    // gaining a second.
    EXPECT_EQ(material->count(), 7) << "the library's own material keeps its one item";
    EXPECT_EQ(material->currentIndex(), 0);
}

TEST_F(ParticleDialog, PagesOfTheSystemShownBeforeShowTheNextSystemsValues)
{
    // One emitter of a rate of its own and no affector.
    const unsigned int quiet = graphics().CreateParticleSystemTemplateResource("Quiet");
    const unsigned int object = graphics().AddParticleSystem(quiet, VISIABLE_MASK_PARTICLE_SCENE, 0);
    auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(object));
    ASSERT_NE(system, nullptr);
    // Quiet has every affector removed and keeps its one emitter, whose rate is set to 77.
    for (const unsigned int affector : system->GetAllAffectorIds())
        system->RemoveAffector(affector);
    const std::vector<unsigned int> emitters = system->GetAllEmitterIds();
    ASSERT_EQ(emitters.size(), 1u);
    ASSERT_TRUE(system->SetEmitterParameter(emitters[0], "emission_rate", "77"));
    ASSERT_TRUE(system->SaveResource());
    graphics().RemoveObject(object);
    const unsigned int crowded = templateWith("Crowded", {"b", "c"}, {});

    // The rate is read on the page of the given tab. Tab 2 is the first emitter page: "b" on
    // Crowded and "default" on Quiet.
    const auto emissionRate = [this](int tab) {
        return tabs()->widget(tab)->findChild<QDoubleSpinBox*>(QStringLiteral("pEmissionRate"))->value();
    };
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Crowded"), crowded);
    ASSERT_EQ(tabTexts(), (QStringList{"Basic", "Affector", "b", "c", "default"}));
    const double crowdedRate = emissionRate(2);
    // Crowded's first emitter does not have the rate 77, so a page still showing Quiet's values
    // would be seen.
    EXPECT_NE(crowdedRate, 77.0);
    EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("ColourFader"));

    m_Dialog->setCurrentParticleSystem(QStringLiteral("Quiet"), quiet);
    EXPECT_EQ(tabTexts(), (QStringList{"Basic", "Affector", "default"})) << "the extra pages go";
    // With no affector, the affector list is empty and the blank page shows.
    EXPECT_EQ(emissionRate(2), 77.0);
    EXPECT_EQ(combo("pCurParticleAffectorComboBox")->count(), 0);
    EXPECT_EQ(pages()->currentWidget(), control<QWidget>("pBlank")) << "no affector page for a system without";

    m_Dialog->setCurrentParticleSystem(QStringLiteral("Crowded"), crowded);
    EXPECT_EQ(tabTexts(), (QStringList{"Basic", "Affector", "b", "c", "default"}));
    // Going back to Crowded, tab 2 shows b's rate again and not Quiet's 77, and the ColourFader
    // page comes back.
    EXPECT_EQ(emissionRate(2), crowdedRate) << "the page the quiet emitter used shows the next system's";
    EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("ColourFader"));
}

// Boxes on pages out of sight in the shown dialog show the loaded values only when
// their page comes up; an edit of one field of a vector or colour sends the loaded
// values of the others all the same.
TEST_F(ParticleDialog, AnEditBesideFieldsLoadedOutOfSightSendsTheirLoadedValues)
{
    const unsigned int forced = graphics().CreateParticleSystemTemplateResource("Forced");
    const unsigned int object = graphics().AddParticleSystem(forced, VISIABLE_MASK_PARTICLE_SCENE, 0);
    auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(object));
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->SetAffectorParameter(system->AddAffector("LinearForce"), "force_vector", "1 2 3"));
    EXPECT_TRUE(system->SetEmitterParameter(system->GetAllEmitterIds().front(), "direction", "0.6 0 0.8"));
    EXPECT_TRUE(system->SaveResource());
    graphics().RemoveObject(object);
    // The dialog is shown, and Embers is loaded first, so Forced arrives as a second load onto
    // pages already built.
    m_Dialog->show();
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Forced"), forced);
    QDoubleSpinBox* forceY = spin("pForceVector_Y");
    ASSERT_FALSE(forceY->isVisible()) << "behind the colour fader's page";
    ASSERT_NE(tabs()->currentIndex(), 2);
    // The loaded force is already in the hidden box's value.
    EXPECT_EQ(forceY->value(), 2.0);

    QSignalSpy affector(bus(), &MessageHandler::setParticleAffectorParameter);
    // Only X is edited, yet the loaded Y and Z of "1 2 3" are sent beside it.
    spin("pForceVector_X")->setValue(5);
    ASSERT_EQ(affector.count(), 1);
    EXPECT_EQ(affector.at(0).at(2).toString(), QStringLiteral("5.00 2.00 3.00"));

    QSignalSpy emitter(bus(), &MessageHandler::setParticleEmitterParameter);
    // Tab 2 is not current. Editing Y on it sends the loaded X and Z of "0.6 0 0.8" with the new
    // 0.5.
    tabs()->widget(2)->findChild<QDoubleSpinBox*>(QStringLiteral("pDirection_Y"))->setValue(0.5);
    ASSERT_EQ(emitter.count(), 1);
    EXPECT_EQ(emitter.at(0).at(1).toString(), QStringLiteral("direction"));
    EXPECT_EQ(emitter.at(0).at(2).toString(), QStringLiteral("0.60 0.50 0.80"));

    tabs()->setCurrentIndex(1);
    // Affector index 1 is the LinearForce. Bringing its page up shows the loaded 2 as text.
    combo("pCurParticleAffectorComboBox")->setCurrentIndex(1);
    ASSERT_TRUE(forceY->isVisible());
    EXPECT_EQ(forceY->text(), QStringLiteral("2.00")) << "in sight";
}

TEST_F(ParticleDialog, EveryBoxAndNoCaptionLaysItsTextOutWithoutTheShaper)
{
    // The tab widget's style sheet gives each widget under it its parent's whole font
    // when polished: the strategy has to reach the form's boxes and those of pages
    // added later, shown or not, and leave their texts as they were.
    const unsigned int crowded = templateWith("Crowded", {"b", "c"}, {});
    m_Dialog->show();
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Crowded"), crowded);
    // Every tab is visited so each page is shown and polished.
    for (int tab = 0; tab < tabs()->count(); ++tab)
        tabs()->setCurrentIndex(tab);
    int onPages = 0;
    for (const QAbstractSpinBox* box : m_Dialog->findChildren<QAbstractSpinBox*>()) {
        const QLineEdit* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The check is on each box's inner line edit, which lays out the text, not on the box
        // itself.
        EXPECT_TRUE(edit->font().styleStrategy() & QFont::PreferNoShaping) << box->objectName().toStdString();
        onPages += isOnEmitterPage(box) ? 1 : 0;
    }
    // At least one box must sit on an emitter page, so pages added by the load are covered.
    EXPECT_GT(onPages, 0);
    for (const QLabel* label : m_Dialog->findChildren<QLabel*>())
        EXPECT_FALSE(label->font().styleStrategy() & QFont::PreferNoShaping) << label->objectName().toStdString();
    // Both texts are unchanged after the font change.
    EXPECT_EQ(spin("pParticleWidthSpinBox")->text(), QStringLiteral("0.30"));
    EXPECT_EQ(tabs()->widget(2)->findChild<QDoubleSpinBox*>(QStringLiteral("pColor_Alpha"))->text(),
              QStringLiteral("1.00"));
}

TEST_F(ParticleDialog, EmittersAreAddedUpToThreeWithUniqueNamesAndDeletedByName)
{
    // A template made with no emitters still has its "default" emitter, which gives three tabs.
    const unsigned int bare = templateWith("Bare", {}, {});
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Bare"), bare);
    ASSERT_EQ(tabs()->count(), 3);
    QLineEdit* name = control<QLineEdit>("pEmitterNameLineEdit");
    const struct {
        const char* name;
        const char* refusal;
    } attempts[] = {
        {"", "The emitter name is can't empty, please input it."},
        {"default", "The emitter name is already exist, please input another one."},
        {"Basic", nullptr},
        {"  ", nullptr},
        {"late", "The count of emitter is not more than three!"},
    };
    for (const auto& attempt : attempts) {
        m_Dialogs.m_ToolTips.clear();
        name->setText(QString::fromLatin1(attempt.name));
        click("pAddEmitterBtn");
        if (attempt.refusal != nullptr) {
            EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QString::fromLatin1(attempt.refusal)}) << attempt.name;
        } else {
            // An accepted name shows no tooltip, and the name field is emptied for the next one.
            EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty()) << attempt.name;
            EXPECT_TRUE(name->text().isEmpty());
        }
    }
    // Added emitters are appended in the order added and are not sorted by name.
    EXPECT_EQ(tabTexts(), (QStringList{"Basic", "Affector", "default", "Basic", "  "})) << "appended in order";
    const unsigned int added = preview()->getEmitterIDByName(QStringLiteral("Basic"));
    EXPECT_NE(added, design::NONE);
    auto* page = qobject_cast<ParticleParameterEmitterWidget*>(tabs()->widget(3));
    ASSERT_NE(page, nullptr);

    QSignalSpy removed(bus(), &MessageHandler::removeEmitterComplete);
    // An unknown name removes nothing and reports no removal.
    Q_EMIT bus()->deleteEmitterByName(QStringLiteral("nobody"));
    EXPECT_EQ(removed.count(), 0);
    Q_EMIT bus()->deleteEmitterByName(QStringLiteral("Basic"));
    ASSERT_EQ(removed.count(), 1);
    // The emitter tab named "Basic" goes and the dialog's own "Basic" tab stays. The preview has
    // no emitter id left for that name.
    EXPECT_EQ(tabTexts(), (QStringList{"Basic", "Affector", "default", "  "})) << "the basic tab stays";
    EXPECT_EQ(preview()->getEmitterIDByName(QStringLiteral("Basic")), design::NONE);
}

TEST_F(ParticleDialog, AffectorsAreAddedOncePerTypeAndDeleted)
{
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    QComboBox* types = combo("pAffectorComboBox");
    QComboBox* current = combo("pCurParticleAffectorComboBox");
    QSignalSpy sent(bus(), &MessageHandler::setParticleAffectorParameter);

    types->setCurrentIndex(types->findText(QStringLiteral("Rotator")));
    click("pAddAffectorBtn");
    // The list now holds the ColourFader and the Rotator, and the new one is selected.
    ASSERT_EQ(current->count(), 2);
    EXPECT_EQ(current->currentText(), QStringLiteral("Rotator"));
    EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("Rotator"));
    EXPECT_NE(preview()->getAffectorTypeID(QStringLiteral("Rotator")), design::NONE);
    // Any value sent while adding goes to the Rotator.
    for (const QList<QVariant>& send : sent)
        EXPECT_EQ(send.at(0).toString(), QStringLiteral("Rotator")) << "the new affector's values go back";

    // Rotator is still the selected type, so the second add is refused and the list stays at two.
    click("pAddAffectorBtn");
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QStringLiteral("This type of affector is already added!")});
    EXPECT_EQ(current->count(), 2);

    QSignalSpy removed(bus(), &MessageHandler::removeAffectorComplete);
    // Each click deletes the selected affector: the first removes the Rotator, the second the
    // ColourFader.
    click("pDeleteAffectorBtn");
    click("pDeleteAffectorBtn");
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(current->count(), 0);
    EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("pBlank"));
    EXPECT_TRUE(preview()->currentParticleAffectorNames().isEmpty());
    // With the list empty, a further click removes nothing and reports no removal.
    click("pDeleteAffectorBtn");
    EXPECT_EQ(removed.count(), 2) << "an empty list only shows the blank page";
}

TEST_F(ParticleDialog, EditsAreSentAsParticleScriptTexts)
{
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    QSignalSpy basic(bus(), &MessageHandler::setParticleBasicParameter);
    QSignalSpy affector(bus(), &MessageHandler::setParticleAffectorParameter);
    // Z is set first and the record cleared, so the Y edit is sent as "0.00 2.00 1.00": X
    // untouched at 0, the new Y and the kept Z.
    spin("pCommonDirect_Z")->setValue(1);
    basic.clear();
    spin("pCommonDirect_Y")->setValue(2);
    ASSERT_EQ(basic.count(), 1);
    EXPECT_EQ(basic.at(0).at(0).toString(), QStringLiteral("common_direction"));
    EXPECT_EQ(basic.at(0).at(1).toString(), QStringLiteral("0.00 2.00 1.00"));

    // The load already leaves index 0 selected. Setting 0 then 2 makes a real change, which sends
    // item 2's "oriented_self".
    combo("pBillboardTypeComboBox")->setCurrentIndex(0);
    combo("pBillboardTypeComboBox")->setCurrentIndex(2);
    EXPECT_EQ(basic.last().at(1).toString(), QStringLiteral("oriented_self"));
    combo("pMaterialComboBox")->setCurrentIndex(combo("pMaterialComboBox")->findText(QStringLiteral("Material 3")));
    EXPECT_EQ(basic.last().at(0).toString(), QStringLiteral("material"));
    // The material sent is the item's stored value, not its caption.
    EXPECT_EQ(basic.last().at(1).toString(), QStringLiteral("Flare2"));
    control<QSpinBox>("pQuotaSpinBox")->setValue(321);
    EXPECT_EQ(basic.last().at(1).toString(), QStringLiteral("321"));
    // The preview's system reads the quota back, so the change reached the preview and not just
    // the bus.
    EXPECT_EQ(dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(preview()->particleEntityID()))
                  ->GetParticleSystemParameter("quota"),
              "321")
        << "the preview applied it";

    spin("pColour0_Alpha")->setValue(1);
    ASSERT_GE(affector.count(), 1);
    EXPECT_EQ(affector.last().at(1).toString(), QStringLiteral("colour0"));
    // The other colour0 fields keep the 0.5 they start with.
    EXPECT_EQ(affector.last().at(2).toString(), QStringLiteral("0.50 0.50 0.50 1.00"));
    combo("pKeepVelocityComboBox")->setCurrentIndex(1);
    EXPECT_EQ(affector.last().at(2).toString(), QStringLiteral("true"));

    // Saving sends the id of the loaded template.
    QSignalSpy saved(bus(), &MessageHandler::saveCurrentParticleTemplate);
    click("pSaveBtn");
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toUInt(), m_Template);
}

TEST_F(ParticleDialog, AColourImageIsPickedFromTheParticleColourTextures)
{
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    QComboBox* types = combo("pAffectorComboBox");
    types->setCurrentIndex(types->findText(QStringLiteral("ColourImage")));
    click("pAddAffectorBtn");
    EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("ColourImage"));

    QSignalSpy sent(bus(), &MessageHandler::setParticleAffectorParameter);
    QString title;
    // The callback answers the next modal dialog. It records the dialog's title and rejects it, so
    // the test does not block.
    m_Dialogs.answerDialog([&](QDialog& library) {
        title = library.windowTitle();
        return int(QDialog::Rejected);
    });
    control<QToolButton>("pColourImageBtn")->click();
    EXPECT_FALSE(title.isEmpty()) << "the texture library was shown";
    EXPECT_EQ(sent.count(), 0) << "a cancelled library sends nothing";
    // After a rejection the button keeps no icon.
    EXPECT_TRUE(control<QToolButton>("pColourImageBtn")->icon().isNull());
}

TEST(ParticleValueTexts, MissingOrUnreadablePartsReadAsZero)
{
    QDoubleSpinBox x, y, z;
    const struct {
        const char* text;
        double x, y, z;
    } cases[] = {{"0 1", 0, 1, 0}, {"1.5 2.25 3", 1.5, 2.25, 3}, {"", 0, 0, 0}, {"a 2  4", 0, 2, 0}};
    for (const auto& row : cases) {
        // Every field is set to 9 first, so a field left untouched would show.
        x.setValue(9);
        y.setValue(9);
        z.setValue(9);
        particletext::showFields(QString::fromLatin1(row.text), {&x, &y, &z});
        EXPECT_EQ(x.value(), row.x) << row.text;
        EXPECT_EQ(y.value(), row.y) << row.text;
        EXPECT_EQ(z.value(), row.z) << row.text;
    }
}

// A soft white puff, filed as the texture the default material "Smoke" shows.
void fileSmokeTexture(const QString& folder)
{
    // A 64 by 64 transparent image is filled with a radial fade from alpha 220 at the centre to 0
    // at radius 32.
    QImage puff(64, 64, QImage::Format_ARGB32);
    puff.fill(Qt::transparent);
    QPainter painter(&puff);
    QRadialGradient gradient(32, 32, 32);
    gradient.setColorAt(0, QColor(255, 255, 255, 220));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(puff.rect(), gradient);
    painter.end();
    const QString file = folder + QStringLiteral("/smoke.png");
    ASSERT_TRUE(puff.save(file, "PNG"));
    // The PNG is copied into the resources as "smoke.png" of type "texture/png". A failure to save
    // or copy stops the helper.
    ASSERT_NE(ResourceManager::GetSingletonPtr()->CreateResourceByCopyFile(file.toStdString(), "texture/png",
                                                                           "smoke.png", false),
              design::NONE);
}

TEST_F(ParticleDialog, ShowsTheLiveSmokeBesideItsPages)
{
    // The temporary folder is deleted when the test ends.
    QTemporaryDir folder;
    fileSmokeTexture(folder.path());
    m_Dialog->resize(1110, 699);
    m_Dialog->show();
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    QComboBox* material = combo("pMaterialComboBox");
    // The material is picked by its data "Smoke", and the preview's system then names
    // "Ps/Material//Smoke".
    material->setCurrentIndex(material->findData(QStringLiteral("Smoke"), ParticleSystemEditDialog::MATERIAL_ROLE));
    control<QSpinBox>("pQuotaSpinBox")->setValue(400);
    spin("pParticleWidthSpinBox")->setValue(1.2);
    spin("pParticleHeightSpinBox")->setValue(1.2);
    tabs()->setCurrentIndex(0);
    auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(preview()->particleEntityID()));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetParticleSystemParameter("material"), "Ps/Material//Smoke");
    // Two seconds of smoke without waiting for them.
    system->GetOgreSystem()->fastForward(2.0f, 0.05f);
    preview()->update();
    // Queued events are processed so the preview's repaint happens before the screenshot and the
    // grab.
    processEvents();
    const QImage shot = screenshot(*m_Dialog, QStringLiteral("particle-editor"));
    const QImage view = preview()->grab().toImage();
    int bright = 0;
    // Every fourth pixel in each direction is sampled. A grey level above 120 counts as bright,
    // and more than 20 such samples must be found.
    for (int y = 0; y < view.height(); y += 4)
        for (int x = 0; x < view.width(); x += 4)
            bright += qGray(view.pixel(x, y)) > 120 ? 1 : 0;
    EXPECT_GT(bright, 20) << "smoke shows over the dark background";
    EXPECT_FALSE(shot.isNull());
}

// The spin boxes write and read "." decimals whatever the user's locale; under a
// locale with a decimal comma the texts would read back as other numbers.
TEST_F(ParticleDialog, DecimalsKeepTheirPointUnderAGermanLocale)
{
    // The current default locale is kept so it can be restored at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The dialog is rebuilt after the German default is set, so its boxes are made under that
    // locale.
    m_Dialog = std::make_unique<ParticleSystemEditDialog>(nullptr);
    m_Dialog->setCurrentParticleSystem(QStringLiteral("Embers"), m_Template);
    EXPECT_EQ(spin("pParticleWidthSpinBox")->text(), QStringLiteral("0.30"));
    EXPECT_DOUBLE_EQ(spin("pColor_G")->value(), -0.4);
    QSignalSpy basic(bus(), &MessageHandler::setParticleBasicParameter);
    spin("pParticleHeightSpinBox")->setValue(1.5);
    ASSERT_EQ(basic.count(), 1);
    EXPECT_EQ(basic.at(0).at(1).toString(), QStringLiteral("1.50"));
    auto* system = dynamic_cast<ParticleSystem*>(graphics().GetGraphicsObject(preview()->particleEntityID()));
    // The preview parses the sent text back to 1.5, so the point is understood at both ends.
    EXPECT_DOUBLE_EQ(QString::fromStdString(system->GetParticleSystemParameter("particle_height")).toDouble(), 1.5);
    QLocale::setDefault(previous);
}

} // namespace
} // namespace ns_zarn::test
