// The resource panel's material property table: ten rows over one material, read and saved.
#pragma once

#include "DesignRecordIds.h"

#include <QObject>

class QColor;
class QString;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace ns_zarn {

class Material;
class SelectValueWidget;

// Fills the panel form's table once, then shows the material chosen by its id or by
// the model resource that uses it, and writes the rows back into it on save.
class MaterialPropertyTable : public QObject {
    Q_OBJECT

public:
    // The table belongs to the panel's form; the tool tips that refuse a value show over the panel.
    MaterialPropertyTable(QTableWidget* table, QWidget* panel);
    ~MaterialPropertyTable() override;

    // Rows set directly, for callers outside the table.
    static void setItemChecked(QTableWidgetItem* pItem, bool bChecked);
    void setItemLightValue(int nRow, bool bChecked, const QColor& color);

    void showMaterial(unsigned int nMaterialID);
    // A model's material through its photo group, or a 2D effect's own.
    void showMaterialOfResource(unsigned int nResGroupID, unsigned int nType);
    // Writes the rows into the shown material, saves and reloads it and tells the views.
    // A material whose file could not be written is unsaved work until a save writes it
    // (MaterialSaving).
    void save();

private:
    void buildRows();
    void readMaterialIntoRows();
    void showToolTip(QWidget* anchor, const QString& text);

    QTableWidget* m_pTable;
    QWidget* m_pPanel;
    SelectValueWidget* m_pAmbientWidget = nullptr;
    SelectValueWidget* m_pDiffuseWidget = nullptr;
    SelectValueWidget* m_pSpecularWidget = nullptr;
    SelectValueWidget* m_pCartoonWidget = nullptr;
    SelectValueWidget* m_pNormalMapWidget = nullptr;
    Material* m_pMaterial = nullptr;
    unsigned int m_nModelGroupID = design::NONE;
    unsigned int m_nMaterialID = design::NONE;
};

} // namespace ns_zarn
