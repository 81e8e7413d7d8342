// The off-screen page: transparent, Windows key codes, no modal dialogs.
#include "gameshared/GameUIWebPage.h"

#include <QPalette>
#include <QVariant>
#include <QWebSettings>

namespace ns_zarn {

GameUIWebPage::GameUIWebPage()
{
    QPalette transparent = palette();
    transparent.setBrush(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    // WebKit then takes a key event's native virtual key as the page's key code.
    setProperty("_q_useNativeVirtualKeyAsDOMKey", true);
    // Composited layers need a view to draw them; off screen everything is painted.
    settings()->setAttribute(QWebSettings::AcceleratedCompositingEnabled, false);
}

void GameUIWebPage::javaScriptAlert(QWebFrame*, const QString&) {}

bool GameUIWebPage::javaScriptConfirm(QWebFrame*, const QString&)
{
    return false;
}

bool GameUIWebPage::javaScriptPrompt(QWebFrame*, const QString&, const QString&, QString*)
{
    return false;
}

QString GameUIWebPage::chooseFile(QWebFrame*, const QString&)
{
    return QString();
}

} // namespace ns_zarn
