// The resource panel's material property table: its rows, reading a material into them and saving them.
#include "materialpropertytable.h"

#include "Color.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ResourceManager.h"
#include "ResourceNodeKinds.h"
#include "messagehandler/messagehandler.h"
#include "resourcepanellog.h"
#include "selectvaluewidget.h"
#include "utilsmodule/materialsaving.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace ns_zarn {

namespace {
// This is the largest number of lights the light number row accepts; save lowers any larger entry
// to it.
const int MAX_LIGHT_NUMBER = 3;

// The rows of the table.
enum MaterialRow {
    // The enumerators are the table's row indices in order; the first three also index the colour
    // widgets in setItemLightValue, and MATERIAL_ROW_COUNT sizes the caption array.
    AMBIENT_ROW,
    DIFFUSE_ROW,
    SPECULAR_ROW,
    ATTENUATION_ROW,
    LIGHT_NUMBER_ROW,
    TOON_ROW,
    SHADOW_ROW,
    ALPHA_TEST_ROW,
    NORMAL_MAP_ROW,
    BLENDING_ROW,
    MATERIAL_ROW_COUNT
};

QColor toQColor(const Color& colour)
{
    // The material's float channels are passed through unchanged, in the 0 to 1 range that
    // QColor's F forms use.
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

// An invalid colour (never read, or a cancelled dialog's) is written as opaque black.
Color toColour(const QColor& color)
{
    if (!color.isValid())
        return Color(0.0f, 0.0f, 0.0f, 1.0f);
    return Color(float(color.redF()), float(color.greenF()), float(color.blueF()), float(color.alphaF()));
}

QString numberText(float value)
{
    // Values keep up to six significant digits, so 0.5 shows as "0.5" and 1234567 shows as
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}
} // namespace

// The table object is parented to the panel, and the rows are built at once, so the table is
// complete before any material is shown.
MaterialPropertyTable::MaterialPropertyTable(QTableWidget* table, QWidget* panel)
    : QObject(panel), m_pTable(table), m_pPanel(panel)
{
    buildRows();
}

MaterialPropertyTable::~MaterialPropertyTable() = default;

void MaterialPropertyTable::buildRows()
{
    QTableWidget* table = m_pTable;
    table->setHorizontalHeaderLabels({tr("Attribute Name"), tr("Attribute Value")});
    // The caption column takes the spare width, while the value column stays at 150 pixels.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    table->setColumnWidth(1, 150);
    const QString captions[MATERIAL_ROW_COUNT] = {
        tr("   环境光"),   tr("   漫反射"), tr("   镜面反射"),  tr("   光线衰减"), tr("   接受光照数量"),
        tr("   卡通渲染"), tr("   阴影"),   tr("   Alpha测试"), tr("   法线贴图"), tr("   Alpha混合")};
    for (int row = 0; row < MATERIAL_ROW_COUNT; ++row) {
        auto* caption = new QTableWidgetItem(captions[row]);
        caption->setTextAlignment(Qt::AlignJustify | Qt::AlignVCenter);
        if (row == AMBIENT_ROW)
            caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        // The views draw with the fixed-function pipeline, which has neither.
        if (row == TOON_ROW || row == NORMAL_MAP_ROW)
            caption->setToolTip(tr("Saved with the material; the views do not draw it."));
        table->setItem(row, 0, caption);
    }
    // These four rows are yes/no switches; their value cells are checkable items whose state save
    // reads back.
    for (int row : {ATTENUATION_ROW, SHADOW_ROW, ALPHA_TEST_ROW, BLENDING_ROW}) {
        auto* check = new QTableWidgetItem();
        check->setCheckState(Qt::Unchecked);
        table->setItem(row, 1, check);
    }
    // The light number is typed into a plain editable cell, which stays empty until a material is
    // read.
    auto* lightNumber = new QTableWidgetItem(QString());
    lightNumber->setFlags(lightNumber->flags() | Qt::ItemIsEditable);
    table->setItem(LIGHT_NUMBER_ROW, 1, lightNumber);
    auto* toonCell = new QTableWidgetItem();
    // The toon row's own item is disabled, because the cartoon widget placed over it below takes
    // the input.
    toonCell->setFlags(toonCell->flags() & ~Qt::ItemIsEnabled);
    table->setItem(TOON_ROW, 1, toonCell);

    // Each widget is created with the panel as parent; setCellWidget below hands it to the table,
    // which then owns it.
    m_pAmbientWidget = new SelectValueWidget(SelectValueWidget::COLOUR, false, m_pPanel);
    m_pDiffuseWidget = new SelectValueWidget(SelectValueWidget::COLOUR, false, m_pPanel);
    m_pSpecularWidget = new SelectValueWidget(SelectValueWidget::COLOUR, true, m_pPanel);
    m_pCartoonWidget = new SelectValueWidget(SelectValueWidget::NO_PICKER, true, m_pPanel);
    m_pNormalMapWidget = new SelectValueWidget(SelectValueWidget::MATERIAL_IMAGE, false, m_pPanel);
    table->setCellWidget(AMBIENT_ROW, 1, m_pAmbientWidget);
    table->setCellWidget(DIFFUSE_ROW, 1, m_pDiffuseWidget);
    table->setCellWidget(SPECULAR_ROW, 1, m_pSpecularWidget);
    table->setCellWidget(TOON_ROW, 1, m_pCartoonWidget);
    table->setCellWidget(NORMAL_MAP_ROW, 1, m_pNormalMapWidget);
}

void MaterialPropertyTable::setItemChecked(QTableWidgetItem* pItem, bool bChecked)
{
    pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void MaterialPropertyTable::setItemLightValue(int nRow, bool bChecked, const QColor& color)
{
    // Rows 0 to 2 select the ambient, diffuse or specular widget by index, so DIFFUSE_ROW (1) sets
    // the diffuse colour; any other row is ignored.
    SelectValueWidget* const colourRows[] = {m_pAmbientWidget, m_pDiffuseWidget, m_pSpecularWidget};
    if (nRow >= AMBIENT_ROW && nRow <= SPECULAR_ROW)
        colourRows[nRow]->setValue(bChecked, color);
}

void MaterialPropertyTable::readMaterialIntoRows()
{
    // This needs a non-null m_pMaterial, which both show functions check first. Each getter
    // returns whether its property is on and fills its out parameters with the value.
    QTableWidget* table = m_pTable;
    // One colour serves the three colour getters, as each fills it whole.
    Color colour(1.0f, 1.0f, 1.0f, 1.0f);
    bool enabled = m_pMaterial->GetAmbient(colour);
    m_pAmbientWidget->setValue(enabled, toQColor(colour));
    enabled = m_pMaterial->GetDiffuse(colour);
    m_pDiffuseWidget->setValue(enabled, toQColor(colour));
    float shininess = 0.0f;
    enabled = m_pMaterial->GetSpecular(colour, shininess);
    m_pSpecularWidget->setValue(enabled, toQColor(colour));
    // The specular widget's line edit holds the shininess, which save writes back.
    m_pSpecularWidget->setLineEditText(numberText(shininess));

    setItemChecked(table->item(ATTENUATION_ROW, 1), m_pMaterial->GetLightAttenuation());
    // Shown as a save writes it: a material holding more lights than the row takes
    // (the graphics library gives 4 to one that names none) is saved with the most it takes.
    table->item(LIGHT_NUMBER_ROW, 1)
        ->setText(QString::number(std::min(m_pMaterial->GetLightNumber(), MAX_LIGHT_NUMBER)));
    float toon = 0.0f;
    // The toon flag ticks the widget's box, and the toon value fills its line edit.
    m_pCartoonWidget->checkBox()->setChecked(m_pMaterial->GetToonShading(toon));
    m_pCartoonWidget->setLineEditText(numberText(toon));
    setItemChecked(table->item(SHADOW_ROW, 1), m_pMaterial->GetShadow());
    setItemChecked(table->item(ALPHA_TEST_ROW, 1), m_pMaterial->GetAlphaTest());

    std::string normalMap;
    // The map name is shown even when the map is switched off, so switching it back on keeps the
    // same image.
    m_pNormalMapWidget->checkBox()->setChecked(m_pMaterial->GetNormalMap(normalMap));
    const QString normalMapName = QString::fromStdString(normalMap);
    qCDebug(lcResourcePanel) << "the normal map name is:" << normalMapName;
    m_pNormalMapWidget->setMaterialImage(normalMapName);
    setItemChecked(table->item(BLENDING_ROW, 1), m_pMaterial->GetBlendingBoolean());
}

void MaterialPropertyTable::showMaterial(unsigned int nMaterialID)
{
    // The id is kept even when no material has it; the rows then keep what they showed, and save
    // does nothing because it needs a material.
    m_nMaterialID = nMaterialID;
    m_pMaterial = MaterialManager::GetSingletonPtr()->GetMaterial(nMaterialID);
    if (m_pMaterial != nullptr)
        readMaterialIntoRows();
}

void MaterialPropertyTable::showMaterialOfResource(unsigned int nResGroupID, unsigned int nType)
{
    // A material that was found through a model group is released before the new lookup.
    if (m_nModelGroupID != design::NONE && m_pMaterial != nullptr) {
        m_nModelGroupID = design::NONE;
        m_pMaterial = nullptr;
    }
    if (nType == MESH_RESOURCE) {
        qCDebug(lcResourcePanel) << "MaterialPropertyTable::showMaterialOfResource" << nResGroupID;
        ResourceManager* resources = ResourceManager::GetSingletonPtr();
        if (resources == nullptr)
            return;
        // The photo group is mapped to its model group; if it has none, the function returns
        // before any material lookup.
        m_nModelGroupID = resources->GetModelGroupOfPhotoGroup(nResGroupID);
        if (m_nModelGroupID == resources->InvalidGroupId())
            return;
        m_nMaterialID = resources->GetMaterialFromModelGroup(m_nModelGroupID);
        qCDebug(lcResourcePanel) << "MaterialPropertyTable::showMaterialOfResource" << m_nMaterialID;
        // The model group is loaded before its material is looked up below.
        resources->LoadResourceByGroup(m_nModelGroupID, true, false, 1);
    } else if (IsTwoDimensionEffectKind(nType)) {
        // A 2D effect's group id serves directly as its material id; any other kind keeps the last
        // material id, so the lookup below shows that material again.
        m_nMaterialID = nResGroupID;
    }
    m_pMaterial = MaterialManager::GetSingletonPtr()->GetMaterial(m_nMaterialID);
    if (m_pMaterial != nullptr)
        readMaterialIntoRows();
}

void MaterialPropertyTable::showToolTip(QWidget* anchor, const QString& text)
{
    const QPoint place = anchor->mapToGlobal(anchor->pos());
    // The tip is shown through UserDialogs, with the panel as its parent widget.
    UserDialogs::current().showToolTip(place, text, m_pPanel);
}

void MaterialPropertyTable::save()
{
    // With no material shown, save writes nothing.
    if (m_pMaterial == nullptr)
        return;
    QTableWidget* table = m_pTable;
    const Color ambient = toColour(m_pAmbientWidget->color());
    m_pMaterial->SetAmbient(m_pAmbientWidget->isChecked(), ambient);
    qCDebug(lcResourcePanel) << "Ambient color is" << ambient.r << ambient.g << ambient.b << ambient.a;
    m_pMaterial->SetDiffuse(m_pDiffuseWidget->isChecked(), toColour(m_pDiffuseWidget->color()));
    // The shininess comes from the specular line edit; text that is not a number saves as 0.
    m_pMaterial->SetSpecular(m_pSpecularWidget->isChecked(), toColour(m_pSpecularWidget->color()),
                             m_pSpecularWidget->lineEditText().toFloat());
    m_pMaterial->SetLightAttenuation(table->item(ATTENUATION_ROW, 1)->checkState() == Qt::Checked);

    QTableWidgetItem* lightNumberCell = table->item(LIGHT_NUMBER_ROW, 1);
    // Blanks are trimmed, and text that is not an unsigned number, such as "-1" or "two", gives 0.
    // For example, "5" is cut to 3, the cell is rewritten and a tip is shown.
    unsigned int lightNumber = lightNumberCell->text().simplified().toUInt();
    if (lightNumber > MAX_LIGHT_NUMBER) {
        lightNumberCell->setText(QString::number(MAX_LIGHT_NUMBER));
        showToolTip(table, tr("Light number is not larger than 3."));
        lightNumber = MAX_LIGHT_NUMBER;
    }
    m_pMaterial->SetLightNumber(int(lightNumber));
    m_pMaterial->SetToonShading(m_pCartoonWidget->isChecked(), m_pCartoonWidget->lineEditText().toFloat());
    m_pMaterial->SetShadow(table->item(SHADOW_ROW, 1)->checkState() == Qt::Checked);
    m_pMaterial->SetAlphaTest(table->item(ALPHA_TEST_ROW, 1)->checkState() == Qt::Checked);

    // A ticked normal map with no image is unticked before the write, so the material is saved
    // with the map switched off.
    if (m_pNormalMapWidget->isChecked() && m_pNormalMapWidget->imageName().isEmpty()) {
        m_pNormalMapWidget->toggleChecked();
        showToolTip(m_pNormalMapWidget->checkBox(),
                    tr("The normalmapping is checked, but the map image is not exist."));
    }
    m_pMaterial->SetNormalMap(m_pNormalMapWidget->isChecked(), m_pNormalMapWidget->imageName().toStdString(), false);
    qCDebug(lcResourcePanel) << "reset material successed!";

    // Blending goes into the material before it is saved, so the file keeps it.
    const bool blending = table->item(BLENDING_ROW, 1)->checkState() == Qt::Checked;
    m_pMaterial->SetBlending(blending);
    // Depth writing is set as the opposite of blending, so a blended material does not write
    // depth.
    m_pMaterial->SetDepthWrite(!blending);
    // A file that could not be written keeps its old settings; the edit stays in the
    // material and in the rows, shown in the views, for a later save.
    if (!MaterialSaving::write(m_nMaterialID))
        ResourceFiles::reportUnwritten(m_pPanel,
                                       tr("The material %1").arg(QString::fromStdString(m_pMaterial->GetName())),
                                       {ResourceFiles::fileOf(m_nMaterialID)});
    // The material is reloaded whether or not its file was written.
    m_pMaterial->Reload();

    MessageHandler* bus = MessageHandler::getInstance();
    // The cartoon signal is sent only when toon shading is on; the rebind and the new picture
    // request follow every save, in that order.
    if (m_pCartoonWidget->isChecked())
        Q_EMIT bus->materialCartoonValueChanged(m_nMaterialID);
    Q_EMIT bus->rebindEditorMaterial(m_nMaterialID);
    qCDebug(lcResourcePanel) << "the material ID is" << m_nMaterialID;
    Q_EMIT bus->takeResourceNewPicture();
}

} // namespace ns_zarn
