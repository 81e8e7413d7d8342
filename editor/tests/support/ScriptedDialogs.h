// Answers to the editor's modal questions, given by a test.
#pragma once

#include "utilsmodule/userdialogs.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace ns_zarn::test {

// While it lives it stands in for Qt's dialogs. Every question is answered from the
// queue of its kind, in order; an empty queue answers as a user who cancelled (file
// choosers an empty text, questions No (Cancel where they have it), text and colour inputs cancelled, menus no
// choice, dialogs rejected). Message boxes and questions are recorded as
// "title: text" and answered with OK; tool tips and the entries of every menu run are
// recorded too.
class ScriptedDialogs : public UserDialogs {
public:
    // Works on the dialog as a user would (fills its fields, presses its buttons) and
    // returns its result, QDialog::Accepted or QDialog::Rejected.
    using DialogAnswer = std::function<int(QDialog&)>;

    ScriptedDialogs() { UserDialogs::setCurrent(this); }
    ~ScriptedDialogs() override { UserDialogs::setCurrent(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void answerFileDialog(const QString& path) { m_FileAnswers.append(path); }
    void answerFileDialogs(const QStringList& paths) { m_FileListAnswers.enqueue(paths); }
    void answerQuestion(QMessageBox::StandardButton button) { m_QuestionAnswers.enqueue(button); }
    // A text accepted with OK; cancelText() queues a cancelled input.
    void answerText(const QString& text) { m_TextAnswers.enqueue({true, text}); }
    void cancelText() { m_TextAnswers.enqueue({false, QString()}); }
    // An invalid colour answers as a cancelled colour dialog.
    void answerColor(const QColor& colour) { m_ColorAnswers.enqueue(colour); }
    // The entry to choose in the next menu: its text, submenus first ({"New Scene", "Outdoor"}).
    // An empty path chooses nothing.
    void answerMenu(const QStringList& path) { m_MenuAnswers.enqueue(path); }
    void answerDialog(DialogAnswer answer) { m_DialogAnswers.enqueue(std::move(answer)); }

    QString getSaveFileName(QWidget*, const QString& caption, const QString& folder, const QString&) override
    {
        return answer(caption, folder);
    }
    QString getOpenFileName(QWidget*, const QString& caption, const QString& folder, const QString&) override
    {
        return answer(caption, folder);
    }
    QStringList getOpenFileNames(QWidget*, const QString& caption, const QString& folder, const QString&) override
    {
        m_DialogCaptions.append(caption);
        m_DialogFolders.append(folder);
        return m_FileListAnswers.isEmpty() ? QStringList() : m_FileListAnswers.dequeue();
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
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text) override
    {
        m_Questions.append(title + ": " + text);
        return m_QuestionAnswers.isEmpty() ? QMessageBox::No : m_QuestionAnswers.dequeue();
    }
    // Answered from the queue of the questions.
    QMessageBox::StandardButton questionOrCancel(QWidget*, const QString& title, const QString& text) override
    {
        m_Questions.append(title + ": " + text);
        return m_QuestionAnswers.isEmpty() ? QMessageBox::Cancel : m_QuestionAnswers.dequeue();
    }
    QString getText(QWidget*, const QString& title, const QString& label, const QString&, bool* ok) override
    {
        m_TextPrompts.append(title + ": " + label);
        const TextAnswer given = m_TextAnswers.isEmpty() ? TextAnswer{false, QString()} : m_TextAnswers.dequeue();
        if (ok != nullptr)
            *ok = given.accepted;
        return given.text;
    }
    QColor getColor(const QColor&, QWidget*, const QString&) override
    {
        return m_ColorAnswers.isEmpty() ? QColor() : m_ColorAnswers.dequeue();
    }
    void showToolTip(const QPoint&, const QString& text, QWidget*) override { m_ToolTips.append(text); }
    QAction* runMenu(QMenu& menu, const QPoint&) override
    {
        QStringList shown;
        noteEntries(menu, QString(), shown);
        m_MenusShown.append(shown);
        QAction* chosen = m_MenuAnswers.isEmpty() ? nullptr : find(menu, m_MenuAnswers.dequeue());
        if (chosen != nullptr)
            chosen->trigger();
        return chosen;
    }
    int execDialog(QDialog& dialog) override
    {
        m_DialogsRun.append(dialog.objectName());
        if (m_DialogAnswers.isEmpty())
            return QDialog::Rejected;
        return m_DialogAnswers.dequeue()(dialog);
    }

    // "title: text" of every message box shown.
    QStringList m_Messages;
    // "title: text" of every question asked.
    QStringList m_Questions;
    // "title: label" of every text input.
    QStringList m_TextPrompts;
    // Every tool tip shown.
    QStringList m_ToolTips;
    // The visible entries of every menu run ("submenu/entry" below a submenu).
    QList<QStringList> m_MenusShown;
    // The object names of the dialogs run.
    QStringList m_DialogsRun;
    // The caption and the start folder each file dialog was given.
    QStringList m_DialogCaptions;
    QStringList m_DialogFolders;
    // The options the last folder dialog was given.
    QFileDialog::Options m_FolderOptions;

private:
    struct TextAnswer {
        bool accepted;
        QString text;
    };

    QString answer(const QString& caption, const QString& folder)
    {
        m_DialogCaptions.append(caption);
        m_DialogFolders.append(folder);
        return m_FileAnswers.isEmpty() ? QString() : m_FileAnswers.takeFirst();
    }
    static void noteEntries(const QMenu& menu, const QString& prefix, QStringList& out)
    {
        for (QAction* action : menu.actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            out << prefix + action->text();
            if (action->menu() != nullptr)
                noteEntries(*action->menu(), prefix + action->text() + "/", out);
        }
    }
    static QAction* find(const QMenu& menu, const QStringList& path)
    {
        const QMenu* level = &menu;
        QAction* found = nullptr;
        for (const QString& text : path) {
            found = nullptr;
            for (QAction* action : level->actions()) {
                if (action->isVisible() && action->text() == text) {
                    found = action;
                    break;
                }
            }
            if (found == nullptr)
                return nullptr;
            if (found->menu() != nullptr)
                level = found->menu();
        }
        return found != nullptr && found->isEnabled() && found->menu() == nullptr ? found : nullptr;
    }

    QStringList m_FileAnswers;
    QQueue<QStringList> m_FileListAnswers;
    QQueue<QMessageBox::StandardButton> m_QuestionAnswers;
    QQueue<TextAnswer> m_TextAnswers;
    QQueue<QColor> m_ColorAnswers;
    QQueue<QStringList> m_MenuAnswers;
    QQueue<DialogAnswer> m_DialogAnswers;
};

} // namespace ns_zarn::test
