// Test helper: a message box the designer got, drawn into build/screenshots.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QString>

namespace ns_zarn::test {

// Draws the box for a message as ScriptedDialogs records it ("<title>: <text>"),
// warning or question, and saves it as build/screenshots/<name>.
inline void SaveMessageBoxScreenshot(const QString& message, const char* name,
                                     QMessageBox::Icon icon = QMessageBox::Warning)
{
    const int colon = message.indexOf(": ");
    QMessageBox box(icon, message.left(colon), message.mid(colon + 2),
                    icon == QMessageBox::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    const QImage picture = box.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    QDir().mkpath(EDITOR_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString(EDITOR_SCREENSHOT_DIR "/") + name, "PNG"));
}

} // namespace ns_zarn::test
