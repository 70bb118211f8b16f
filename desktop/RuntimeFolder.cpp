// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/RuntimeFolder.h"

#include <QString>
#include <QtGlobal>

namespace {
constexpr char NoFolder[] = "/dev/null";

QtMessageHandler previousHandler = nullptr;

// Qt's warnings about the runtime folder it could not make below /dev/null are the
// expected outcome, not news for the user; every other message goes on as before.
void HideRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: ")) &&
        message.contains(QLatin1String("'") + QLatin1String(NoFolder) + QLatin1String("/runtime-")))
        return;
    previousHandler(type, context, message);
}
} // namespace

void KeepQtFromMakingARuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    qputenv("TMPDIR", NoFolder);
    previousHandler = qInstallMessageHandler(HideRuntimeFolderWarnings);
}
