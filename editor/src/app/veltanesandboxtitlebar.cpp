// The main window's title bar.
#include "veltanesandboxtitlebar.h"

#include "utilsmodule/lumoraresources.h"
#include "utilsmodule/panellook.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

namespace ns_zarn {

namespace {

// Each button is fixed at 20 by 20 and owned by the bar; the icon path is a Qt resource path.
QToolButton* titleButton(QWidget* parent, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(20, 20);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

} // namespace

VeltaneSandBoxTitleBar::VeltaneSandBoxTitleBar(QWidget* parent) : QWidget(parent)
{
    // This is called before any ':/images' path is loaded below.
    initLumoraResources();
    PanelLook::paintWhite(this);
    m_MinButton = titleButton(this, ":/images/title_min.png");
    // The restore icon is shown first because m_Maximised starts true.
    m_MaxRestoreButton = titleButton(this, ":/images/title_restore.png");
    m_CloseButton = titleButton(this, ":/images/title_close.png");

    m_LogoLabel = new QLabel(this);
    m_LogoLabel->setFixedSize(150, 20);
    m_LogoLabel->setAlignment(Qt::AlignVCenter);
    // The logo is scaled to the label's size less 5 on each side, so 150 by 20 becomes at most 145
    // by 15 with its aspect kept.
    m_LogoLabel->setPixmap(QPixmap(QStringLiteral(":/images/veltanesandboxtitle.png"))
                               .scaled(m_LogoLabel->size() - QSize(5, 5), Qt::KeepAspectRatio, Qt::FastTransformation));

    m_TitleLabel = new QLabel(this);
    m_TitleLabel->setFixedHeight(20);
    m_TitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_TitleLabel->setStyleSheet(QStringLiteral("font-size: 15px;"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_LogoLabel);
    layout->addWidget(m_TitleLabel);
    layout->addWidget(m_MinButton);
    layout->addWidget(m_MaxRestoreButton);
    layout->addWidget(m_CloseButton);
    // The stretch goes after the logo and title, at index 2, so the three buttons are pushed to
    // the right end.
    layout->insertStretch(2, 100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(m_MinButton, &QToolButton::clicked, this, &VeltaneSandBoxTitleBar::showSmall);
    connect(m_MaxRestoreButton, &QToolButton::clicked, this, &VeltaneSandBoxTitleBar::changeMaxRestore);
    connect(m_CloseButton, &QToolButton::clicked, this, &VeltaneSandBoxTitleBar::showclose);
}

QSize VeltaneSandBoxTitleBar::sizeHint() const
{
    // Asking only for the minimum keeps the bar from claiming extra height; its width still grows
    // through the Expanding policy.
    return minimumSizeHint();
}

void VeltaneSandBoxTitleBar::showSmall()
{
    // The pressed icon is shown only while the signal is handled and is put back right after.
    m_MinButton->setIcon(QIcon(QStringLiteral(":/images/title_min_pressed.png")));
    Q_EMIT signalMinPixClicked();
    m_MinButton->setIcon(QIcon(QStringLiteral(":/images/title_min.png")));
}

void VeltaneSandBoxTitleBar::changeMaxRestore()
{
    // The flag tracks only what this bar has done; the window changing state by other means does
    // not update it. For example, the first click emits restore, shows the maximise icon and
    // clears the flag.
    if (m_Maximised) {
        Q_EMIT signalRestorePixClicked();
        m_MaxRestoreButton->setIcon(QIcon(QStringLiteral(":/images/title_max.png")));
    } else {
        Q_EMIT signalMaxPixClicked();
        m_MaxRestoreButton->setIcon(QIcon(QStringLiteral(":/images/title_restore.png")));
    }
    m_Maximised = !m_Maximised;
}

void VeltaneSandBoxTitleBar::showclose()
{
    // Unlike minimise, the pressed close icon is not reset afterwards.
    m_CloseButton->setIcon(QIcon(QStringLiteral(":/images/title_close_pressed.png")));
    Q_EMIT signalClosePixClicked();
}

void VeltaneSandBoxTitleBar::setTitleProjectName(QString sName)
{
    m_TitleLabel->setText(sName);
}

void VeltaneSandBoxTitleBar::mousePressEvent(QMouseEvent* event)
{
    // For example, a press at (10,5) followed by a move to (30,8) shifts the window by (20,3).
    // After the move the pointer is back at about (10,5) in the bar's own coordinates.
    m_PressOffset = event->pos();
}

void VeltaneSandBoxTitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    changeMaxRestore();
}

void VeltaneSandBoxTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_Maximised)
        return;
    // The bar moves its parent widget, or itself when it has none.
    QWidget* target = parentWidget() != nullptr ? parentWidget() : this;
    target->move(target->pos() + event->pos() - m_PressOffset);
}

} // namespace ns_zarn
