// Capturing the editor's debug lines in a test.
#include "MessageCapture.h"

namespace ns_zarn::test {

namespace {

QStringList g_Messages;
QtMessageHandler g_Previous = nullptr;

void keep(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_Messages.append(message);
}

} // namespace

MessageCapture::MessageCapture()
{
    g_Messages.clear();
    g_Previous = qInstallMessageHandler(keep);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(g_Previous);
    g_Messages.clear();
}

const QStringList& MessageCapture::messages() const
{
    return g_Messages;
}

QStringList MessageCapture::startingWith(const QString& text) const
{
    QStringList found;
    for (const QString& message : g_Messages)
        if (message.startsWith(text))
            found.append(message);
    return found;
}

} // namespace ns_zarn::test
