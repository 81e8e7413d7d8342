// The resource panel's material property editor on the Harbour crate's material: each row
// read and written back, the light-number clamp, cancelled colours, what a save dumps, and a
// save that cannot write the material's file.
#include "FileSizeLimit.h"
#include "HarbourProject.h"

#include "Color.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "resourcepanel/selectvaluewidget.h"
#include "resourcepanel/valueselectlabel.h"
#include "messagehandler/messagehandler.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <optional>

namespace ns_zarn::test {
namespace {

// The values double as row indexes into the property table, so their order has to match the
// table's rows. Column 1 holds each row's value: AMBIENT, DIFFUSE, SPECULAR, TOON and NORMAL_MAP
// through a SelectValueWidget, the others through a plain checkable or text item.
enum Row { AMBIENT, DIFFUSE, SPECULAR, ATTENUATION, LIGHTS, TOON, SHADOW, ALPHA_TEST, NORMAL_MAP, BLENDING };

// Each case gets a fresh panel on the Harbour project and the crate model group's material. Cases
// set values straight on m_Material and then call showMaterial(); edits made on the rows reach the
// material only through save().
class MaterialEditor : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        // The panel is made before openProjectComplete is emitted, so it receives the signal.
        m_Panel = std::make_unique<ResourceMaterialWidget>();
        Q_EMIT MessageHandler::getInstance()->openProjectComplete();
        m_MaterialId = ResourceManager::GetSingleton().GetMaterialFromModelGroup(CRATE_MODEL_GROUP);
        m_Material = MaterialManager::GetSingleton().GetMaterial(m_MaterialId);
        // A fatal failure here makes gtest skip the test body, which uses m_Material without
        // checking it.
        ASSERT_NE(m_Material, nullptr);
    }
    void TearDown() override
    {
        // The panel goes first, while the project whose material it shows still exists.
        m_Panel.reset();
        HarbourProject::TearDown();
    }

    QTableWidget& table() const { return *m_Panel->findChild<QTableWidget*>("pMaterialInfoTabWidget"); }
    // Only for the five rows whose cell widget is a SelectValueWidget; on any other row
    // qobject_cast gives null and the dereference has nothing behind it.
    SelectValueWidget& value(Row row) const { return *qobject_cast<SelectValueWidget*>(table().cellWidget(row, 1)); }
    QTableWidgetItem& cell(Row row) const { return *table().item(row, 1); }
    bool checked(Row row) const { return cell(row).checkState() == Qt::Checked; }
    // This changes only the item's check state; the material changes at the next save().
    void check(Row row, bool on) const { cell(row).setCheckState(on ? Qt::Checked : Qt::Unchecked); }
    // The panel reloads every row from the material with this id when the signal arrives, so
    // direct changes to m_Material show only after it.
    void showMaterial() const { Q_EMIT MessageHandler::getInstance()->resourceMaterialIDChanged(m_MaterialId); }
    void save() const { m_Panel->findChild<QPushButton*>("pSaveBtn")->click(); }
    QString materialFile() const
    {
        return QString::fromStdString(ResourceManager::GetSingleton().GetResource(m_MaterialId)->GetFileAbsolutePath());
    }
    // Gives an empty object when the file can't be opened, so lookups fall back to their defaults.
    QJsonObject savedMaterial() const
    {
        QFile file(materialFile());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    static void clickLabel(SelectValueWidget& row) { QTest::mouseClick(row.valueLabel(), Qt::LeftButton); }

    std::unique_ptr<ResourceMaterialWidget> m_Panel;
    // All ones until SetUp fills it from the crate model group.
    unsigned int m_MaterialId = 0xFFFFFFFFu;
    Material* m_Material = nullptr;
};

TEST_F(MaterialEditor, EachRowShowsTheMaterialAndSaveWritesEveryRowBack)
{
    // Every row gets a value and every checkbox a definite state, so each one shown below traces
    // back to one of these calls.
    m_Material->SetAmbient(true, Color(0.2f, 0.4f, 0.6f, 1.0f));
    m_Material->SetDiffuse(false, Color(1.0f, 0.0f, 0.0f, 1.0f));
    m_Material->SetSpecular(true, Color(0.0f, 1.0f, 0.0f, 1.0f), 12.5f);
    m_Material->SetLightAttenuation(true);
    m_Material->SetLightNumber(2);
    m_Material->SetToonShading(true, 0.5f);
    m_Material->SetShadow(true);
    m_Material->SetAlphaTest(false);
    m_Material->SetNormalMap(false, std::string(), false);
    m_Material->SetBlending(false);
    showMaterial();

    EXPECT_TRUE(value(AMBIENT).isChecked());
    EXPECT_EQ(value(AMBIENT).color(), QColor::fromRgbF(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FALSE(value(AMBIENT).valueLabel()->isHidden());
    EXPECT_FALSE(value(DIFFUSE).isChecked());
    EXPECT_EQ(value(DIFFUSE).color(), QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f)) << "the colour shows unchecked too";
    EXPECT_EQ(value(SPECULAR).lineEditText(), "12.5");
    EXPECT_TRUE(checked(ATTENUATION));
    EXPECT_EQ(cell(LIGHTS).text(), "2");
    EXPECT_TRUE(value(TOON).isChecked());
    EXPECT_EQ(value(TOON).lineEditText(), "0.5");
    EXPECT_TRUE(checked(SHADOW));
    EXPECT_FALSE(checked(ALPHA_TEST));
    EXPECT_FALSE(value(NORMAL_MAP).isChecked()) << "no normal map: the row stays off";
    EXPECT_TRUE(value(NORMAL_MAP).valueLabel()->isHidden());
    EXPECT_TRUE(value(NORMAL_MAP).imageName().isEmpty());
    EXPECT_FALSE(checked(BLENDING));

    // Every editable row moves to the opposite state or a new value, so the save below has to
    // write each one.
    value(AMBIENT).setValue(false, QColor::fromRgbF(0.1f, 0.1f, 0.1f, 1.0f));
    value(DIFFUSE).setValue(true, QColor::fromRgbF(0.0f, 0.0f, 1.0f, 1.0f));
    value(SPECULAR).setLineEditText("32");
    check(ATTENUATION, false);
    cell(LIGHTS).setText("1");
    value(TOON).checkBox()->setChecked(false);
    check(SHADOW, false);
    check(ALPHA_TEST, true);
    check(BLENDING, true);
    // The spies start just before the save, so they count only what that save emits.
    MessageHandler* bus = MessageHandler::getInstance();
    QSignalSpy cartoon(bus, &MessageHandler::materialCartoonValueChanged);
    QSignalSpy rebind(bus, &MessageHandler::rebindEditorMaterial);
    QSignalSpy picture(bus, &MessageHandler::takeResourceNewPicture);
    save();

    Color colour;
    float shininess = 0.0f;
    EXPECT_FALSE(m_Material->GetAmbient(colour));
    EXPECT_TRUE(m_Material->GetDiffuse(colour));
    EXPECT_EQ(colour, Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(m_Material->GetSpecular(colour, shininess));
    EXPECT_EQ(shininess, 32.0f);
    EXPECT_FALSE(m_Material->GetLightAttenuation());
    EXPECT_EQ(m_Material->GetLightNumber(), 1);
    float toon = 0.0f;
    EXPECT_FALSE(m_Material->GetToonShading(toon));
    EXPECT_FALSE(m_Material->GetShadow());
    EXPECT_TRUE(m_Material->GetAlphaTest());
    EXPECT_TRUE(m_Material->GetBlendingBoolean());
    // Depth writing is not set by any row here; only the blending choice changes it.
    EXPECT_FALSE(m_Material->GetDepthWrite()) << "blending turns depth writing off";
    EXPECT_EQ(cartoon.count(), 0) << "toon shading is off";
    ASSERT_EQ(rebind.count(), 1);
    EXPECT_EQ(rebind.at(0).at(0).toUInt(), m_MaterialId);
    EXPECT_EQ(picture.count(), 1);

    // A second save flips blending off and toon shading on: depth writing returns, and the cartoon
    // value is sent once, now that toon shading is on.
    check(BLENDING, false);
    value(TOON).checkBox()->setChecked(true);
    save();
    EXPECT_FALSE(m_Material->GetBlendingBoolean());
    EXPECT_TRUE(m_Material->GetDepthWrite());
    EXPECT_EQ(cartoon.count(), 1);
}

TEST_F(MaterialEditor, TheLightNumberIsClampedToThreeWithATip)
{
    struct Case {
        const char* typed;
        int saved;
        const char* shown;
        bool tip;
    };
    // Text that is no number is written as 0, which the graphics library refuses
    // (a material takes one light at least): the material keeps its number.
    const Case cases[] = {{" 5 ", 3, "3", true}, {"2", 2, "2", false}, {"3", 3, "3", false}, {"abc", 3, "abc", false}};
    // The cases run in order on one material, and each builds on the one before. " 5 " is trimmed
    // to 5, clamped to 3 and brings the tip. "abc" leaves the 3 saved by the previous case and
    // stays in the row as typed.
    showMaterial();
    for (const Case& c : cases) {
        // The tip list is cleared for each case, so the expectation covers only this save.
        m_Dialogs.m_ToolTips.clear();
        cell(LIGHTS).setText(c.typed);
        save();
        EXPECT_EQ(m_Material->GetLightNumber(), c.saved) << c.typed;
        EXPECT_EQ(cell(LIGHTS).text(), c.shown) << c.typed;
        EXPECT_EQ(m_Dialogs.m_ToolTips, c.tip ? QStringList{"Light number is not larger than 3."} : QStringList())
            << c.typed;
    }
}

// A material that holds more lights than the row takes (one without a number of its
// own holds the graphics library's default, 4) shows the number a save writes: a save
// of another row writes what the row shows, without a word.
TEST_F(MaterialEditor, AMaterialWithMoreLightsThanTheRowTakesShowsWhatASaveWrites)
{
    // 4 is above the row's limit of 3, so the row shows 3.
    m_Material->SetLightNumber(4);
    showMaterial();
    EXPECT_EQ(cell(LIGHTS).text(), "3");
    // A row other than lights is changed, so the save is not set off by an edit to the light
    // number.
    check(SHADOW, !checked(SHADOW));
    save();
    EXPECT_EQ(savedMaterial().value("lightNumber").toInt(), 3);
    EXPECT_EQ(cell(LIGHTS).text(), "3");
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty()) << m_Dialogs.m_ToolTips.join('\n').toStdString();
}

TEST_F(MaterialEditor, ACancelledColourDialogKeepsTheColourChosenBefore)
{
    m_Material->SetAmbient(true, Color(0.5f, 0.5f, 0.5f, 1.0f));
    showMaterial();
    m_Panel->show();
    // The answer is queued before the click that opens the colour dialog.
    m_Dialogs.answerColor(QColor(10, 200, 30));
    clickLabel(value(AMBIENT));
    EXPECT_EQ(value(AMBIENT).color(), QColor(10, 200, 30));
    // An invalid QColor is the answer that stands for a cancelled dialog.
    m_Dialogs.answerColor(QColor()); // cancelled
    clickLabel(value(AMBIENT));
    EXPECT_EQ(value(AMBIENT).color(), QColor(10, 200, 30));
    save();
    Color colour;
    EXPECT_TRUE(m_Material->GetAmbient(colour));
    EXPECT_NEAR(colour.g, 200.0f / 255.0f, 1e-6f) << "not black";
}

TEST_F(MaterialEditor, TheSavedFileHoldsTheBlendingChoice)
{
    showMaterial();
    check(BLENDING, true);
    save();
    const QJsonObject saved = savedMaterial();
    // The fallbacks -1 and true make a missing key fail the checks instead of passing as 0 or
    // false.
    EXPECT_EQ(saved.value("blending").toInt(-1), 0) << "alpha blending";
    EXPECT_FALSE(saved.value("depthWrite").toBool(true));
}

// Where the material's file cannot be written: a folder in its place (whoever runs the
// test), a full disk. The designer is told which file, which keeps what it held before
// (a full disk writes none of it); the edit stays in the material and in its row, and
// the next save that can write writes it.
TEST_F(MaterialEditor, AMaterialThatCannotBeWrittenIsSaidAndTheEditIsKeptForTheNextSave)
{
    // The path is read before either case spoils the file.
    const QString file = materialFile();
    // The size limit lives only from a case's spoil to its mend, so later saves write normally.
    std::optional<FileSizeLimit> fullDisk;
    struct Case {
        const char* where;
        std::function<void()> spoil;
        std::function<void()> mend;
        bool fileStays;
    };
    // The folder case removes the file, so there is nothing left to compare; the full-disk case
    // leaves it in place.
    const Case cases[] = {
        {"a folder in the file's place",
         [&] {
             QFile::remove(file);
             QDir().mkpath(file);
         },
         [&] { QDir().rmdir(file); }, false},
        {"a full disk", [&] { fullDisk.emplace(16); }, [&] { fullDisk.reset(); }, true},
    };
    m_Material->SetLightNumber(1);
    showMaterial();
    int lights = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        m_Dialogs.m_Messages.clear();
        // Starting at 1, the cases save 2 and then 3. Each differs from what the material holds,
        // so every save carries a real edit.
        lights = lights % 3 + 1;
        // Read before spoiling, while the file can still be read.
        const std::string before = ReadWholeFile(file.toStdString());
        c.spoil();
        cell(LIGHTS).setText(QString::number(lights));
        save();
        // Mended before the checks, so the retry below can write.
        c.mend();
        if (c.fileStays)
            EXPECT_EQ(ReadWholeFile(file.toStdString()), before) << "the file keeps what it held before";
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
        const QString said = m_Dialogs.m_Messages.first();
        EXPECT_TRUE(said.startsWith("Error: The material ")) << said.toStdString();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(file))) << said.toStdString();
        EXPECT_EQ(m_Material->GetLightNumber(), lights) << "the edit stays in the material";
        EXPECT_EQ(cell(LIGHTS).text(), QString::number(lights)) << "and in its row";

        // After mending, a second save adds no message and writes the kept edit.
        save();
        EXPECT_EQ(m_Dialogs.m_Messages.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
        EXPECT_EQ(savedMaterial().value("lightNumber").toInt(), lights) << "the next save writes the edit";
    }
}

TEST_F(MaterialEditor, ANormalMapWithoutAnImageIsSavedOffWithATip)
{
    m_Material->SetLightNumber(1);
    showMaterial();
    // The row is checked with no image name, so the save finds no map to use.
    value(NORMAL_MAP).checkBox()->setChecked(true);
    save();
    EXPECT_FALSE(value(NORMAL_MAP).isChecked());
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{"The normalmapping is checked, but the map image is not exist."});
    std::string name;
    EXPECT_FALSE(m_Material->GetNormalMap(name));
}

TEST_F(MaterialEditor, ModelsAreReadThroughTheirPhotoGroupAndUnknownGroupsChangeNothing)
{
    // 0.000001f is shown in its short form, "1e-06", which tells this value apart from the 7 set
    // later.
    m_Material->SetSpecular(true, Color::WHITE, 0.000001f);
    MessageHandler* bus = MessageHandler::getInstance();
    // The photo group and the property button are the route from a model in the browser to its
    // material's rows.
    Q_EMIT bus->resourceItemSelectChanged(CRATE_PHOTO_GROUP, 12, 1);
    m_Panel->findChild<QPushButton*>("pPropertyBtn")->click();
    EXPECT_EQ(value(SPECULAR).lineEditText(), "1e-06");

    m_Material->SetSpecular(true, Color::WHITE, 7.0f);
    QSignalSpy rebind(bus, &MessageHandler::rebindEditorMaterial);
    // This group has no model group behind it, so no material is loaded: the rows keep their text,
    // and the save has no material to rebind.
    Q_EMIT bus->resourceItemSelectChanged(LOGO_PICTURE, 12, 1); // no model group behind it
    EXPECT_EQ(value(SPECULAR).lineEditText(), "1e-06") << "the rows keep what they show";
    save();
    EXPECT_EQ(rebind.count(), 0) << "the crate's material was let go";
}

} // namespace
} // namespace ns_zarn::test
