#include "Platform/Desktop/SystemDesktop.h"
#include "Platform/Literals.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

template <typename Widget>
Widget* shownWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

/// Ends the process when the window's thread stops answering, since nothing else would end a read that never returns.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] {
            while (!m_done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (++m_silentTicks > 50) {
                    std::fprintf(stderr, "The window's thread has not answered for 5 s.\n");
                    std::_Exit(1);
                }
            }
        })
    {
        QObject::connect(&m_beat, &QTimer::timeout, [this] { m_silentTicks = 0; });
        m_beat.start(20);
    }

    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }

private:
    QTimer m_beat;
    std::atomic<int> m_silentTicks = 0;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

TEST(FileDialogTest, TheSaveDialogNeverReadsASpecialFileAndRefusesOneWithAReason)
{
    const QTemporaryDir folder;
    // Named as the dialog completes a name, with the suffix of the file to save.
    const QString pipe = folder.filePath(u"pipe.csv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    SystemDesktop desktop([](const QString& path) { return u"Not a file to use: "_s + path; });
    std::optional<QStringList> chosen;
    // A new dialog for each path, as a person opens it: typing a path selects the folders on its way.
    const auto typeInNewDialog = [&](const QString& text) -> QFileDialog* {
        desktop.chooseSavePath(u"export.csv"_s, u"CSV (*.csv)"_s,
                               [&chosen](const QStringList& paths) { chosen = paths; });
        auto* dialog = shownWidget<QFileDialog>();
        auto* name = dialog ? dialog->findChild<QLineEdit*>(u"fileNameEdit"_s) : nullptr;
        if (!name)
            return nullptr;
        name->clear();
        QTest::keyClicks(name, text);
        QTest::qWait(300);
        return dialog;
    };

    const Watchdog watchdog;
    // The completion lists the kernel's files, and the type of each was told from its first bytes.
    for (const QString& typed : {u"/proc/k"_s, folder.path() + u"/pi"_s}) {
        QFileDialog* dialog = typeInNewDialog(typed);
        ASSERT_TRUE(dialog) << typed.toStdString();
        dialog->reject();
    }

    for (const QString& refused : {pipe, u"/proc/self/status"_s, u"/dev/null"_s, u"/sys/kernel"_s}) {
        QFileDialog* dialog = typeInNewDialog(refused);
        ASSERT_TRUE(dialog) << refused.toStdString();
        QTest::keyClick(dialog->findChild<QLineEdit*>(u"fileNameEdit"_s), Qt::Key_Return);
        QTest::qWait(100);
        auto* box = shownWidget<QMessageBox>();
        ASSERT_TRUE(box) << refused.toStdString();
        EXPECT_EQ(box->text().toStdString(), (u"Not a file to use: "_s + refused).toStdString());
        box->accept();
        EXPECT_FALSE(chosen) << refused.toStdString();
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for another choice";
        dialog->reject();
        QTest::qWait(50);
    }

    // A name typed in the folder shown, as after going there.
    QFileDialog* dialog = typeInNewDialog({});
    ASSERT_TRUE(dialog);
    dialog->setDirectory(folder.path());
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"fileNameEdit"_s), u"export.csv"_s);
    QTest::keyClick(dialog->findChild<QLineEdit*>(u"fileNameEdit"_s), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&chosen] { return chosen.has_value(); }, 2000));
    EXPECT_EQ(*chosen, QStringList{folder.filePath(u"export.csv"_s)});
}

} // namespace
