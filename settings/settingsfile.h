#ifndef CORVANE_SETTINGSFILE_H
#define CORVANE_SETTINGSFILE_H

#include <QFileInfo>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <initializer_list>

// The groups of an ini file, read as the file now stands (parsed again only
// when it changed) and written whole or not at all. A file that is missing,
// or that is not a regular file (a fifo, a device, a folder, or a link to
// one), reads as empty and is never written: QSettings would block on a fifo
// and replace a link's target. Writers take turns on the kernel's lock of
// "<name>.lock" beside the file, which stays in place, and draft the change
// in a hidden folder beside it.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &path);

    // The group's keys and values; empty when the file cannot be read.
    QVariantMap group(const QString &name) const;
    QVariant value(const QString &group, const QString &key) const;

    // One key of a group and its new value.
    struct Change
    {
        QString group;
        QString key;
        QVariant value;
    };

    // Sets the keys of one group (other groups and keys stay, those another
    // program writes at the same time included: writers of one file take
    // turns). False, with the file as it was, when it could not be written
    // whole; *reason then says why, translated, without the file's name
    // ("No space left on device", "Another program is saving it at this
    // moment").
    // Another writer is waited for a moment at most (a write takes a few
    // milliseconds); one that holds the file longer makes this write fail.
    bool write(const QString &group, std::initializer_list<QPair<QString, QVariant>> values,
               QString *reason = nullptr) const;
    // Sets keys of several groups: all of them or none.
    bool write(const QVector<Change> &changes, QString *reason = nullptr) const;

private:
    static int largestDraft(const QByteArray &current, const QVector<Change> &changes);
    void keepApartFrom(const QFileInfo &before) const;

    QString m_path;
};

#endif
