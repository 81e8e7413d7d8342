// The wall design dialog: its modes and the rule that lets a drawing be applied.
#include "createwalldialog.h"

#include "ui_createwalldialog.h"

namespace ns_zarn {

// Hosts the generated form whose canvas does all the drawing: the dialog hands it stored designs,
// reads results back from it and switches its mode. Modes cross between CreateWallMode and
// CreateWallWidget::DRAW_TYPE by static_cast, so the two enums must keep the same numbering. Apply
// accepts a circle at once. An outline is accepted only when it is empty or closed, and its
// repeated closing point is first removed in the canvas itself, so later reads list each corner
// once.
CreateWallDialog::CreateWallDialog(QWidget* parent) : QDialog(parent), m_pUi(new Ui::CreateWallDialog())
{
    m_pUi->setupUi(this);
}

CreateWallDialog::~CreateWallDialog() = default;

void CreateWallDialog::initWallParamters(unsigned int designWidth, unsigned int designHeight, QPolygon outline,
                                         CreateWallMode mode)
{
    m_pUi->pCreatWallWidget->initWallPolygon(designWidth, designHeight, outline,
                                             static_cast<CreateWallWidget::DRAW_TYPE>(mode));
}

void CreateWallDialog::initWallParamters(unsigned int designWidth, unsigned int designHeight, int centreX, int centreY,
                                         float radius)
{
    m_pUi->pCreatWallWidget->initRoundWall(designWidth, designHeight, centreX, centreY, radius);
}

CreateWallDialog::CreateWallMode CreateWallDialog::buildWallMode() const
{
    return static_cast<CreateWallMode>(m_pUi->pCreatWallWidget->drawMode());
}

QPolygon CreateWallDialog::designPolygon() const
{
    return m_pUi->pCreatWallWidget->designPolygon();
}

QPolygon CreateWallDialog::wallPoints() const
{
    return designPolygon();
}

QPolygonF CreateWallDialog::fitForSceneSizeWallPoints() const
{
    return m_pUi->pCreatWallWidget->fitForSceneSizeWallPointList();
}

void CreateWallDialog::roundDesignParameters(int& centreX, int& centreY, float& radius) const
{
    m_pUi->pCreatWallWidget->roundDesignParameters(centreX, centreY, radius);
}

float CreateWallDialog::roundRadius() const
{
    return m_pUi->pCreatWallWidget->roundRadius();
}

void CreateWallDialog::on_pApplyBtn_clicked()
{
    if (buildWallMode() != ROUNDED) {
        // A reference, so removing the closing point below changes the canvas's own outline.
        QPolygon& outline = m_pUi->pCreatWallWidget->wallPointList();
        // An unfinished outline stays open for more corners.
        if (outline.size() == 1 || (!outline.isEmpty() && outline.last() != outline.first()))
            return;
        // Example: a closed triangle A, B, C, A (size 4, last equals first) passes and becomes A,
        // B, C; an empty outline passes and stays empty; a lone point A returned above.
        if (!outline.isEmpty())
            outline.removeLast();
    }
    accept();
}

void CreateWallDialog::on_pCancelBtn_clicked()
{
    reject();
}

void CreateWallDialog::on_pResetBtn_clicked()
{
    m_pUi->pCreatWallWidget->reset();
}

void CreateWallDialog::on_pRectDesignBtn_clicked()
{
    // setDrawMode also resets the canvas, so each mode button discards the current drawing.
    m_pUi->pCreatWallWidget->setDrawMode(CreateWallWidget::DRAW_RECT);
}

void CreateWallDialog::on_pRoundDesignBtn_clicked()
{
    m_pUi->pCreatWallWidget->setDrawMode(CreateWallWidget::DRAW_ROUND);
}

void CreateWallDialog::on_pAnyDrawDesignBtn_clicked()
{
    m_pUi->pCreatWallWidget->setDrawMode(CreateWallWidget::DRAW_ANY);
}

} // namespace ns_zarn
