// The scratch panel: one label, rewritten from the bus.
#include "scratchpanel.h"

#include "messagehandler/messagehandler.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ns_zarn {

// The label starts with a placeholder text and keeps its latest text until the next selection
// arrives.
ScratchPanel::ScratchPanel(QWidget* parent) : QWidget(parent), m_pLabel(new QLabel(tr("No resource chosen"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    layout->addStretch();
    // Every resource selection announced on the bus rewrites the label; no other code path changes
    // it.
    connect(MessageHandler::getInstance(), &MessageHandler::resourceItemSelectChanged, this,
            &ScratchPanel::showChosenResource);
}

QString ScratchPanel::shownText() const
{
    return m_pLabel->text();
}

void ScratchPanel::showChosenResource(unsigned int nResGroupID, unsigned int nType, unsigned int nResObjectID)
{
    // The group is not shown; for object 7 of type 2 the label reads "Record 7, kind 2".
    Q_UNUSED(nResGroupID);
    m_pLabel->setText(tr("Record %1, kind %2").arg(nResObjectID).arg(nType));
}

} // namespace ns_zarn
