// Collects what the editor writes to Qt's debug stream while it lives.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ns_zarn::test {

// Installs a message handler that keeps every message (and passes none on); the
// previous handler is back when the capture goes. One capture at a time.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const QStringList& messages() const;
    // The messages that begin with the text.
    QStringList startingWith(const QString& text) const;
    // The warnings, errors and fatal messages, without the debug and information lines.
    const QStringList& warnings() const;
};

} // namespace ns_zarn::test
