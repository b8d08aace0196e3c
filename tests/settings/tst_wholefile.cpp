#include "filetraps.h"
#include "settingsfile.h"
#include "wholefile.h"

#include <QtTest>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/syscall.h>

// The C library's, but for the disk's faults the test plays: fsync fails while
// syncFails is set, and unlink tells afterRemoval what it removed.
static bool syncFails = false;
static std::function<void(const QString &)> afterRemoval;

extern "C" int fsync(int fd)
{
    return syncFails ? (errno = EIO, -1) : int(syscall(SYS_fsync, fd));
}

extern "C" int unlink(const char *path)
{
    const int result = int(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
    if (result == 0 && afterRemoval)
        afterRemoval(QFile::decodeName(path));
    return result;
}

class tst_WholeFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(writeFile(path("old"), "the old content, whole"));
        QVERIFY(makeFifo(path("fifo")));
        QVERIFY(QFile::link(path("fifo"), path("link-to-fifo")));
        QVERIFY(QFile::link(path("old"), path("link-to-old")));
        QVERIFY(QFile::link(path("missing"), path("dangling")));
        QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    }

    // What a write or copy leaves behind, whether it worked or not: the whole
    // new content, or the old file untouched and a reason; never a stray file.
    void writeAndCopy_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("trap"); // "full" at 1 KB, at once "past the buffer" of Qt's 16 KB; "sync fails"
        QTest::addColumn<bool>("written");
        QTest::newRow("write") << "old" << false << "" << true;
        QTest::newRow("copy") << "old" << true << "" << true;
        QTest::newRow("write on a full disk") << "old" << false << "full" << false;
        QTest::newRow("copy on a full disk") << "old" << true << "full" << false;
        QTest::newRow("write past the buffer on a full disk") << "old" << false << "full past the buffer" << false;
        QTest::newRow("copy past the buffer on a full disk") << "old" << true << "full past the buffer" << false;
        QTest::newRow("write whose sync fails") << "old" << false << "sync fails" << false;
        QTest::newRow("write through a link to a file") << "link-to-old" << false << "" << true;
        QTest::newRow("write through a link to a fifo") << "link-to-fifo" << false << "" << false;
        QTest::newRow("copy onto a fifo") << "fifo" << true << "" << false;
        QTest::newRow("write through a dangling link") << "dangling" << false << "" << false;
        QTest::newRow("write onto a folder") << "folder" << false << "" << false;
    }

    void writeAndCopy()
    {
        QFETCH(QString, target);
        QFETCH(bool, copy);
        QFETCH(QString, trap);
        QFETCH(bool, written);
        // A short write past the buffer fails at the write, a smaller one only at the flush.
        const QByteArray content(trap.contains("past the buffer") ? 40000 : 8192, 'n');
        QVERIFY(writeFile(path("source"), content));
        const QByteArray before = QFileInfo(path(target)).isFile() ? readFile(path(target)) : QByteArray();
        const QStringList entries = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System);
        QString reason;
        bool result;
        {
            Watchdog watchdog;
            std::unique_ptr<FileSizeLimit> limit(trap.startsWith("full") ? new FileSizeLimit(1024) : nullptr);
            syncFails = trap == "sync fails";
            result = copy ? WholeFile::copy(path("source"), path(target), &reason)
                          : WholeFile::write(path(target), content, &reason);
            syncFails = false;
        }
        QCOMPARE(result, written);
        QCOMPARE(reason.isEmpty(), written);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System), entries);
        QVERIFY(isFifo(path("fifo")));
        QCOMPARE(QFileInfo(path("link-to-fifo")).isSymLink(), true);
        QCOMPARE(QFileInfo(path("link-to-old")).isSymLink(), true);
        if (QFileInfo(path(target)).isFile())
            QCOMPARE(readFile(path(target)), written ? content : before);
    }

    void copyReadsOnlyFiles()
    {
        Watchdog watchdog;
        QString reason;
        QVERIFY(!WholeFile::copy(path("link-to-fifo"), path("new"), &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!WholeFile::copy(path("missing"), path("new")));
        QVERIFY(!WholeFile::copy(path("folder"), path("new")));
        QVERIFY(!QFile::exists(path("new")));
        QVERIFY(WholeFile::canRead(path("link-to-old")));
        QVERIFY(!WholeFile::canRead(path("link-to-fifo"), &reason));
        QVERIFY(!WholeFile::canRead(path("folder")));
        QVERIFY(!WholeFile::canRead(path("missing")));
    }

    // Settings are changed on a draft and replace the file only when the
    // draft holds what was set: not when the disk fills up (another program
    // writing) once the draft's room was measured, where QSettings' own write
    // of the draft "succeeds", short.
    void settingsWrittenWholeOrNotAtAll()
    {
        const SettingsFile settings(path("config.ini"));
        QVERIFY(settings.write("setting", {{"language", "Korean"}}));
        const QByteArray before = readFile(path("config.ini"));
        {
            std::unique_ptr<FileSizeLimit> limit;
            afterRemoval = [&limit](const QString &file) {
                if (QFileInfo(file).fileName() == "room")
                    limit.reset(new FileSizeLimit(1024));
            };
            QVERIFY(!settings.write("setting", {{"language", "Japanese"}, {"note", QString(2000, 'x')}}));
            afterRemoval = nullptr;
        }
        QCOMPARE(readFile(path("config.ini")), before);
        QCOMPARE(settings.value("setting", "language").toString(), QStringLiteral("Korean"));

        // A change of the same size within the same millisecond is still read.
        for (int brightness = 10; brightness < 60; ++brightness) {
            QVERIFY(settings.write("setting", {{"brightness", brightness}}));
            QCOMPARE(settings.value("setting", "brightness").toInt(), brightness);
        }
    }

    void settingsNeverTouchWhatIsNoFile()
    {
        Watchdog watchdog;
        static int told = 0; // "read as empty", once a file however often it is read
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { told += text.contains("not a regular file"); });
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        for (const QString &name : {QStringLiteral("link-to-fifo"), QStringLiteral("folder")}) {
            const SettingsFile settings(path(name));
            QVERIFY(settings.group("setting").isEmpty() && settings.group("setting").isEmpty());
            QVERIFY(!settings.write("setting", {{"brightness", 9}}));
        }
        QVERIFY(isFifo(path("fifo")));
        QVERIFY(QFileInfo(path("link-to-fifo")).isSymLink());
        QCOMPARE(told, 2);
        // Nor is a lock read that is none.
        QVERIFY(makeFifo(path("old.lock")) && !SettingsFile(path("old")).write("setting", {{"brightness", 9}}));
    }

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_wholefile.moc"
