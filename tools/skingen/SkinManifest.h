#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// One line of a "<folder>/skins.txt" manifest:
//   name.png WIDTHxHEIGHT kind [label words...]      ('#' starts a comment)
struct SkinEntry
{
    QString name; // bare file name, no folder part
    QSize size;
    QString kind;      // lower case
    QStringList label; // optional words after the kind
    QString manifest;  // where it was listed, for messages
    int line = 0;
};

// Reads manifests; shared by the generator and the test that checks its output.
class SkinManifest
{
public:
    // Appends the entries of one manifest; each malformed line adds an error
    // ("file:line: reason") and is skipped.
    static void read(const QString &path, QVector<SkinEntry> *entries, QStringList *errors);

    // Every "<folder>/skins.txt" directly under the source folder, sorted.
    static QStringList find(const QString &sourceFolder);

    // Image file names the generator can write.
    static bool isImageName(const QString &name);

    // Largest edge the generator accepts.
    static constexpr int kMaxEdge = 4096;
};
