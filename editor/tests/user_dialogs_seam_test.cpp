// The modal seam: what a seam that does not answer gives, and how scripted answers choose menu entries and run dialogs.
#include "ScriptedDialogs.h"

#include "utilsmodule/userdialogs.h"

#include <QDialog>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// A seam that answers only what it must: the optional questions answer as cancelled.
class SilentDialogs : public UserDialogs {
public:
    // Only file names, warnings and information are overridden here; every other kind of dialog
    // falls to UserDialogs itself, whose unanswered values the first test checks.
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QMessageBox::StandardButton warning(QWidget*, const QString&, const QString&) override { return QMessageBox::Ok; }
    QMessageBox::StandardButton information(QWidget*, const QString&, const QString&) override
    {
        return QMessageBox::Ok;
    }
};

} // namespace

TEST(UserDialogsSeam, QuestionsASeamDoesNotAnswerAreCancelled)
{
    SilentDialogs seam;
    QMenu menu;
    QAction* entry = menu.addAction("Delete");
    QSignalSpy triggered(entry, &QAction::triggered);
    QDialog dialog;
    // ok starts true, so the false checked below can only come from getText.
    bool ok = true;

    // Each unanswered kind gives its refusing value: No for a yes/no question, and Cancel where
    // the question offers a cancel.
    EXPECT_EQ(seam.question(nullptr, "t", "q"), QMessageBox::No);
    EXPECT_EQ(seam.questionOrCancel(nullptr, "t", "q"), QMessageBox::Cancel);
    EXPECT_TRUE(seam.getText(nullptr, "t", "l", "old", &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(seam.getColor(Qt::red, nullptr, "t").isValid());
    EXPECT_TRUE(seam.getOpenFileNames(nullptr, "c", "f", "*").isEmpty());
    // No entry is chosen, and the spy shows the seam fires no action on its own.
    EXPECT_EQ(seam.runMenu(menu, QPoint()), nullptr);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(seam.execDialog(dialog), QDialog::Rejected);
}

TEST(UserDialogsSeam, AScriptedMenuTriggersTheEntryOfItsPathAndNotesWhatWasShown)
{
    ScriptedDialogs dialogs;
    QMenu menu;
    menu.addAction("Paste");
    QMenu* sub = menu.addMenu("New Scene");
    QAction* outdoor = sub->addAction("Outdoor");
    // The hidden Indoor entry is left out of what the menu showed, while the disabled Delete is
    // still listed.
    sub->addAction("Indoor")->setVisible(false);
    QAction* greyed = menu.addAction("Delete");
    greyed->setEnabled(false);
    QSignalSpy outdoorTriggered(outdoor, &QAction::triggered);
    QSignalSpy greyedTriggered(greyed, &QAction::triggered);

    struct Case {
        QStringList path;
        QAction* expected;
    };
    // Each case queues one path of entry texts, a submenu title first and then an entry inside it;
    // one runMenu call consumes it.
    const Case cases[] = {
        {{"New Scene", "Outdoor"}, outdoor}, // through a submenu
        {{"Delete"}, nullptr},               // a disabled entry cannot be chosen
        {{"New Scene"}, nullptr},            // a submenu is no choice
        {{"Cut"}, nullptr},                  // no such entry
        {{}, nullptr},                       // the user closed the menu
    };
    for (const Case& c : cases) {
        dialogs.answerMenu(c.path);
        EXPECT_EQ(UserDialogs::current().runMenu(menu, QPoint()), c.expected) << c.path.join('/').toStdString();
    }
    EXPECT_EQ(outdoorTriggered.count(), 1);
    EXPECT_EQ(greyedTriggered.count(), 0);
    // value(0) is the listing from the first run: visible entries in order, submenu entries
    // prefixed "New Scene/", Indoor missing because it is hidden.
    EXPECT_EQ(dialogs.m_MenusShown.value(0), (QStringList{"Paste", "New Scene", "New Scene/Outdoor", "Delete"}));
}

TEST(UserDialogsSeam, ScriptedAnswersComeInOrderAndAnEmptyQueueCancels)
{
    ScriptedDialogs dialogs;
    UserDialogs& seam = UserDialogs::current();
    // Both question kinds share one queue. The question takes Yes and questionOrCancel takes No;
    // once the queue is empty they fall back to No and Cancel.
    dialogs.answerQuestion(QMessageBox::Yes);
    dialogs.answerQuestion(QMessageBox::No);
    dialogs.answerText("Folder");
    dialogs.cancelText();
    dialogs.answerColor(Qt::green);
    // The answer runs on the dialog given to execDialog, and its int becomes the exec result.
    dialogs.answerDialog([](QDialog& dialog) {
        dialog.setObjectName("Answered");
        return int(QDialog::Accepted);
    });
    bool ok = false;
    QDialog dialog;

    EXPECT_EQ(seam.question(nullptr, "Leave", "Sure?"), QMessageBox::Yes);
    EXPECT_EQ(seam.questionOrCancel(nullptr, "Pack", "Save first?"), QMessageBox::No);
    EXPECT_EQ(seam.question(nullptr, "Leave", "Again?"), QMessageBox::No);
    EXPECT_EQ(seam.questionOrCancel(nullptr, "Pack", "Save again?"), QMessageBox::Cancel);
    EXPECT_EQ(seam.getText(nullptr, "Name", "Name:", QString(), &ok), "Folder");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(seam.getText(nullptr, "Name", "Name:", QString(), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(seam.getColor(Qt::red, nullptr, "Colour"), QColor(Qt::green));
    EXPECT_FALSE(seam.getColor(Qt::red, nullptr, "Colour").isValid());
    EXPECT_EQ(seam.execDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(seam.execDialog(dialog), QDialog::Rejected);
    // Each question is noted as "title: text".
    EXPECT_EQ(dialogs.m_Questions,
              (QStringList{"Leave: Sure?", "Pack: Save first?", "Leave: Again?", "Pack: Save again?"}));
    // The dialog's name is noted before its answer runs. The first run notes "", its answer
    // renames the same dialog, and the second, unanswered run notes "Answered".
    EXPECT_EQ(dialogs.m_DialogsRun, (QStringList{"", "Answered"}));
}
