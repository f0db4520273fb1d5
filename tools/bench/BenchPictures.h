#pragma once
// Shared by the photo benchmarks: camera-sized JPEG pictures, so decoding costs what a
// real library costs, the "photos" list of a device fixture, and the app style with the
// build's painted skin. Header only.
#include <AppStyle.h>

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

// count 2016 x 1512 JPEG files in folder, each in its own colour.
inline QStringList makePictures(const QString &folder, int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        QImage image(2016, 1512, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor::fromHsv((i * 37) % 360, 120, 220));
        painter.setPen(QPen(Qt::white, 40));
        painter.drawEllipse(image.rect().adjusted(300, 200, -300, -200));
        painter.end();
        const QString file = folder + QStringLiteral("/camera_%1.jpg").arg(i);
        image.save(file, "JPG", 85);
        files.append(file);
    }
    return files;
}

// The fixture's photo list; ok is false when the file cannot be read.
inline QJsonArray fixturePhotos(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("content"))
        .toObject()
        .value(QStringLiteral("photos"))
        .toArray();
}

// The photos of the one fixture file args name; false, with usage or the read failure
// printed to out, when args name no single readable file.
inline bool fixturePhotosArg(const QStringList &args, const char *usage, QTextStream &out, QJsonArray *photos)
{
    if (args.size() != 1) {
        out << "usage: " << usage << "\n";
        return false;
    }
    bool readable = false;
    *photos = fixturePhotos(args.first(), &readable);
    if (!readable)
        out << "cannot read " << args.first() << "\n";
    return readable;
}

// The app style, with the painted skin of the same build when there is one: the
// benchmarks sit in tools/bin, the skin in bin/skin.
inline void initBenchStyle()
{
    initAppStyle();
    const QString skin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/skin/");
    if (QFileInfo::exists(skin))
        AppStyle::instance().setSkinPath(skin);
}
