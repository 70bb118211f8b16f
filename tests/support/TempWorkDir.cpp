#include "TempWorkDir.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

TempWorkDir::TempWorkDir() : previous(QDir::currentPath())
{
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        throw std::runtime_error("cannot make a temporary working directory");
}

TempWorkDir::~TempWorkDir()
{
    QDir::setCurrent(previous);
}

void TempWorkDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + name.toStdString());
}

QByteArray ShippedStepFile()
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/data/text.txt"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the shipped text.txt");
    return file.readAll();
}
