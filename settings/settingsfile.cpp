#include "settingsfile.h"
#include "inisnapshots.h"
#include "settingslogging.h"
#include "wholefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>

namespace {

// How long a write waits for another program's write of the same file.
constexpr int lockWaitMs = 5000;

bool readAll(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings) << "cannot read" << path << file.errorString();
        return false;
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

SettingsFile::SettingsFile(const QString &path)
    : m_path(path)
{
}

QVariantMap SettingsFile::group(const QString &name) const
{
    const QVariantMap keys = IniSnapshots::instance().keys(m_path);
    // "[setting/x]" beside "[setting]" holds keys of another group.
    const QString prefix = name + QLatin1Char('/');
    QVariantMap values;
    for (auto it = keys.lowerBound(prefix); it != keys.cend() && it.key().startsWith(prefix); ++it) {
        const QString key = it.key().mid(prefix.size());
        if (!key.contains(QLatin1Char('/')))
            values.insert(key, it.value());
    }
    return values;
}

QVariant SettingsFile::value(const QString &group, const QString &key) const
{
    return this->group(group).value(key);
}

// QSettings writes through QSaveFile, which commits an empty or shortened
// file when the disk fills up, and follows links to devices. So the change is
// made on a draft in a scratch folder that has been shown to hold more than
// any draft of this content can take, the draft is read back under another
// name, and only when it holds what was set do its bytes replace the file,
// whole. The draft is not compared key by key with what QSettings meant:
// hand-edited keys (a trailing "/", stray bytes) do not always come back from
// a rewrite the same, and refusing every change for them would leave the user
// no way to save a setting.
//
// Two programs may share the file (two users of one program folder, a copy
// started past the single-instance guard). Each reads, changes and replaces
// it under a lock beside it, so that neither replaces the file with a copy
// read before the other's change. The lock lies beside the file that is
// replaced, a link's target: writers through other links share it, and its
// folder is the one that must take files.
bool SettingsFile::write(const QString &group,
                         std::initializer_list<QPair<QString, QVariant>> values) const
{
    QString reason;
    if (!WholeFile::mayReplace(m_path, &reason)) {
        qCWarning(lcSettings) << "cannot write" << m_path << reason;
        return false;
    }
    // QLockFile reads what stands at its path: a fifo there would block it.
    const QString target = QFileInfo(m_path).canonicalFilePath();
    const QString lockPath = (target.isEmpty() ? m_path : target) + QStringLiteral(".lock");
    const QFileInfo lockInfo(lockPath);
    if (lockInfo.isSymLink() || (lockInfo.exists() && !WholeFile::isRegularFile(lockPath))) {
        qCWarning(lcSettings) << "cannot lock" << m_path << "for writing:" << lockPath << "is no lock file";
        return false;
    }
    QLockFile lock(lockPath);
    if (!lock.tryLock(lockWaitMs)) {
        qCWarning(lcSettings) << "cannot lock" << m_path << "for writing, error" << lock.error();
        return false;
    }
    const QFileInfo before(m_path);
    QByteArray bytes;
    if (before.exists() && !readAll(m_path, bytes))
        return false;

    const QTemporaryDir scratch;
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    const QString room = scratch.filePath(QStringLiteral("room"));
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!scratch.isValid() || !WholeFile::write(draft, bytes, &reason)
        || !WholeFile::write(room, QByteArray(largestDraft(bytes, group, values), ' '), &reason)
        || !QFile::remove(room)) {
        qCWarning(lcSettings) << "no room for a draft of" << m_path << reason;
        return false;
    }
    {
        QSettings settings(draft, QSettings::IniFormat);
        settings.allKeys();
        settings.beginGroup(group);
        for (const auto &value : values)
            settings.setValue(value.first, value.second);
        settings.endGroup();
        settings.sync();
        // FormatError only says that reading skipped lines it could not
        // parse (a hand-edited file): what was set has still been written.
        if (settings.status() == QSettings::AccessError) {
            qCWarning(lcSettings) << "cannot write a draft of" << m_path;
            return false;
        }
    }
    // QSettings answers a second reader of the draft from its cache, so the
    // bytes are checked under another name.
    if (!readAll(draft, bytes) || !WholeFile::write(check, bytes, &reason))
        return false;
    QSettings written(check, QSettings::IniFormat);
    written.allKeys();
    written.beginGroup(group);
    for (const auto &value : values) {
        if (written.value(value.first).toString() != value.second.toString()) {
            qCWarning(lcSettings) << "the draft of" << m_path << "did not keep" << group << value.first;
            return false;
        }
    }
    if (!WholeFile::write(m_path, bytes, &reason)) {
        qCWarning(lcSettings) << "cannot write" << m_path << reason;
        return false;
    }
    keepApartFrom(before);
    return true;
}

// QSettings writes each UTF-16 unit of a key or value as at most six bytes
// ("\xNNNN", "%UNNNN"); lines, brackets and separators add a few more.
int SettingsFile::largestDraft(const QByteArray &current, const QString &group,
                               std::initializer_list<QPair<QString, QVariant>> values)
{
    qint64 units = current.size() + group.size();
    for (const auto &value : values)
        units += value.first.size() + value.second.toString().size() + 4;
    return int(qMin<qint64>(units * 8 + 4096, std::numeric_limits<int>::max() / 2));
}

// QSettings also caches the file it read last and takes the cache while the
// file's size and modification time (in milliseconds) stay the same. A write
// of the same size within the same millisecond would then go unseen by the
// next reader, so the new file is always dated after the one it replaced.
void SettingsFile::keepApartFrom(const QFileInfo &before) const
{
    if (!before.exists())
        return;
    const QDateTime previous = before.lastModified();
    if (QFileInfo(m_path).lastModified() > previous)
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(previous.addMSecs(1), QFileDevice::FileModificationTime))
        qCWarning(lcSettings) << "cannot date" << m_path << file.errorString();
}
