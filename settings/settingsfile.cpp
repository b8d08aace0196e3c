#include "settingsfile.h"
#include "settingslogging.h"
#include "wholefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// QSettings reads an ini file's sections lazily and looks a key up only in
// the nearest section sorting before it. A hand-edited file can hold a
// section whose name extends another's ("[setting/x]" beside "[setting]"),
// and the key is then not found although the file holds it and the next
// write keeps it. Reading every section first gives what the file holds.
QMap<QString, QString> everyValue(QSettings &settings)
{
    QMap<QString, QString> values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key).toString());
    return values;
}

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
    QVariantMap values;
    if (!WholeFile::isRegularFile(m_path)) {
        if (QFileInfo::exists(m_path))
            qCWarning(lcSettings) << "not a regular file, read as empty:" << m_path;
        return values;
    }
    QSettings settings(m_path, QSettings::IniFormat);
    settings.allKeys();
    settings.beginGroup(name);
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    settings.endGroup();
    return values;
}

QVariant SettingsFile::value(const QString &group, const QString &key) const
{
    return this->group(group).value(key);
}

// QSettings writes through QSaveFile, which commits an empty file when the
// disk is full and follows links to devices. So the change is made on a draft
// in a scratch folder, the draft's bytes are read back into a second file and
// compared with what was meant, and only then they replace the file, whole.
bool SettingsFile::write(const QString &group,
                         std::initializer_list<QPair<QString, QVariant>> values) const
{
    QString reason;
    if (!WholeFile::mayReplace(m_path, &reason)) {
        qCWarning(lcSettings) << "cannot write" << m_path << reason;
        return false;
    }
    const QFileInfo before(m_path);
    QByteArray bytes;
    if (before.exists() && !readAll(m_path, bytes))
        return false;

    const QTemporaryDir scratch;
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!scratch.isValid() || !WholeFile::write(draft, bytes, &reason)) {
        qCWarning(lcSettings) << "cannot prepare a draft of" << m_path << reason;
        return false;
    }
    QMap<QString, QString> meant;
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
        meant = everyValue(settings);
    }
    // QSettings answers a second reader of the draft from its cache, so the
    // bytes are checked under another name.
    if (!readAll(draft, bytes) || !WholeFile::write(check, bytes, &reason))
        return false;
    QSettings written(check, QSettings::IniFormat);
    if (everyValue(written) != meant) {
        qCWarning(lcSettings) << "the draft of" << m_path << "did not keep what was set";
        return false;
    }
    if (!WholeFile::write(m_path, bytes, &reason)) {
        qCWarning(lcSettings) << "cannot write" << m_path << reason;
        return false;
    }
    keepApartFrom(before);
    return true;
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
