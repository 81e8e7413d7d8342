// Answers to the editor's modal questions, given by a test.
#pragma once

#include "utilsmodule/userdialogs.h"

#include <QStringList>

namespace ns_zarn::test {

// While it lives it stands in for Qt's dialogs: file choosers answer the queued
// paths in order (an empty text, as a cancelled dialog, when none is left), and every
// message box is recorded and answered with OK.
class ScriptedDialogs : public UserDialogs {
public:
    ScriptedDialogs() { UserDialogs::setCurrent(this); }
    ~ScriptedDialogs() override { UserDialogs::setCurrent(nullptr); }

    void answerFileDialog(const QString& path) { m_FileAnswers.append(path); }

    QString getSaveFileName(QWidget*, const QString& caption, const QString& folder, const QString&) override
    {
        return answer(caption, folder);
    }
    QString getOpenFileName(QWidget*, const QString& caption, const QString& folder, const QString&) override
    {
        return answer(caption, folder);
    }
    QString getExistingDirectory(QWidget*, const QString& caption, const QString& folder,
                                 QFileDialog::Options options) override
    {
        m_FolderOptions = options;
        return answer(caption, folder);
    }
    QMessageBox::StandardButton warning(QWidget*, const QString& title, const QString& text) override
    {
        m_Messages.append(title + ": " + text);
        return QMessageBox::Ok;
    }
    QMessageBox::StandardButton information(QWidget*, const QString& title, const QString& text) override
    {
        m_Messages.append(title + ": " + text);
        return QMessageBox::Ok;
    }

    // "title: text" of every message box shown.
    QStringList m_Messages;
    // The caption and the start folder each file dialog was given.
    QStringList m_DialogCaptions;
    QStringList m_DialogFolders;
    // The options the last folder dialog was given.
    QFileDialog::Options m_FolderOptions;

private:
    QString answer(const QString& caption, const QString& folder)
    {
        m_DialogCaptions.append(caption);
        m_DialogFolders.append(folder);
        return m_FileAnswers.isEmpty() ? QString() : m_FileAnswers.takeFirst();
    }

    QStringList m_FileAnswers;
};

} // namespace ns_zarn::test
