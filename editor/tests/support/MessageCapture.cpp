// Capturing the editor's debug lines in a test.
#include "MessageCapture.h"

namespace ns_zarn::test {

namespace {

// The lists live at file scope because the handler is a plain function with no object to hold
// them, so every capture shares them and only one may live at a time.
QStringList g_Messages;
QStringList g_Warnings;
QtMessageHandler g_Previous = nullptr;

// Appends every message whatever its type and never calls the previous handler, so nothing
// captured reaches the console.
void keep(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    g_Messages.append(message);
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        g_Warnings.append(message);
}

} // namespace

MessageCapture::MessageCapture()
{
    g_Messages.clear();
    g_Warnings.clear();
    // qInstallMessageHandler returns the handler it replaces, which the destructor puts back.
    g_Previous = qInstallMessageHandler(keep);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(g_Previous);
    g_Messages.clear();
    g_Warnings.clear();
}

const QStringList& MessageCapture::messages() const
{
    return g_Messages;
}

const QStringList& MessageCapture::warnings() const
{
    return g_Warnings;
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
