#ifndef CORVANE_SETTINGSFILE_H
#define CORVANE_SETTINGSFILE_H

#include <QFileInfo>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>

// One group of an ini file, read as the file now stands (parsed again only
// when it changed) and written whole or not at all. A file that is missing, or that is not a regular file (a fifo,
// a device, a folder, or a link to one), reads as empty and is never written:
// QSettings would block on a fifo and replace a link's target.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &path);

    // The group's keys and values; empty when the file cannot be read.
    QVariantMap group(const QString &name) const;
    QVariant value(const QString &group, const QString &key) const;

    // Sets the keys of one group (other groups and keys stay, those another
    // program writes at the same time included: writers of one file take
    // turns). False, with the file as it was, when it could not be written
    // whole.
    bool write(const QString &group, std::initializer_list<QPair<QString, QVariant>> values) const;

private:
    static int largestDraft(const QByteArray &current, const QString &group,
                            std::initializer_list<QPair<QString, QVariant>> values);
    void keepApartFrom(const QFileInfo &before) const;

    QString m_path;
};

#endif
