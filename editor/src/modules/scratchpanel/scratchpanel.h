// A scratch panel of the right dock: names the resource last chosen in a resource tree.
#pragma once

#include <QWidget>

class QLabel;

namespace ns_zarn {

class ScratchPanel : public QWidget {
    Q_OBJECT

public:
    explicit ScratchPanel(QWidget* parent = nullptr);

    QString shownText() const;

private Q_SLOTS:
    void showChosenResource(unsigned int nResGroupID, unsigned int nType, unsigned int nResObjectID);

private:
    QLabel* m_pLabel = nullptr;
};

} // namespace ns_zarn
